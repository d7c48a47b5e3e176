/*
 * Builds the tables an Animator walks: parameters, states and transitions, with maps from a
 * parameter's or state's name to its position. Names are resolved while building, and an unknown,
 * repeated or unsuitable one throws std::invalid_argument, so states and parameters must be added
 * before the transitions and conditions that name them. Nothing is removed again, so positions and
 * the pointers in the transition lists stay good as more is added.
 */
#include "engine/AnimatorController.h"

#include <stdexcept>

namespace engine {

// The index must be the parameter's place in the vector, because conditions store it and Animator
// keeps its values in the same order.
AnimatorController& AnimatorController::AddParameter(const std::string& name, ParameterType type, float value) {
    if (_parameterIndex.count(name)) throw std::invalid_argument("Animator parameter '" + name + "' added twice");
    _parameterIndex[name] = static_cast<int>(_parameters.size());
    _parameters.push_back({name, type, value});
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(const std::string& name) {
    return AddParameter(name, ParameterType::Trigger, 0);
}
AnimatorController& AnimatorController::AddBool(const std::string& name, bool defaultValue) {
    return AddParameter(name, ParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}
AnimatorController& AnimatorController::AddInt(const std::string& name, int defaultValue) {
    return AddParameter(name, ParameterType::Int, static_cast<float>(defaultValue));
}
AnimatorController& AnimatorController::AddFloat(const std::string& name, float defaultValue) {
    return AddParameter(name, ParameterType::Float, defaultValue);
}

AnimatorController& AnimatorController::AddState(const std::string& name, AnimationClipPtr clip, float speed) {
    if (_stateIndex.count(name)) throw std::invalid_argument("Animator state '" + name + "' added twice");
    _stateIndex[name] = static_cast<int>(_states.size());
    _states.push_back({name, std::move(clip), speed});
    // One list of outgoing transitions per state, at the state's own index, which AddTransition
    // relies on.
    _fromState.emplace_back();
    if (_default < 0) _default = 0;
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(const std::string& name) {
    _default = RequireState(name);
    return *this;
}

int AnimatorController::FindParameter(const std::string& name) const {
    auto it = _parameterIndex.find(name);
    return it == _parameterIndex.end() ? -1 : it->second;
}

int AnimatorController::FindState(const std::string& name) const {
    auto it = _stateIndex.find(name);
    return it == _stateIndex.end() ? -1 : it->second;
}

int AnimatorController::RequireState(const std::string& name) const {
    int i = FindState(name);
    if (i < 0) throw std::invalid_argument("Animator has no state '" + name + "'");
    return i;
}

int AnimatorController::RequireParameter(const std::string& name) const {
    int i = FindParameter(name);
    if (i < 0) throw std::invalid_argument("Animator has no parameter '" + name + "'");
    return i;
}

AnimatorController::Transition& AnimatorController::AddTransition(const std::string& from, const std::string& to) {
    int f = RequireState(from);
    // Both names are resolved before anything is stored, so an unknown one leaves no half-made
    // transition. The deque matters: adding at its end does not move the elements, which the
    // stored pointers and the returned reference depend on.
    _transitions.push_back(Transition(this, f, RequireState(to)));
    _fromState[static_cast<std::size_t>(f)].push_back(&_transitions.back());
    return _transitions.back();
}

AnimatorController::Transition& AnimatorController::AddAnyStateTransition(const std::string& to) {
    // AnyState is -1, which is no index into the per-state lists, so these transitions get a list
    // of their own.
    _transitions.push_back(Transition(this, AnyState, RequireState(to)));
    _fromAny.push_back(&_transitions.back());
    return _transitions.back();
}

const std::vector<const AnimatorController::Transition*>& AnimatorController::transitionsFrom(int state) const {
    static const std::vector<const Transition*> none;
    // A number out of range, such as -1 for no state, gives an empty list.
    if (state < 0 || state >= static_cast<int>(_fromState.size())) return none;
    return _fromState[static_cast<std::size_t>(state)];
}

float AnimatorController::ClipLength(const std::string& clipName) const {
    for (const State& s : _states)
        if (s.clip && s.clip->name() == clipName) return s.clip->length();
    return 0;
}

AnimatorController::Transition& AnimatorController::Transition::When(const std::string& parameter) {
    int p = _owner->RequireParameter(parameter);
    auto type = _owner->_parameters[static_cast<std::size_t>(p)].type;
    if (type != ParameterType::Trigger && type != ParameterType::Bool)
        throw std::invalid_argument("Animator parameter '" + parameter + "' is not a trigger or bool");
    // Conditions add up: each call appends one, and Animator wants them all to hold. The threshold
    // is not used in this mode.
    _conditions.push_back({p, Mode::If, 0});
    return *this;
}

AnimatorController::Transition& AnimatorController::Transition::WhenNot(const std::string& parameter) {
    int p = _owner->RequireParameter(parameter);
    if (_owner->_parameters[static_cast<std::size_t>(p)].type != ParameterType::Bool)
        throw std::invalid_argument("Animator parameter '" + parameter + "' is not a bool");
    _conditions.push_back({p, Mode::IfNot, 0});
    return *this;
}

AnimatorController::Transition& AnimatorController::Transition::When(const std::string& parameter, Mode mode,
                                                                     float threshold) {
    int p = _owner->RequireParameter(parameter);
    auto type = _owner->_parameters[static_cast<std::size_t>(p)].type;
    bool numeric = type == ParameterType::Int || type == ParameterType::Float;
    // Greater and Less take ints and floats, Equals and NotEqual ints alone; If and IfNot end in
    // false and throw.
    bool ok = (mode == Mode::Greater || mode == Mode::Less) ? numeric
              : (mode == Mode::Equals || mode == Mode::NotEqual) ? type == ParameterType::Int
                                                                  : false;
    if (!ok) throw std::invalid_argument("Animator parameter '" + parameter + "' cannot be compared that way");
    _conditions.push_back({p, mode, threshold});
    return *this;
}

AnimatorController::Transition& AnimatorController::Transition::ExitTime(float normalizedTime) {
    _hasExitTime = true;
    // A negative time becomes 0, which is reached as soon as the state is entered. A second call
    // replaces the first.
    _exitTime = normalizedTime < 0 ? 0 : normalizedTime;
    return *this;
}

AnimatorController::Transition& AnimatorController::Transition::CanTransitionToSelf(bool value) {
    // Animator looks at this for any-state transitions: false keeps one whose conditions go on
    // holding from restarting its own target each frame.
    _toSelf = value;
    return *this;
}

}  // namespace engine
