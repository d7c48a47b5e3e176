#pragma once
// A behaviour attached to a GameObject. The engine calls, in the frame order of
// docs/architecture.md: Awake once (when its object first becomes active),
// OnEnable/OnDisable as it becomes enabled and active or stops being so, Start
// once before its first Update, Update and LateUpdate every frame while enabled
// and active, and OnDestroy once when it is destroyed (if Awake ran).
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // Enabled, its object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;

    // Routines owned by this component; they stop when its object becomes
    // inactive or is destroyed. Starting on an inactive object logs an error.
    RoutineRef StartRoutine(Routine routine);
    void StopRoutine(const RoutineRef& routine);
    void StopAllRoutines();

    template <typename T>
    T* GetComponent() const;

protected:
    // Right after the component was added to its object (before Awake).
    virtual void OnAttached() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The app's life, for enabled components on active objects: focus gained or
    // lost, sent to the background (paused) or back, and about to end.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable did not yet
    bool _started = false;
    bool _awaitingBuild = false;  // added inside a build scope; wakes when it ends
    bool _destroyQueued = false;
    std::vector<Routine> _routines;

    void RunAwake();
    void RunEnable();
    void RunDisable();
};

}  // namespace engine
