#pragma once
// Small components of the scene's own making.
#include "engine/Component.h"
#include "engine/SpriteRenderer.h"

class RopeField;

namespace app {

// Sizes its sprite to cover what the main camera sees.
class CoverCamera : public engine::Component {
protected:
    void LateUpdate() override;
};

// Shows the snap marker on the peg a held rope would snap to.
class SnapMarkerView : public engine::Component {
public:
    RopeField* field = nullptr;

protected:
    void LateUpdate() override;
};

}  // namespace app
