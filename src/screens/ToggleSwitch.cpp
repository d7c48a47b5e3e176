#include "screens/ToggleSwitch.h"

#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/TweenShortcuts.h"

void ToggleSwitch::OnEnable() {
    if (auto* b = clickZone.get()) b->onClick.Connect(this, &ToggleSwitch::Press);
}

void ToggleSwitch::OnDisable() {
    if (auto* b = clickZone.get()) b->onClick.Disconnect(this, &ToggleSwitch::Press);
}

void ToggleSwitch::Toggle(bool value) {
    if (value == _isOn) return;
    // Stored before the signal, so a listener that reads isOn() sees the new state.
    _isOn = value;
    Show(value, tweenTime);
    valueChanged(_isOn, type);
}

void ToggleSwitch::SetWithoutNotify(bool value) {
    _isOn = value;
    // Drawn even when the state is unchanged, since the parts may not show it yet.
    Show(value, 0);
}

void ToggleSwitch::Show(bool value, float seconds) {
    auto fade = [seconds](const engine::Handle<engine::Graphic>& g, float alpha) {
        engine::Graphic* graphic = g.get();
        if (!graphic) return;
        engine::Tweens::Kill(graphic);
        if (seconds <= 0) graphic->color.a = alpha;
        else engine::Tweens::Fade(*graphic, alpha, seconds);
    };
    fade(onImg, value ? 1.0f : 0.0f);
    fade(onTmp, value ? 1.0f : 0.0f);
    fade(offImg, value ? 0.0f : 1.0f);
    fade(offTmp, value ? 0.0f : 1.0f);
    if (offIcon) {
        fade(onIcon, value ? 1.0f : 0.0f);
        fade(offIcon, value ? 0.0f : 1.0f);
    }
    if (engine::RectTransform* knob = toggleIndicator.get()) {
        engine::Tweens::Kill(&knob->transform());
        engine::Vec2 to{value ? onX : offX, knob->anchoredPosition.y};
        if (seconds <= 0) knob->anchoredPosition = to;
        else engine::Tweens::AnchorMove(*knob, to, seconds).SetEase(engine::Ease::OutCubic);
    }
}
