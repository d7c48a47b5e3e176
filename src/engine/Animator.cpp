/*
 * Plays a controller's state machine: `_state` and `_time` say where it is, and `_values` holds
 * one float per parameter, which the setters write and transition conditions read. Advance is the
 * core loop: it takes a ready transition, or else steps the time to the next exit point and fires
 * the clip events passed; at the end Sample puts the clip's values on the objects. Rebind must
 * follow a change of controller, since states and values are indexed by that controller's numbers.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
// Tolerance for times summed or divided in floating point, in seconds and in normalized time:
// 0.9999999 of a clip counts as 1.
constexpr double Slack = 1e-6;
using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::Mode;
}  // namespace

std::vector<Animator*>& Animator::Enabled() {
    static std::vector<Animator*> animators;
    return animators;
}

bool Animator::AdvanceAll(float deltaTime) {
    // A snapshot: clip events may enable or disable animators. Nothing is freed
    // inside a frame before its end, so the pointers stay good.
    auto snapshot = Enabled();
    bool moved = false;
    // IsMoving is asked before Advance, so the frame in which a clip reaches its end still counts
    // as moved. Activity is checked at each animator's turn because an earlier one's handler may
    // have disabled it.
    for (Animator* a : snapshot)
        if (a->isActiveAndEnabled()) {
            moved = moved || a->IsMoving();
            a->Advance(deltaTime);
        }
    return moved;
}

bool Animator::AnyMoving() {
    for (const Animator* a : Enabled())
        if (a->isActiveAndEnabled() && a->IsMoving()) return true;
    return false;
}

// A ready transition counts even in a state whose own speed is 0. Time runs on past the end of a
// clip that does not loop, so exit time 1.5 on a 2 s clip leaves a point ahead at 3 s.
bool Animator::IsMoving() const {
    if (!_controller || _state < 0 || speed <= 0) return false;
    const auto& state = _controller->states()[static_cast<std::size_t>(_state)];
    if (FindTransition({})) return true;
    if (state.speed <= 0) return false;
    if (state.clip && (state.clip->loop() || _time < state.clip->length())) return true;
    return NextExitPoint() < std::numeric_limits<double>::infinity();
}

void Animator::OnEnable() {
    Enabled().push_back(this);
    _binding.Reset();  // the objects it drives may have changed while it was off
    Sample();
}

void Animator::OnDisable() {
    auto& v = Enabled();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    if (!keepAnimatorStateOnDisable) Rebind();
}

void Animator::SetController(AnimatorControllerPtr controller) {
    _controller = std::move(controller);
    _binding.Reset();
    Rebind();
    if (isActiveAndEnabled()) Sample();
}

// Refills `_values` in the order of the controller's parameters, so both share one index. Without
// a controller or states `_state` ends as -1, which Advance and Sample take as nothing to do.
void Animator::Rebind() {
    _values.clear();
    _state = -1;
    _time = 0;
    _freshState = true;
    if (!_controller) return;
    for (const auto& p : _controller->parameters()) _values.push_back(p.defaultValue);
    _state = _controller->defaultState();
}

int Animator::Parameter(const std::string& name, bool warn) const {
    int i = _controller ? _controller->FindParameter(name) : -1;
    if (i < 0 && warn) Debug::LogWarning("Animator on '" + gameObject()->name() + "': no parameter '" + name + "'");
    return i;
}

void Animator::SetTrigger(const std::string& name) {
    if (int i = Parameter(name); i >= 0) _values[static_cast<std::size_t>(i)] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (int i = Parameter(name); i >= 0) _values[static_cast<std::size_t>(i)] = 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (int i = Parameter(name); i >= 0) _values[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (int i = Parameter(name); i >= 0) _values[static_cast<std::size_t>(i)] = static_cast<float>(value);
}
void Animator::SetFloat(const std::string& name, float value) {
    if (int i = Parameter(name); i >= 0) _values[static_cast<std::size_t>(i)] = value;
}
bool Animator::GetBool(const std::string& name) const {
    int i = Parameter(name);
    return i >= 0 && _values[static_cast<std::size_t>(i)] != 0;
}
int Animator::GetInteger(const std::string& name) const {
    int i = Parameter(name);
    return i >= 0 ? static_cast<int>(std::lround(_values[static_cast<std::size_t>(i)])) : 0;
}
float Animator::GetFloat(const std::string& name) const {
    int i = Parameter(name);
    return i >= 0 ? _values[static_cast<std::size_t>(i)] : 0.0f;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    int s = _controller ? _controller->FindState(state) : -1;
    if (s < 0) {
        Debug::LogWarning("Animator on '" + gameObject()->name() + "': no state '" + state + "'");
        return;
    }
    // The state is set first because StateLength reads it: 0.5 on a 2 s clip starts at 1 s.
    // Parameters keep their values.
    _state = s;
    _time = std::max(0.0f, normalizedTime) * StateLength();
    _freshState = true;
    if (isActiveAndEnabled()) Sample();
}

float Animator::ClipLength(const std::string& clipName) const {
    return _controller ? _controller->ClipLength(clipName) : 0.0f;
}

const std::string& Animator::currentState() const {
    static const std::string none;
    if (!_controller || _state < 0) return none;
    return _controller->states()[static_cast<std::size_t>(_state)].name;
}

double Animator::StateLength() const {
    if (!_controller || _state < 0) return 0;
    const auto& clip = _controller->states()[static_cast<std::size_t>(_state)].clip;
    return clip ? clip->length() : 0.0;
}

float Animator::normalizedTime() const {
    double len = StateLength();
    // With no length to divide by, a current state counts as finished. Otherwise passes add up: 5
    // s into a looping 2 s clip gives 2.5.
    if (len <= 0) return _state >= 0 ? 1.0f : 0.0f;
    return static_cast<float>(_time / len);
}

bool Animator::Holds(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions()) {
        float v = _values[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case Mode::If: ok = v != 0; break;
            case Mode::IfNot: ok = v == 0; break;
            case Mode::Greater: ok = v > c.threshold; break;
            case Mode::Less: ok = v < c.threshold; break;
            case Mode::Equals: ok = std::lround(v) == std::lround(c.threshold); break;
            case Mode::NotEqual: ok = std::lround(v) != std::lround(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitReached(const AnimatorController::Transition& t) const {
    if (!t.hasExitTime()) return true;
    double len = StateLength();
    if (len <= 0) return true;  // an empty state is over as soon as it began
    double n = _time / len;
    const auto& clip = _controller->states()[static_cast<std::size_t>(_state)].clip;
    // Here the whole time in the state counts: 1.5 is reached halfway through a loop's second
    // pass. Below 1 on a loop, the part within the current pass counts: with 0.25, n = 2.3 is
    // ready and 2.1 is not.
    if (t.exitTime() >= 1 || !clip->loop()) return n >= t.exitTime() - Slack;
    return n - std::floor(n + Slack) >= t.exitTime() - Slack;
}

// Advance cuts its step at this point, so time stops where a transition becomes possible. Infinity
// means that none lies ahead.
double Animator::NextExitPoint() const {
    double best = std::numeric_limits<double>::infinity();
    double len = StateLength();
    if (len <= 0) return best;
    const auto& clip = _controller->states()[static_cast<std::size_t>(_state)].clip;
    auto consider = [&](const AnimatorController::Transition* t) {
        if (!t->hasExitTime() || !Holds(*t)) return;
        if (t->from() == AnimatorController::AnyState && t->to() == _state && !t->canTransitionToSelf()) return;
        double e = t->exitTime();
        double at;
        if (e >= 1 || !clip->loop()) {
            at = e * len;
        } else {
            // On a 2 s loop with exit time 0.25 and 3 s played, the pass is 1 and the point 2.5 s;
            // that has gone by, so the next is 4.5 s.
            double n = _time / len;
            double pass = std::floor(n + Slack);
            at = (pass + e) * len;
            if (at <= _time + Slack) at += len;
        }
        if (at > _time + Slack) best = std::min(best, at);
    };
    for (const auto* t : _controller->anyStateTransitions()) consider(t);
    for (const auto* t : _controller->transitionsFrom(_state)) consider(t);
    return best;
}

// Transitions are told apart by address. Advance grows `taken` so that a ring of transitions
// without conditions cannot loop forever; IsMoving passes an empty list.
const AnimatorController::Transition* Animator::FindTransition(const std::vector<const void*>& taken) const {
    auto usable = [&](const AnimatorController::Transition* t) {
        if (std::find(taken.begin(), taken.end(), t) != taken.end()) return false;
        if (t->from() == AnimatorController::AnyState && t->to() == _state && !t->canTransitionToSelf()) return false;
        return ExitReached(*t) && Holds(*t);
    };
    for (const auto* t : _controller->anyStateTransitions())
        if (usable(t)) return t;
    for (const auto* t : _controller->transitionsFrom(_state))
        if (usable(t)) return t;
    return nullptr;
}

// Clears just the triggers this transition tested; others stay set. Advance carries the rest of
// the frame's time into the new state.
void Animator::Enter(const AnimatorController::Transition& t) {
    for (const auto& c : t.conditions())
        if (_controller->parameters()[static_cast<std::size_t>(c.parameter)].type == Type::Trigger)
            _values[static_cast<std::size_t>(c.parameter)] = 0;
    _state = t.to();
    _time = 0;
    _freshState = true;
}

void Animator::Advance(float seconds) {
    if (!_controller || _state < 0) return;
    double remaining = static_cast<double>(seconds) * speed;  // in animator time, before the state's speed
    std::vector<const void*> taken;
    // An animator already inactive when called can still be advanced by hand; one that a handler
    // turns off midway stops, because OnDisable may have reset its state.
    const bool wasActive = isActiveAndEnabled();
    for (;;) {
        if (!_controller || _state < 0 || (wasActive && !isActiveAndEnabled())) return;
        if (const auto* t = FindTransition(taken)) {
            taken.push_back(t);
            Enter(*t);
            continue;
        }
        double stateSpeed = _controller->states()[static_cast<std::size_t>(_state)].speed;
        if (remaining <= 0 || stateSpeed <= 0) break;
        double wanted = remaining * stateSpeed;
        // With 2 s remaining, a state speed of 2 and an exit point 1 s ahead, wanted is 4 and step
        // is 1. That used 0.5 s of animator time, so 1.5 s goes on to the next round.
        double step = std::min(wanted, NextExitPoint() - _time);
        double from = _time;
        _time += step;
        if (const auto& clip = _controller->states()[static_cast<std::size_t>(_state)].clip) {
            bool fresh = _freshState;
            _freshState = false;
            // Handlers may change parameters or play another state; the next round sees it.
            int stateBefore = _state;
            clip->ForEachEvent(from, _time, fresh, [this, stateBefore](const AnimationEvent& e) {
                // Once a handler has switched to another state, the old clip's remaining events
                // are dropped.
                if (_state == stateBefore) eventRaised(e);
            });
        }
        _freshState = false;
        // The time is used up. A transition whose exit point was reached just now is tried by the
        // next call.
        if (step >= wanted - Slack) break;
        remaining -= step / stateSpeed;
    }
    // Sampled once, after the loop, so states merely run through in this call do not set their
    // properties here.
    if (isActiveAndEnabled()) Sample();
}

void Animator::Sample() {
    if (!_controller || _state < 0 || !gameObject()) return;
    const auto& clip = _controller->states()[static_cast<std::size_t>(_state)].clip;
    if (clip) clip->Apply(*gameObject(), clip->ClipTime(_time), _binding);
}

}  // namespace engine
