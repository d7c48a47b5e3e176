/*
 * Moves the tutorial hand in one of two ways: a slide between points, or a pulse on a target that
 * it follows each frame. Starting a slide drops the target, and starting a pulse kills the slide,
 * so the two never fight over the position. isStopOnDisable decides whether hiding the hand or
 * calling StopTween ends the motion.
 */
#include "tutorial/TutorialHand.h"

#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TweenShortcuts.h"

// Without a separate hand object, the component's own transform is moved and scaled.
engine::Transform& TutorialHand::Part() { return hand ? hand->transform() : transform(); }

void TutorialHand::OnEnable() { defaultScale = Part().localScale(); }

void TutorialHand::OnDisable() {
    if (isStopOnDisable) {
        _move.Kill();
        _pulse.Kill();
        _aim.reset();
    }
}

void TutorialHand::SetActive(bool shown) {
    auto& scheduler = engine::Engine::Current().scheduler();
    // The last request wins: hiding and then showing within the delay only shows.
    if (_pending) scheduler.Cancel(_pending);
    engine::Handle<engine::GameObject> self(gameObject());
    _pending = scheduler.AfterSeconds(ShowDelay, [self, shown] {
        if (self) self->SetActive(shown);
    });
}

void TutorialHand::Move(engine::Vec3 from, engine::Vec3 to, float time, bool loop) {
    // A target left in place would make LateUpdate pull the hand off the slide.
    _aim.reset();
    _move.Kill();
    Part().SetPosition(from);
    _move = engine::Tweens::Move(Part(), to, time).SetEase(engine::Ease::InOutQuad);
    // -1 repeats without end, and Restart jumps back to the start point instead of sliding back.
    if (loop) _move.SetLoops(-1, engine::LoopType::Restart);
}

void TutorialHand::Move(engine::Vec3 to, float time) {
    _aim.reset();
    _move.Kill();
    _move = engine::Tweens::Move(Part(), to, time).SetEase(engine::Ease::InOutQuad);
}

void TutorialHand::BounceOn(engine::Handle<engine::GameObject> aim) {
    _move.Kill();
    _pulse.Kill();
    _aim = aim;
    const float base = isGlobal ? globalScale : 1.0f;
    // The scale is reset first, so a pulse cut off midway does not become the base of the next
    // one.
    Part().SetLocalScale({base, base, 1});
    // Placed at once, without waiting for the next LateUpdate.
    Follow();
    _pulse = engine::Tweens::Scale(Part(), base * PulseGrowth, PulseTime)
                 .SetEase(engine::Ease::InOutSine)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialHand::StopTween() {
    // Callers that cleared the flag keep their motion; they must set it again before this has any
    // effect.
    if (!isStopOnDisable) return;
    _move.Kill();
    _pulse.Kill();
    _aim.reset();
    Part().SetLocalScale(defaultScale);
}

void TutorialHand::Follow() {
    engine::GameObject* aim = _aim.get();
    if (!aim) return;
    // The middle of an interface element, whatever its pivot; a board object's own place.
    engine::Vec3 at = aim->transform().position();
    if (const auto* rect = aim->GetComponent<engine::RectTransform>()) {
        const engine::Rect r = rect->rect();
        // The rectangle's centre in local space, then taken to world space. With no offset, a
        // width of 100 gives x = 0 when the rect starts at -50, and x = 50 when it starts at 0.
        at = aim->transform().TransformPoint({r.x + r.width / 2 + aimOffset.x, r.y + r.height / 2 + aimOffset.y, 0});
    }
    const engine::Vec3 now = Part().position();
    // The hand keeps its own z, so following a target does not change its depth.
    if (at.x != now.x || at.y != now.y) Part().SetPosition({at.x, at.y, now.z});
}

// Repeated each frame so the hand stays on a target that moves or is laid out again.
void TutorialHand::LateUpdate() { Follow(); }
