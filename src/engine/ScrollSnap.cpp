#include "engine/ScrollSnap.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/TweenShortcuts.h"

namespace engine {

ScrollRect* ScrollSnap::Scroll() const {
    if (auto* s = scroll.get()) return s;
    return gameObject()->GetComponent<ScrollRect>();
}

// A ScrollRect that scrolls both ways counts as horizontal, and so does a missing one.
bool ScrollSnap::Horizontal() const {
    ScrollRect* s = Scroll();
    return !s || s->horizontal;
}

int ScrollSnap::ChildCount() const {
    ScrollRect* s = Scroll();
    if (!s || !s->content) return 0;
    int n = 0;
    for (Transform* t : s->content->transform().children())
        if (t->gameObject()->activeSelf() && !t->gameObject()->destroyQueued()) ++n;
    return n;
}

GameObject* ScrollSnap::ChildAt(int index) const {
    ScrollRect* s = Scroll();
    if (!s || !s->content || index < 0) return nullptr;
    int n = 0;
    for (Transform* t : s->content->transform().children()) {
        GameObject* go = t->gameObject();
        if (!go->activeSelf() || go->destroyQueued()) continue;
        if (n++ == index) return go;
    }
    return nullptr;
}

float ScrollSnap::Offset(int index) const {
    ScrollRect* s = Scroll();
    GameObject* page = ChildAt(index);
    RectTransform* view = s ? (s->viewport ? s->viewport.get() : s->gameObject()->GetComponent<RectTransform>()) : nullptr;
    if (!page || !view || !page->transform().rect()) return 0;
    Vec2 c = page->transform().rect()->CanvasRect().center();
    Vec2 v = view->CanvasRect().center();
    return Horizontal() ? c.x - v.x : c.y - v.y;
}

int ScrollSnap::NearestIndex() const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0, n = ChildCount(); i < n; ++i) {
        float d = std::fabs(Offset(i));
        // The small margin lets the earlier page win a near tie; with no pages the result stays
        // -1.
        if (d < bestDistance - 1e-3f) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void ScrollSnap::SnapTo(int index, bool animated) {
    ScrollRect* s = Scroll();
    int n = ChildCount();
    if (!s || !s->content || n == 0) return;
    _target = std::max(0, std::min(index, n - 1));
    // An old tween or a remaining glide would otherwise pull the content away from the new target.
    _tween.Kill();
    s->StopMovement();
    RectTransform& content = *s->content;
    // Canvas units to the content's own units (its parent may be scaled).
    Vec3 scale = content.transform().parent() ? content.transform().parent()->lossyScale() : Vec3{1, 1, 1};
    // A page 300 right of the centre under a parent scaled 0.5 needs a shift of -600.
    float shift = -Offset(_target) / (Horizontal() ? (scale.x != 0 ? scale.x : 1) : (scale.y != 0 ? scale.y : 1));
    Vec2 to = content.anchoredPosition + (Horizontal() ? Vec2{shift, 0} : Vec2{0, shift});
    if (!animated || snapDuration <= 0) {
        content.anchoredPosition = to;
        return;
    }
    _tween = Tweens::AnchorMove(content, to, snapDuration);
    _tween.SetEase(snapEase);
}

void ScrollSnap::Start() {
    // Offsets come from the pages' rectangles, so layout has to be settled before the first snap.
    if (ScrollRect* s = Scroll(); s && s->content) LayoutRebuilder::ForceRebuildLayoutImmediate(*s->content);
    SnapTo(startingIndex, false);
}

void ScrollSnap::OnDisable() { _tween.Kill(); }

void ScrollSnap::OnBeginDrag(const PointerEventData&) { _tween.Kill(); }

void ScrollSnap::OnScroll(const PointerEventData& e) {
    // A touchpad turns in small steps: a page once a whole notch has gathered.
    _wheel += std::fabs(e.scrollDelta.y) >= std::fabs(e.scrollDelta.x) ? -e.scrollDelta.y : e.scrollDelta.x;
    if (std::fabs(_wheel) < 1) return;
    const int step = _wheel > 0 ? 1 : -1;
    _wheel = 0;
    const int from = snapping() ? _target : NearestIndex();
    if (from >= 0) SnapTo(from + step, true);
}

void ScrollSnap::OnEndDrag(const PointerEventData&) {
    ScrollRect* s = Scroll();
    if (!s) return;
    int index = NearestIndex();
    if (index < 0) return;
    Vec2 v = s->velocity();
    float speed = Horizontal() ? v.x : v.y;
    // Content moving left (or down) brings the next page in.
    float offset = Offset(index);
    if (std::fabs(speed) >= flickSpeed) {
        int dir = (Horizontal() ? speed < 0 : speed > 0) ? 1 : -1;
        // Already past the nearest page's centre in that direction: that one is the next.
        bool passed = Horizontal() ? (dir > 0 ? offset < 0 : offset > 0) : (dir > 0 ? offset > 0 : offset < 0);
        // With pages 400 apart, a flick left after 100 finds page 0 nearest at offset -100, so it
        // goes on to page 1. After 250, page 1 is nearest at 150, still ahead, and stays the
        // target. SnapTo limits an index past either end.
        if (passed) index += dir;
    }
    SnapTo(index, true);
}

}  // namespace engine
