#pragma once
// Tweens: animate a value over time with an easing, a delay, loops (endless
// too) and a completion callback. A tween created during frame F first advances
// in the frame update of F+1. A tween whose target object is destroyed stops
// silently. Shortcuts for transforms and pictures are in TweenShortcuts.h.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack, OutBounce, InOutBounce };
enum class LoopType { Restart, Yoyo };

// Eased progress for t in 0..1.
float Evaluate(Ease ease, float t);

namespace detail {
struct TweenData {
    std::shared_ptr<LifeToken> target;
    bool hasTarget = false;
    const void* targetKey = nullptr;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;  // since the end of the delay
    float delayElapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: endless
    int loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool started = false;
    bool killed = false;
    bool complete = false;
    int createdFrame = 0;
    std::function<void()> onStart;      // captures start values
    std::function<void(float)> apply;   // eased progress 0..1
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
};
}  // namespace detail

class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(std::shared_ptr<detail::TweenData> d) : _data(std::move(d)) {}

    TweenRef& SetDelay(float seconds);
    TweenRef& SetEase(Ease ease);
    TweenRef& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: endless
    TweenRef& SetUpdateUnscaled(bool unscaled = true);
    TweenRef& OnComplete(std::function<void()> action);
    TweenRef& OnUpdate(std::function<void()> action);
    // Stops the tween; with complete, it jumps to its end and runs its callback.
    void Kill(bool complete = false);
    bool IsActive() const;

private:
    std::weak_ptr<detail::TweenData> _data;
};

class TweenManager {
public:
    // A tween of a float handed to `apply` as it goes from `from` to `to`.
    TweenRef Value(float from, float to, float duration, std::function<void(float)> apply,
                   const Object* owner = nullptr);
    // A general tween: `onStart` captures start values when it starts playing
    // (after its delay), `apply` receives the eased progress.
    TweenRef Custom(const Object* owner, const void* key, float duration, std::function<void()> onStart,
                    std::function<void(float)> apply);
    // Kills every tween made for `key` (the object a shortcut animates).
    int Kill(const void* key, bool complete = false);
    std::size_t ActiveCount() const { return _tweens.size(); }

private:
    friend class Engine;
    // Whether any tween played (a tween still in its delay changes nothing).
    bool Update(float deltaTime, float unscaledDeltaTime, int frame);
    std::vector<std::shared_ptr<detail::TweenData>> _tweens;
    int _frame = 0;
};

}  // namespace engine
