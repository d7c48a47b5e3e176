#pragma once
// Makes a button of the level-completed window usable once: the press that
// leaves the window takes every listener off the button and lays the used
// look over it, so it cannot be pressed again.
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class WCompleted;

class ChildButtonDisabler : public engine::Component {
public:
    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> disabledImage;  // laid over a used button
    bool isAdBtn = false;
    // Set: a press before the window takes presses leaves the button as it is.
    bool NotDisableWhile = false;
    engine::Handle<WCompleted> completedWindow;

    void OnClick();

protected:
    void OnEnable() override;
};
