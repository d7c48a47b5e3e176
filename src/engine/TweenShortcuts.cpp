/*
 * Builds tweens for common properties from a getter, a setter and a target value, and hands them
 * to the current engine's TweenManager. The start value is read when a tween begins to play, not
 * when it is made, so delayed or chained tweens continue from where the object then is. Tweens on
 * the same property do not replace each other; call Kill first when a new one should take over.
 */
#include "engine/TweenShortcuts.h"

#include <memory>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LineRenderer.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"

namespace engine::Tweens {

namespace {
TweenManager& M() { return Engine::Current().tweens(); }

// The start value lives in a shared cell that the start callback fills and the apply callback
// reads. The owner decides how long the tween may run, because its callbacks hold raw pointers
// into that object; the key is what Kill matches. V needs subtraction, addition and scaling by a
// float.
template <typename Get, typename Set, typename V>
TweenRef Animate(const Object* owner, const void* key, float duration, Get get, Set set, V to) {
    auto from = std::make_shared<V>();
    return M().Custom(
        owner, key, duration, [from, get] { *from = get(); },
        [from, set, to](float t) { set(*from + (to - *from) * t); });
}

template <typename Get, typename Set>
TweenRef AnimateColor(const Object* owner, const void* key, float duration, Get get, Set set, Color to) {
    auto from = std::make_shared<Color>();
    return M().Custom(
        owner, key, duration, [from, get] { *from = get(); }, [from, set, to](float t) { set(Color::Lerp(*from, to, t)); });
}
}  // namespace

// Moves in world space. A Transform is no Object, so its game object serves as the owner while the
// transform itself is the key.
TweenRef Move(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return Animate(t.gameObject(), p, duration, [p] { return p->position(); }, [p](Vec3 v) { p->SetPosition(v); }, to);
}

TweenRef LocalMove(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return Animate(
        t.gameObject(), p, duration, [p] { return p->localPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, to);
}

TweenRef AnchorMove(RectTransform& r, Vec2 to, float duration) {
    RectTransform* p = &r;
    // Keyed by the transform rather than the rectangle, so one Kill on the transform stops this
    // together with Move, Scale and Jump.
    Transform* key = &r.transform();
    return Animate(
        p, key, duration, [p] { return p->anchoredPosition; }, [p](Vec2 v) { p->anchoredPosition = v; }, to);
}

TweenRef Scale(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return Animate(t.gameObject(), p, duration, [p] { return p->localScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, to);
}

TweenRef Scale(Transform& t, float to, float duration) { return Scale(t, Vec3{to, to, to}, duration); }

TweenRef Fade(SpriteRenderer& s, float alpha, float duration) {
    SpriteRenderer* p = &s;
    return Animate(p, p, duration, [p] { return p->color.a; }, [p](float a) { p->color.a = a; }, alpha);
}

TweenRef Fade(LineRenderer& l, float alpha, float duration) {
    LineRenderer* p = &l;
    return Animate(p, p, duration, [p] { return p->color.a; }, [p](float a) { p->color.a = a; }, alpha);
}

TweenRef Fade(Graphic& g, float alpha, float duration) {
    Graphic* p = &g;
    return Animate(p, p, duration, [p] { return p->color.a; }, [p](float a) { p->color.a = a; }, alpha);
}

TweenRef Fade(CanvasGroup& g, float alpha, float duration) {
    CanvasGroup* p = &g;
    return Animate(p, p, duration, [p] { return p->alpha; }, [p](float a) { p->alpha = a; }, alpha);
}

TweenRef ColorTo(SpriteRenderer& s, Color to, float duration) {
    SpriteRenderer* p = &s;
    return AnimateColor(p, p, duration, [p] { return p->color; }, [p](Color c) { p->color = c; }, to);
}

TweenRef ColorTo(Graphic& g, Color to, float duration) {
    Graphic* p = &g;
    return AnimateColor(p, p, duration, [p] { return p->color; }, [p](Color c) { p->color = c; }, to);
}

TweenRef ColorTo(LineRenderer& l, Color to, float duration) {
    LineRenderer* p = &l;
    return AnimateColor(p, p, duration, [p] { return p->color; }, [p](Color c) { p->color = c; }, to);
}

TweenRef Jump(Transform& t, Vec3 to, float height, float duration) {
    Transform* p = &t;
    auto from = std::make_shared<Vec3>();
    return M().Custom(
        t.gameObject(), p, duration, [from, p] { *from = p->position(); },
        [from, p, to, height](float k) {
            Vec3 v = Vec3::Lerp(*from, to, k);
            // The added height is 0 at both ends and peaks halfway: 4 * 0.5 * 0.5 = 1 times
            // height, and 0.75 of it at k = 0.25. Here k is already eased, so the easing shapes
            // the arc's timing too.
            v.y += height * 4 * k * (1 - k);
            p->SetPosition(v);
        });
}

// Matches by address, so pass the transform for movement and scale tweens, not its game object.
int Kill(const void* target, bool complete) { return M().Kill(target, complete); }

}  // namespace engine::Tweens
