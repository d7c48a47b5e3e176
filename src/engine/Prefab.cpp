/*
 * Creates an object and runs the prefab's builder on it while a BuildScope holds the engine's
 * build open.
 */
#include "engine/Prefab.h"

#include "engine/Engine.h"

namespace engine {

BuildScope::BuildScope() { Engine::Current().BeginBuild(); }
BuildScope::~BuildScope() { Engine::Current().EndBuild(); }

GameObject* Prefab::Instantiate(Transform* parent) const {
    BuildScope scope;
    GameObject* go = GameObject::Create(_name, parent);
    if (_builder) _builder(*go);
    return go;
}

GameObject* Prefab::Instantiate(Vec3 position, Transform* parent) const {
    BuildScope scope;
    GameObject* go = GameObject::Create(_name, parent);
    if (_builder) _builder(*go);
    // After the builder, so it overrides a position set there, yet still inside the build scope.
    go->transform().SetPosition(position);
    return go;
}

}  // namespace engine
