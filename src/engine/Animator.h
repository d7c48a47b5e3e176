#pragma once
// Runs an AnimatorController on its object. Every frame, after the tweens
// (frame phase 4), it takes the transitions whose conditions hold, advances the
// current state's clip by deltaTime x speed, fires the clip's events it passed
// and sets the animated properties.
//
// - A trigger stays set until a transition that tests it is taken (which
//   clears it) or until ResetTrigger.
// - Transitions from any state are tried before those of the current state;
//   the first that holds is taken, and the time left in the frame goes on in
//   the new state, so a large speed (1000) runs a state to its end, and through
//   exit-time transitions, in one frame. Each transition is taken at most once
//   a frame. Transitions are instant (no cross-fade).
// - Disabled (or its object hidden) it stands still. Unless
//   keepAnimatorStateOnDisable is set, disabling returns it to its default
//   state and parameters, so it starts afresh when enabled again; enabling
//   shows the current frame at once.
#include <string>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {

class Animator : public Component {
public:
    float speed = 1;
    bool keepAnimatorStateOnDisable = false;
    // Raised for every clip event passed, in time order.
    Signal<const AnimationEvent&> eventRaised;

    // Starts in the controller's default state with default parameters.
    void SetController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& controller() const { return _controller; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    bool GetBool(const std::string& name) const;  // triggers too: whether it is set
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    // Jumps to a state at a normalized time (0 = its start) and shows that frame.
    // An unknown state logs a warning and changes nothing.
    void Play(const std::string& state, float normalizedTime = 0);
    // Length in seconds of the controller's clip of that name (0 when none).
    float ClipLength(const std::string& clipName) const;

    const std::string& currentState() const;  // empty without a controller
    bool IsInState(const std::string& name) const { return currentState() == name; }
    // Time in the current state over its clip's length (passes of a loop count on).
    float normalizedTime() const;

    // Back to the default state and parameters.
    void Rebind();
    // Runs the state machine for `seconds` of its own time (before speed) now.
    void Advance(float seconds);

    // Phase 4 of the frame: every enabled animator, in the order they were enabled.
    // Whether any animator moved (see IsMoving).
    static bool AdvanceAll(float deltaTime);
    static bool AnyMoving();
    // Advancing would change what it shows: a clip still playing or looping,
    // a transition ready, or an exit time still ahead.
    bool IsMoving() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int Parameter(const std::string& name, bool warn = true) const;
    bool Holds(const AnimatorController::Transition& t) const;
    bool ExitReached(const AnimatorController::Transition& t) const;
    double NextExitPoint() const;  // state time of the nearest exit point ahead whose conditions hold
    double StateLength() const;
    const AnimatorController::Transition* FindTransition(const std::vector<const void*>& taken) const;
    void Enter(const AnimatorController::Transition& t);
    void Sample();

    static std::vector<Animator*>& Enabled();

    AnimatorControllerPtr _controller;
    int _state = -1;
    double _time = 0;          // seconds in the current state
    bool _freshState = true;   // events at the very start still to fire
    std::vector<float> _values;
    ClipBinding _binding;
};

}  // namespace engine
