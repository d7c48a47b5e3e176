#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollSnap.h"
#include "engine/Time.h"

namespace engine {

namespace {
// Rectangles are measured on the canvas, the content moves in its parent's
// units: the two differ while a parent is scaled (a window growing open).
Vec2 ToParentUnits(RectTransform& content, Vec2 canvasShift) {
    Transform* parent = content.transform().parent();
    RectTransform* p = parent ? parent->rect() : nullptr;
    if (!p) return canvasShift;
    Rect onCanvas = p->CanvasRect(), local = p->rect();
    // A parent 400 wide that shows 200 wide on the canvas has scale 0.5, so a canvas shift of 10
    // becomes 20. A zero size falls back to no scaling.
    Vec2 scale{local.width > 0 ? onCanvas.width / local.width : 1, local.height > 0 ? onCanvas.height / local.height : 1};
    return {scale.x > 0 ? canvasShift.x / scale.x : canvasShift.x, scale.y > 0 ? canvasShift.y / scale.y : canvasShift.y};
}
}  // namespace

RectTransform* ScrollRect::View() const {
    if (auto* v = viewport.get()) return v;
    return gameObject()->GetComponent<RectTransform>();
}

Vec2 ScrollRect::Overflow() const {
    RectTransform* c = content.get();
    RectTransform* v = View();
    if (!c || !v) return {};
    Rect cr = c->CanvasRect(), vr = v->CanvasRect();
    return {std::max(0.0f, cr.width - vr.width), std::max(0.0f, cr.height - vr.height)};
}

Vec2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.get();
    RectTransform* v = View();
    if (!c || !v) return {};
    Rect cr = c->CanvasRect(), vr = v->CanvasRect();
    Vec2 o = Overflow();
    // With content 500 and view 200 wide the overflow is 300, so a content edge 150 left of the
    // view's gives 0.5. An axis without overflow reports 0.
    float x = o.x > 0 ? (vr.x - cr.x) / o.x : 0;
    float y = o.y > 0 ? (vr.y - cr.y) / o.y : 0;
    return {math::Clamp01(x), math::Clamp01(y)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    RectTransform* c = content.get();
    RectTransform* v = View();
    if (!c || !v) return;
    Rect cr = c->CanvasRect(), vr = v->CanvasRect();
    Vec2 o = Overflow();
    Vec2 wantMin{vr.x - math::Clamp01(p.x) * o.x, vr.y - math::Clamp01(p.y) * o.y};
    Vec2 shift{wantMin.x - cr.x, wantMin.y - cr.y};
    // Content that fits on an axis is left where it is on that axis.
    if (o.x <= 0) shift.x = 0;
    if (o.y <= 0) shift.y = 0;
    c->anchoredPosition += ToParentUnits(*c, shift);
    _velocity = {};
}

void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({normalizedPosition().x, v}); }
void ScrollRect::SetHorizontalNormalizedPosition(float h) { SetNormalizedPosition({h, normalizedPosition().y}); }

void ScrollRect::Clamp() {
    RectTransform* c = content.get();
    RectTransform* v = View();
    if (!c || !v) return;
    // Keep the content covering the view.
    Rect cr = c->CanvasRect(), vr = v->CanvasRect();
    Vec2 o = Overflow();
    Vec2 shift;
    if (horizontal) {
        // The content's left edge may range from o.x left of the view's left edge up to that edge.
        // Without overflow both limits meet and the content is pinned there.
        float minX = vr.x - o.x, maxX = vr.x;
        if (cr.x < minX) shift.x = minX - cr.x;
        if (cr.x > maxX) shift.x = maxX - cr.x;
    }
    if (vertical) {
        float minY = vr.y - o.y, maxY = vr.y;
        if (cr.y < minY) shift.y = minY - cr.y;
        if (cr.y > maxY) shift.y = maxY - cr.y;
    }
    if (shift.x != 0 || shift.y != 0) {
        c->anchoredPosition += ToParentUnits(*c, shift);
        if (shift.x != 0) _velocity.x = 0;
        if (shift.y != 0) _velocity.y = 0;
    }
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    _dragging = true;
    _velocity = {};
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 d{horizontal ? e.delta.x : 0, vertical ? e.delta.y : 0};
    c->anchoredPosition += d;
    float dt = Time::unscaledDeltaTime();
    // Averages each sample with the previous velocity: from rest, steady movement at 100 gives 50,
    // then 75. A zero dt is skipped because it would be the divisor.
    if (dt > 0) _velocity = Vec2::Lerp(_velocity, d / dt, 0.5f);
    Clamp();
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(const PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c || _dragging) return;
    if (auto* snap = gameObject()->GetComponent<ScrollSnap>(); snap && snap->isActiveAndEnabled()) return;
    // The wheel turned towards the player shows what is further down (or, on a
    // list that only scrolls sideways, further right).
    Vec2 d;
    if (vertical) d.y = -e.scrollDelta.y * scrollSensitivity;
    if (horizontal) d.x = (vertical ? -e.scrollDelta.x : e.scrollDelta.y - e.scrollDelta.x) * scrollSensitivity;
    if (d.x == 0 && d.y == 0) return;
    c->anchoredPosition += d;
    _velocity = {};
    Clamp();
    Engine::Current().RequestFrame();
}

void ScrollRect::LateUpdate() {
    if (_dragging || !inertia || !content) return;
    float dt = Time::unscaledDeltaTime();
    if (_velocity.SqrMagnitude() < 1.0f) {
        _velocity = {};
        return;
    }
    content->anchoredPosition += _velocity * dt;
    // The power makes the decay independent of frame rate: at 0.135, two steps of half a second
    // leave about 0.367 each, 0.135 together.
    _velocity *= std::pow(decelerationRate, dt);
    Clamp();
    // Gliding on after a flick is its own doing.
    Engine::Current().RequestFrame();
}

}  // namespace engine
