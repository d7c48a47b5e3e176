#pragma once
// Shows the snap marker on the peg a held rope would snap to.
#include "engine/Component.h"
#include "engine/Object.h"

class RopeField;

class SnapMarkerView : public engine::Component {
public:
    engine::Handle<RopeField> field;

protected:
    void LateUpdate() override;
};
