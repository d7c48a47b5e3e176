#pragma once
// Finding objects in the loaded scenes. Only active objects (and enabled
// components) are found, and not those queued for destruction.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* c : Engine::Current().components()) {
        if (!c) continue;
        if (auto* t = dynamic_cast<T*>(c)) {
            if (c->gameObject()->destroyQueued()) continue;
            if (includeInactive || c->isActiveAndEnabled()) return t;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : Engine::Current().components()) {
        if (!c) continue;
        if (auto* t = dynamic_cast<T*>(c)) {
            if (c->gameObject()->destroyQueued()) continue;
            if (includeInactive || c->isActiveAndEnabled()) out.push_back(t);
        }
    }
    return out;
}

GameObject* FindWithTag(const std::string& tag);
std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
// An active object by name, or a path "root/child".
GameObject* FindObject(const std::string& nameOrPath);

}  // namespace engine
