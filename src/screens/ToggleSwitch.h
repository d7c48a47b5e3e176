#pragma once
// One switch of the settings window: a knob that slides between its on and off
// places over a track whose on and off looks (and words) cross-fade.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "screens/WSettings.h"

namespace engine {
class Button;
class Graphic;
class RectTransform;
}  // namespace engine

class ToggleSwitch : public engine::Component {
public:
    WSettings::TogglesType type = WSettings::TogglesType::Sound;
    bool _isOn = true;
    engine::Handle<engine::RectTransform> toggleIndicator;
    float onX = 0;
    float offX = 0;
    float tweenTime = 0.25f;
    engine::Handle<engine::Graphic> onImg;
    engine::Handle<engine::Graphic> offImg;
    engine::Handle<engine::Graphic> onTmp;
    engine::Handle<engine::Graphic> offTmp;
    // The row's badge for each state, where the row has two (sound, music: struck through when off).
    engine::Handle<engine::Graphic> onIcon;
    engine::Handle<engine::Graphic> offIcon;
    engine::Handle<engine::Button> clickZone;

    // Raised by every change made through Toggle: (is on, the switch's type).
    engine::Signal<bool, WSettings::TogglesType> valueChanged;

    bool isOn() const { return _isOn; }
    // A press: the other state.
    void Press() { Toggle(!_isOn); }
    // Slides to the state and raises valueChanged; nothing when it is the state already.
    void Toggle(bool value);
    // Shows the state at once and raises nothing (a window showing what is stored).
    void SetWithoutNotify(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool value, float seconds);
};
