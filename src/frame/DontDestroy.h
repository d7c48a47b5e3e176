#pragma once
// Marks its object (a root) to survive scene loads, from its creation callback.
#include "engine/Component.h"

namespace Scripts::Database {

class DontDestroy : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace Scripts::Database
