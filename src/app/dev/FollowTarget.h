#pragma once
// Keeps its object at another one's position (a pointing hand on a canvas of
// its own, over a button of a window) and hides its pictures while that one
// is not shown.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace app {

class FollowTarget : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;
    engine::Vec2 offset;  // canvas units

protected:
    void LateUpdate() override;
};

}  // namespace app
