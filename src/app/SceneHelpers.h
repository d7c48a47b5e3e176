#pragma once
// Small components of the scene's own making.
#include "engine/Component.h"
#include "engine/Object.h"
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
    engine::Handle<RopeField> field;

protected:
    void LateUpdate() override;
};

}  // namespace app
