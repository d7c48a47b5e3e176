/*
 * Copies the parent rope's shape to a wider line every frame while high contrast is on.
 */
#include "board/RopeOutline.h"

#include "engine/GameObject.h"
#include "platform/ContrastSetting.h"

void RopeOutline::Awake() {
    _edge = gameObject()->GetComponent<engine::LineRenderer>();
    if (engine::Transform* parent = transform().parent()) _rope = parent->gameObject()->GetComponent<engine::LineRenderer>();
}

void RopeOutline::OnEnable() {
    // Read afresh on each enable, because changes made while disabled are not heard.
    _on = platform::ContrastSetting::IsOn();
    _subscriptions.Connect(platform::ContrastSetting::changed, this, &RopeOutline::OnContrastChanged);
}

void RopeOutline::OnDisable() { _subscriptions.StopAll(); }

void RopeOutline::OnContrastChanged(bool on) { _on = on; }

// Runs after the Update calls, so it picks up shape changes made there in the same frame.
void RopeOutline::LateUpdate() {
    if (!_edge) return;
    const bool shown = _on && _rope && _rope->width > 0;
    if (shown) {
        _edge->SetPositions(_rope->positions());
        // The margin counts on both sides: 0.035 adds 0.07.
        _edge->width = _rope->width + 2 * margin;
        _edge->numCapVertices = _rope->numCapVertices;
    }
    if (_edge->enabled() != shown) _edge->SetEnabled(shown);
}
