#pragma once
// The state machine an Animator runs, written in code: parameters (trigger,
// bool, int, float), states that each play a clip, and transitions from one
// state or from any state, taken when all their conditions hold and, if they
// have one, their exit time has been reached. Shared, read-only once built.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddTrigger("Fly");
//   c->AddState("Idle", idleClip);             // the first state is the default
//   c->AddState("Fly", flyClip);
//   c->AddTransition("Idle", "Fly").When("Fly");
//   c->AddTransition("Fly", "Idle").ExitTime(1.0f);
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AnimationClip.h"

namespace engine {

class AnimatorController {
public:
    enum class ParameterType { Trigger, Bool, Int, Float };
    struct Parameter {
        std::string name;
        ParameterType type;
        float defaultValue = 0;  // bools and triggers: 0 or 1
    };

    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        int parameter;
        Mode mode;
        float threshold;
    };

    static constexpr int AnyState = -1;

    class Transition {
    public:
        // A trigger or bool that must be set (or, for WhenNot, a bool that must be clear).
        Transition& When(const std::string& parameter);
        Transition& WhenNot(const std::string& parameter);
        // Int and float comparisons (Equals and NotEqual for ints only).
        Transition& When(const std::string& parameter, Mode mode, float threshold);
        // Taken only once the state's normalized time reaches this (1 = the end of
        // its clip). Below 1 on a looping clip: at that point of every pass.
        Transition& ExitTime(float normalizedTime);
        // For transitions from any state: whether it may restart the state it leads to.
        Transition& CanTransitionToSelf(bool value);

        int from() const { return _from; }
        int to() const { return _to; }
        const std::vector<Condition>& conditions() const { return _conditions; }
        bool hasExitTime() const { return _hasExitTime; }
        float exitTime() const { return _exitTime; }
        bool canTransitionToSelf() const { return _toSelf; }

    private:
        friend class AnimatorController;
        Transition(AnimatorController* owner, int from, int to) : _owner(owner), _from(from), _to(to) {}
        AnimatorController* _owner;
        int _from;
        int _to;
        std::vector<Condition> _conditions;
        bool _hasExitTime = false;
        float _exitTime = 1;
        bool _toSelf = true;
    };

    struct State {
        std::string name;
        AnimationClipPtr clip;  // may be empty: a state that shows nothing
        float speed = 1;
    };

    AnimatorController& AddTrigger(const std::string& name);
    AnimatorController& AddBool(const std::string& name, bool defaultValue = false);
    AnimatorController& AddInt(const std::string& name, int defaultValue = 0);
    AnimatorController& AddFloat(const std::string& name, float defaultValue = 0);
    AnimatorController& AddState(const std::string& name, AnimationClipPtr clip, float speed = 1);
    AnimatorController& SetDefaultState(const std::string& name);

    // References stay valid while more are added. Unknown names are a programming fault.
    Transition& AddTransition(const std::string& from, const std::string& to);
    Transition& AddAnyStateTransition(const std::string& to);

    int FindParameter(const std::string& name) const;  // -1 when there is none
    int FindState(const std::string& name) const;      // -1 when there is none
    const std::vector<Parameter>& parameters() const { return _parameters; }
    const std::vector<State>& states() const { return _states; }
    int defaultState() const { return _default; }
    // Any-state transitions first, then those of each state, each in the order added.
    const std::vector<const Transition*>& anyStateTransitions() const { return _fromAny; }
    const std::vector<const Transition*>& transitionsFrom(int state) const;
    // Length in seconds of the first clip of that name among the states; 0 when none.
    float ClipLength(const std::string& clipName) const;

private:
    AnimatorController& AddParameter(const std::string& name, ParameterType type, float value);
    int RequireState(const std::string& name) const;
    int RequireParameter(const std::string& name) const;

    std::vector<Parameter> _parameters;
    std::unordered_map<std::string, int> _parameterIndex;
    std::vector<State> _states;
    std::unordered_map<std::string, int> _stateIndex;
    int _default = -1;
    std::deque<Transition> _transitions;
    std::vector<const Transition*> _fromAny;
    std::vector<std::vector<const Transition*>> _fromState;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
