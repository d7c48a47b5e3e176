/*
 * Computes user-interface rectangles from anchors, pivot and size difference. Nothing is cached:
 * rect() asks the parent's rectangle, which asks its own parent, up to a root canvas or an object
 * without a rectangle, so a changed field counts at the next call.
 */
#include "engine/RectTransform.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace engine {

void RectTransform::OnAttached() { transform()._rect = this; }

void RectTransform::OnDestroy() {
    // Clears the transform's shortcut only if it still points here, not at another RectTransform
    // attached since.
    if (transform()._rect == this) transform()._rect = nullptr;
}

Rect RectTransform::ParentRect() const {
    Transform* p = gameObject()->transform().parent();
    if (p && p->rect()) return p->rect()->rect();
    // With an empty parent rectangle the anchors add nothing, and the size is just sizeDelta.
    return {};
}

Vec2 RectTransform::AnchorReference() const {
    if (auto* c = gameObject()->GetComponent<Canvas>(); c && c->isRoot()) {
        Vec2 s = c->size();
        return {s.x / 2, s.y / 2};
    }
    Rect pr = ParentRect();
    Vec2 mn{pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height};
    Vec2 mx{pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height};
    return {mn.x + (mx.x - mn.x) * pivot.x, mn.y + (mx.y - mn.y) * pivot.y};
}

Rect RectTransform::rect() const {
    // A root canvas ignores its own anchors and sizeDelta; its rectangle is centred on the origin.
    if (auto* c = gameObject()->GetComponent<Canvas>(); c && c->isRoot()) {
        Vec2 s = c->size();
        return {-s.x / 2, -s.y / 2, s.x, s.y};
    }
    Rect pr = ParentRect();
    Vec2 box{(anchorMax.x - anchorMin.x) * pr.width + sizeDelta.x, (anchorMax.y - anchorMin.y) * pr.height + sizeDelta.y};
    return {-pivot.x * box.x, -pivot.y * box.y, box.x, box.y};
}

void RectTransform::SetSize(Vec2 size) {
    Rect pr = ParentRect();
    // Inverse of the box in rect(): with a parent 1000 wide, anchors at 0.25 and 0.75 and a wanted
    // width of 600, sizeDelta.x is 100. A later change of the parent's width changes the result
    // again.
    sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * pr.width, size.y - (anchorMax.y - anchorMin.y) * pr.height};
}

Rect RectTransform::CanvasRect() const {
    Rect r = rect();
    Affine m = gameObject()->transform().WorldMatrix();
    // All four corners are needed, since under rotation any of them can be the extreme one.
    Vec3 c[4] = {m.Apply({r.x, r.y, 0}), m.Apply({r.xMax(), r.y, 0}), m.Apply({r.xMax(), r.yMax(), 0}),
                 m.Apply({r.x, r.yMax(), 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
    // Margins of 10 left and 30 right shift the centre by -10 and narrow the width by 40.
    anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

}  // namespace engine
