/*
 * Shows or hides the ring each frame from two things: the contrast setting and the picture the
 * parent peg wears.
 */
#include "board/PegOutline.h"

#include "board/Point.h"
#include "engine/GameObject.h"
#include "platform/ContrastSetting.h"

void PegOutline::Awake() {
    _ring = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (engine::Transform* parent = transform().parent()) _peg = parent->gameObject()->GetComponent<Point>();
}

void PegOutline::OnEnable() {
    // Read here because the signal only reports later changes.
    _on = platform::ContrastSetting::IsOn();
    _subscriptions.Connect(platform::ContrastSetting::changed, this, &PegOutline::OnContrastChanged);
}

void PegOutline::OnDisable() { _subscriptions.StopAll(); }

void PegOutline::OnContrastChanged(bool on) { _on = on; }

// Runs after the Update calls, where the peg sets its sorting order, so the ring copies this
// frame's value.
void PegOutline::LateUpdate() {
    if (!_ring) return;
    // By the picture, not the flag: a finished level's pegs keep their candy after the flags clear.
    engine::SpriteRenderer* candy = _peg ? _peg->spriteRenderer() : nullptr;
    // A peg wearing its default picture gets no ring, even when it is blocked.
    const bool shown = _on && candy && candy->sprite && candy->sprite != _peg->defaultSprite();
    if (shown) _ring->sortingOrder = candy->sortingOrder;
    if (_ring->enabled() != shown) _ring->SetEnabled(shown);
}
