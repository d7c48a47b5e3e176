/*
 * Runs a component's wake, enable and disable steps and owns its routines. Flags record which
 * callbacks have run, so switching enabled on an inactive object only stores the value, and
 * OnDisable is paired with an earlier OnEnable. Each step also requests a frame.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Component::~Component() { _routines.clear(); }

Transform& Component::transform() const { return _gameObject->transform(); }

const std::string& Component::name() const { return _gameObject->name(); }

bool Component::isActiveAndEnabled() const {
    return _enabled && _enableCalled && !_destroyQueued && _gameObject && _gameObject->activeInHierarchy() &&
           !_gameObject->destroyQueued();
}

void Component::SetEnabled(bool value) {
    if (_enabled == value) return;
    Engine::CallbackScope scope;
    _enabled = value;
    // While a build scope is open or before attachment, only the flag changes and no callback
    // runs.
    if (_awaitingBuild || !_gameObject) return;
    if (value) {
        if (_gameObject->activeInHierarchy() && !_destroyQueued) {
            if (!_awoken) RunAwake();
            // Both flags are read again because Awake may itself have changed the enabled state.
            if (!_enableCalled && _enabled) RunEnable();
        }
    } else if (_enableCalled) {
        RunDisable();
    }
}

// Whatever wakes, shows or hides may change the picture.
void Component::RunAwake() {
    _awoken = true;
    Engine::Current().RequestFrame();
    Awake();
}

void Component::RunEnable() {
    // Set before OnEnable, so that isActiveAndEnabled() can already be true inside it and a
    // disable from there is matched by OnDisable.
    _enableCalled = true;
    Engine& engine = Engine::Current();
    engine.RequestFrame();
    if (!_started) engine.QueueStart(this);
    OnEnable();
}

void Component::RunDisable() {
    _enableCalled = false;
    Engine::Current().RequestFrame();
    OnDisable();
}

RoutineRef Component::StartRoutine(Routine routine) {
    if (!_gameObject || !_gameObject->activeInHierarchy() || _gameObject->destroyQueued()) {
        Debug::LogError("Routine couldn't be started because the object '" + (_gameObject ? _gameObject->name() : std::string("?")) +
                        "' is inactive");
        return {};
    }
    // Finished routines are dropped here, which keeps the list from growing with every start.
    std::erase_if(_routines, [](const Routine& r) { return r.Done(); });
    RoutineRef ref(routine.state());
    _routines.push_back(std::move(routine));
    // The routine is stored before it first runs, and the locked state is held while it runs, as
    // its body may change the list.
    auto state = ref.lock();
    if (state && !state->started) detail::ResumeState(state);
    return ref;
}

void Component::StopRoutine(const RoutineRef& ref) {
    auto state = ref.lock();
    if (!state) return;
    for (auto& r : _routines)
        if (r.state() == state) r.Stop();
}

void Component::StopAllRoutines() {
    // Moved out first: stopping may start or stop other routines of this component.
    auto routines = std::move(_routines);
    _routines.clear();
    // Routines started during this teardown go into the emptied member list, so they are not
    // cleared with the old ones.
    routines.clear();
}

}  // namespace engine
