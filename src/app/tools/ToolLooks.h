#pragma once
// How the level tools' controls show their state: a button that cannot be
// used now is flat and pale with a faded label, a text field being typed into
// gets a raspberry rim.
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/Object.h"

namespace app {

class ToolButtonLook : public engine::Component {
public:
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> face;
    engine::Handle<engine::Text> label;
    // The raspberry face marks the step to take now; the others are cream.
    bool primary = false;
    engine::SpritePtr primaryFace;
    engine::SpritePtr secondaryFace;
    engine::SpritePtr unusable;
    engine::Color primaryLabel;
    engine::Color secondaryLabel;
    engine::Color unusableLabel;

protected:
    void LateUpdate() override;
};

class ToolFieldLook : public engine::Component {
public:
    engine::Handle<engine::InputField> input;
    engine::Handle<engine::Image> face;
    engine::SpritePtr idle;
    engine::SpritePtr focused;

protected:
    void LateUpdate() override;
};

}  // namespace app
