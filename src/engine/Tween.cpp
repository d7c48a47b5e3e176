/*
 * Runs tweens: TweenManager owns their shared records, while a TweenRef holds a weak reference, so
 * its setters do nothing once the record is gone. Custom adds a record, the setters adjust it, and
 * Update carries it through delay, start, loops and easing to the apply callback. Killed or
 * completed records are merely flagged and skipped until the end of an Update removes them, so
 * callbacks may kill or add tweens during a pass.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

namespace {
// Joins four parabolic arcs that meet at 1. The first reaches 7.5625 / (2.75 * 2.75) = 1 at t = 1
// / 2.75; the later ones dip to 0.75, 0.9375 and 0.984375.
float BounceOut(float t) {
    const float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    t = math::Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutSine: return -(std::cos(math::Pi * t) - 1) / 2;
        // Overshoots before settling: t = 0.5 gives about 1.09, so apply callbacks must accept
        // progress above 1.
        case Ease::OutBack: {
            const float s = 1.70158f;
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    }
    return t;
}

TweenRef& TweenRef::SetDelay(float seconds) {
    if (auto d = _data.lock()) d->delay = std::max(0.0f, seconds);
    return *this;
}
TweenRef& TweenRef::SetEase(Ease ease) {
    if (auto d = _data.lock()) d->ease = ease;
    return *this;
}
TweenRef& TweenRef::SetLoops(int loops, LoopType type) {
    if (auto d = _data.lock()) {
        d->loops = loops == 0 ? 1 : loops;
        d->loopType = type;
    }
    return *this;
}
TweenRef& TweenRef::SetUpdateUnscaled(bool unscaled) {
    if (auto d = _data.lock()) d->unscaled = unscaled;
    return *this;
}
TweenRef& TweenRef::OnComplete(std::function<void()> action) {
    if (auto d = _data.lock()) d->onComplete = std::move(action);
    return *this;
}
TweenRef& TweenRef::OnUpdate(std::function<void()> action) {
    if (auto d = _data.lock()) d->onUpdate = std::move(action);
    return *this;
}

void TweenRef::Kill(bool complete) {
    auto d = _data.lock();
    if (!d || d->killed || d->complete) return;
    if (complete) {
        if (!d->started && d->onStart) d->onStart();
        d->started = true;
        // An even number of yoyo loops ends where it began: 2 loops finish at 0, 3 at 1. An
        // endless tween is finished at 1.
        bool atStart = d->loopType == LoopType::Yoyo && d->loops > 0 && d->loops % 2 == 0;
        if (d->apply) d->apply(atStart ? 0.0f : 1.0f);
        // Set before the callback, so a Kill of the same tween from inside it returns at once.
        d->complete = true;
        if (d->onComplete) d->onComplete();
    }
    d->killed = true;
}

bool TweenRef::IsActive() const {
    auto d = _data.lock();
    return d && !d->killed && !d->complete;
}

TweenRef TweenManager::Value(float from, float to, float duration, std::function<void(float)> apply,
                             const Object* owner) {
    // The owner is also the key, so Kill(owner) finds this tween; without an owner it has no key
    // and can be stopped only through its TweenRef.
    return Custom(owner, owner, duration, nullptr,
                  [from, to, apply = std::move(apply)](float t) { apply(from + (to - from) * t); });
}

TweenRef TweenManager::Custom(const Object* owner, const void* key, float duration, std::function<void()> onStart,
                              std::function<void(float)> apply) {
    auto d = std::make_shared<detail::TweenData>();
    if (owner) {
        d->target = owner->life();
        d->hasTarget = true;
    }
    d->targetKey = key;
    d->duration = std::max(0.0f, duration);
    d->onStart = std::move(onStart);
    d->apply = std::move(apply);
    Engine* e = Engine::TryCurrent();
    d->createdFrame = e ? e->frameCount() : _frame;
    _tweens.push_back(d);
    return TweenRef(d);
}

int TweenManager::Kill(const void* key, bool complete) {
    int n = 0;
    // Works on a copy because completion callbacks may add tweens to the list. A null key matches
    // nothing.
    auto snapshot = _tweens;
    for (auto& d : snapshot) {
        if (d->targetKey == key && key && !d->killed && !d->complete) {
            TweenRef(d).Kill(complete);
            ++n;
        }
    }
    return n;
}

bool TweenManager::Update(float dt, float unscaledDt, int frame) {
    _frame = frame;
    bool played = false;
    auto snapshot = _tweens;
    for (auto& d : snapshot) {
        if (d->killed || d->complete) continue;
        if (d->hasTarget && !(d->target && d->target->alive)) {
            d->killed = true;
            continue;
        }
        if (d->createdFrame >= frame) continue;
        float step = d->unscaled ? unscaledDt : dt;
        if (d->delayElapsed < d->delay) {
            d->delayElapsed += step;
            if (d->delayElapsed < d->delay) continue;
            // With a delay of 0.5 s, 0.48 s already waited and a step of 0.05 s, the tween starts
            // with 0.03 s.
            step = d->delayElapsed - d->delay;  // carry what is left of this frame
        }
        played = true;
        if (!d->started) {
            d->started = true;
            if (d->onStart) d->onStart();
        }
        d->elapsed += step;
        bool finished = false;
        // One long step may finish several loops: with a duration of 1 and three loops, an elapsed
        // 2.3 counts two loops and leaves 0.3 for the third.
        for (;;) {
            // A little slack: sixty frames of 1/60 s add up to a hair under one second in floats.
            if (d->duration <= 0 || d->elapsed + 1e-5f < d->duration) break;
            d->loopsDone++;
            if (d->loops > 0 && d->loopsDone >= d->loops) {
                finished = true;
                break;
            }
            d->elapsed = d->duration > 0 ? d->elapsed - d->duration : 0;
            if (d->duration <= 0) break;
        }
        if (finished || (d->duration <= 0 && d->loops > 0)) {
            bool backwards = d->loopType == LoopType::Yoyo && d->loopsDone % 2 == 0;
            if (d->apply) d->apply(backwards ? 0.0f : 1.0f);
            if (d->onUpdate) d->onUpdate();
            d->complete = true;
            if (d->onComplete) d->onComplete();
            continue;
        }
        float t = d->duration > 0 ? d->elapsed / d->duration : 1.0f;
        // Odd loops of a yoyo run back: a quarter of the way through the second loop, the easing
        // is evaluated at 0.75.
        bool backwards = d->loopType == LoopType::Yoyo && d->loopsDone % 2 == 1;
        float eased = Evaluate(d->ease, backwards ? 1.0f - t : t);
        if (d->apply) d->apply(eased);
        if (d->onUpdate) d->onUpdate();
    }
    // The one place where records leave the list; TweenRefs to them then find nothing to lock,
    // unless a copy of the pointer is still held.
    std::erase_if(_tweens, [](const auto& d) { return d->killed || d->complete; });
    return played;
}

}  // namespace engine
