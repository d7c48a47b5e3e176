#pragma once
// The pointing hand of the lessons: it slides from one place to another (a
// rope's middle to its peg) or pulses on a button. Positions are in the space
// its object lives in: the board's for a hand on the board (`isGlobal`), the
// screen's canvas for one over the interface.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"

class TutorialHand : public engine::Component {
public:
    // The part that moves and pulses (its own object when unset).
    engine::Handle<engine::GameObject> hand;
    // Hiding the hand stops it; a lesson that hides it while the player drags keeps it going.
    bool isStopOnDisable = true;
    // On the board rather than on a canvas.
    bool isGlobal = false;
    engine::Vec3 defaultScale{1, 1, 1};
    // The pulse's base scale on the board and on a canvas.
    float globalScale = 1.0f;
    // Where on an interface element it points, from its middle in the element's units
    // (above the middle keeps a caption under the button in sight).
    engine::Vec2 aimOffset{0, 0};

    static constexpr float ShowDelay = 0.1f;
    static constexpr float PulseTime = 0.5f;
    static constexpr float PulseGrowth = 1.1f;

    // Shows or hides the hand 0.1 s later (a later call wins).
    void SetActive(bool shown);
    void Move(engine::Vec3 from, engine::Vec3 to, float time, bool loop);
    void Move(engine::Vec3 to, float time);
    // Pulses on `aim`, following it while it moves (a bar sliding in).
    void BounceOn(engine::Handle<engine::GameObject> aim);
    // Kills the hand's tweens (only when `isStopOnDisable`).
    void StopTween();

    bool isMoving() const { return _move.IsActive(); }
    bool isPulsing() const { return _pulse.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Transform& Part();
    void Follow();

    engine::TweenRef _move;
    engine::TweenRef _pulse;
    engine::Handle<engine::GameObject> _aim;
    engine::Scheduler::TaskId _pending = 0;
};
