#pragma once
// Base of single scene objects. Instance finds the one in the loaded scenes, or
// creates a surviving object named after T; once the instance has been
// destroyed it stays empty (objects torn down at the end must not revive it).
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "shared/TypeName.h"

template <typename T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() {
        SyncWithEngine();
        if (s_destroyed) return nullptr;
        if (T* held = s_instance.get()) return held;
        if (T* found = engine::FindObjectOfType<T>()) {
            s_instance = found;
            return found;
        }
        engine::GameObject* go = engine::GameObject::Create(shared::ShortTypeName(typeid(T)));
        engine::DontDestroyOnLoad(go);
        T* created = go->AddComponent<T>();
        s_instance = created;
        return created;
    }

    static bool IsLive() {
        SyncWithEngine();
        return !s_destroyed;
    }

protected:
    void OnDestroy() override {
        SyncWithEngine();
        if (s_instance.get() == this || !s_instance) {
            s_instance.reset();
            s_destroyed = true;
        }
    }

private:
    // A new engine (a test, a restart) starts with no instance and no destroyed flag.
    static void SyncWithEngine() {
        engine::Engine* e = engine::Engine::TryCurrent();
        std::uint64_t id = e ? e->id() : 0;
        if (id != s_engine) {
            s_engine = id;
            s_instance.reset();
            s_destroyed = false;
        }
    }
    static inline engine::Handle<T> s_instance;
    static inline bool s_destroyed = false;
    static inline std::uint64_t s_engine = 0;
};
