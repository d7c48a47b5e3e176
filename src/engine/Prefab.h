#pragma once
// An object template: a builder that fills a fresh object with components and
// sets their fields. Instantiate runs it in a build scope, so the new objects
// wake (Awake, OnEnable) only after their fields are set.
#include <functional>
#include <string>

#include "engine/GameObject.h"

namespace engine {

class Prefab {
public:
    using Builder = std::function<void(GameObject&)>;
    Prefab() = default;
    Prefab(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}
    explicit operator bool() const { return static_cast<bool>(_builder); }
    const std::string& name() const { return _name; }

    GameObject* Instantiate(Transform* parent = nullptr) const;
    GameObject* Instantiate(Vec3 position, Transform* parent = nullptr) const;

private:
    std::string _name;
    Builder _builder;
};

// RAII form of Engine::BeginBuild / EndBuild.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
