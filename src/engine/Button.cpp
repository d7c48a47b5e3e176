#include "engine/Button.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace engine {

namespace {
// A single non-interactable group on the object or any ancestor is enough to block it.
bool GroupsInteractable(const GameObject* go) {
    for (const Transform* t = &go->transform(); t; t = t->parent())
        if (auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && !g->interactable) return false;
    return true;
}
}  // namespace

void Button::AddListener(std::function<void()> action) {
    onClick.Connect(Signal<>::Handler::Anonymous(std::move(action), this));
}

void Button::Click() {
    if (interactable && isActiveAndEnabled() && GroupsInteractable(gameObject())) onClick();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!interactable || !GroupsInteractable(gameObject())) return;
    _pressed = true;
}

void Button::OnPointerUp(const PointerEventData&) { _pressed = false; }

void Button::OnPointerClick(const PointerEventData&) {
    if (!interactable && isActiveAndEnabled() && GroupsInteractable(gameObject())) {
        onRefused();
        return;
    }
    Click();
}

void Button::OnDisable() {
    _pressed = false;
    // Undoes the shrink now, because LateUpdate is not called while disabled; _pressed must be
    // cleared first.
    LateUpdate();
}

void Button::LateUpdate() {
    Graphic* g = targetGraphic.get();
    if (!g) {
        g = gameObject()->GetComponent<Graphic>();
        if (g) targetGraphic = g;
    }
    bool usable = interactable && GroupsInteractable(gameObject());
    if (g) {
        if (!usable) g->stateTint = tintWhenNotInteractable ? DisabledTint : Color::White();
        else g->stateTint = _pressed ? PressedTint : Color::White();
    }
    // Shrink a little while pressed.
    bool wantScaled = _pressed && usable;
    if (wantScaled != _scaled) {
        Vec3 s = transform().localScale();
        float k = wantScaled ? pressedScale : 1.0f / pressedScale;
        transform().SetLocalScale({s.x * k, s.y * k, s.z});
        _scaled = wantScaled;
    }
}

}  // namespace engine
