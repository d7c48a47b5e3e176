#pragma once
// A clickable element. Clicks go to its listeners when it is interactable;
// while pressed, its graphic darkens and shrinks a little.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/UiEvents.h"

namespace engine {

class Graphic;

class Button : public Component, public IUiPointerDownHandler, public IUiPointerUpHandler, public IUiPointerClickHandler {
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;  // the image that shows the state; found on the object if unset
    float pressedScale = 0.94f;
    // The tints over a pressed button's graphic and a disabled one's.
    static constexpr Color PressedTint{0.85f, 0.85f, 0.85f};
    static constexpr Color DisabledTint{0.75f, 0.75f, 0.75f, 0.6f};
    // Off: the graphic keeps its colour when not interactable (screens that
    // draw their own disabled look).
    bool tintWhenNotInteractable = true;

    Signal<> onClick;
    // A tap on it while it is not interactable (a group that takes no input
    // stops the tap first): for screens that answer why it is refused. A
    // refused tap plays no press sound, as it makes no click.
    Signal<> onRefused;
    void AddListener(std::function<void()> action);
    void RemoveAllListeners() { onClick.Clear(); }
    // Runs the click as if the player tapped it (if interactable).
    void Click();

    bool pressed() const { return _pressed; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool _pressed = false;
    bool _scaled = false;
};

}  // namespace engine
