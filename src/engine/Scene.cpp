/*
 * Loads, switches and unloads scenes, each built by a callback registered under its name. A load
 * runs at once outside a frame, is queued until ApplyPendingLoads inside one, or becomes a
 * background operation that AdvanceBackgroundLoads raises step by step. These paths meet in
 * DoLoad, which makes the new scene active while its builder runs, because objects the builder
 * creates go to the active scene. Objects are torn down through the engine's destroy queue before
 * the Scene holding them is freed.
 */
#include "engine/Scene.h"

#include <stdexcept>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : _objects)
        if (!o->transform().parent()) roots.push_back(o.get());
    return roots;
}

// Walks the subtree with an explicit stack, moving one owning pointer at a time. Children are
// pushed before the scene check, so those under an object already in `to` are still visited. Moved
// objects are appended in visiting order.
void Scene::MoveSubtree(GameObject* root, Scene* to) {
    std::vector<GameObject*> pending{root};
    while (!pending.empty()) {
        GameObject* go = pending.back();
        pending.pop_back();
        for (Transform* c : go->transform().children()) pending.push_back(c->gameObject());
        Scene* from = go->_scene;
        if (from == to) continue;
        auto& objs = from->_objects;
        for (auto it = objs.begin(); it != objs.end(); ++it) {
            if (it->get() == go) {
                to->_objects.push_back(std::move(*it));
                objs.erase(it);
                break;
            }
        }
        go->_scene = to;
    }
}

SceneManager::SceneManager(Engine& engine) : _engine(engine), _dontDestroy(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

Scene* SceneManager::DefaultScene() {
    if (_active) return _active;
    _scenes.push_back(std::make_unique<Scene>("untitled"));
    _active = _scenes.back().get();
    return _active;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : _scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

void SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || scene == _active) return;
    Scene* old = _active;
    _active = scene;
    activeSceneChanged(old, scene);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // Checked here so that an unknown name throws at the caller, not later when the queue is
    // applied.
    if (!HasScene(name)) throw std::invalid_argument("Scene '" + name + "' is not registered");
    if (_engine.inFrame()) _pending.push_back({name, mode});
    else DoLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name)) throw std::invalid_argument("Scene '" + name + "' is not registered");
    auto op = std::make_shared<AsyncOperation>();
    op->_scene = name;
    op->_additive = mode == LoadSceneMode::Additive;
    _background.push_back(op);
    return op;
}

void SceneManager::UnloadScene(const std::string& name) {
    Scene* s = GetSceneByName(name);
    if (!s) return;
    DoUnload(s);
}

bool SceneManager::HasWork() const {
    if (!_pending.empty()) return true;
    // An operation held at 0.9 without permission does not count as work; setting
    // allowSceneActivation makes it count again.
    for (const auto& op : _background)
        if (op->_progress < 0.9f || op->allowSceneActivation) return true;
    return false;
}

void SceneManager::AdvanceBackgroundLoads() {
    // The loading itself is instant here; progress stands in for it and holds
    // at 0.9 until the switch is permitted.
    for (auto& op : _background) {
        // Nine calls take progress from 0 to 0.9, and the min makes it land exactly on the value
        // tested below. A permitted load is therefore built in that ninth call.
        if (op->_progress < 0.9f) op->_progress = std::min(0.9f, op->_progress + 0.1f);
    }
    std::vector<std::shared_ptr<AsyncOperation>> keep;
    for (auto& op : _background) {
        if (op->_progress >= 0.9f && op->allowSceneActivation) {
            DoLoad(op->_scene, op->_additive ? LoadSceneMode::Additive : LoadSceneMode::Single);
            op->_progress = 1.0f;
            op->_done = true;
        } else {
            keep.push_back(op);
        }
    }
    _background = std::move(keep);
}

void SceneManager::ApplyPendingLoads() {
    // Taken out first, so a load queued by a builder during the loop waits for the next call
    // instead of growing the vector being walked.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& p : pending) DoLoad(p.name, p.mode);
}

void SceneManager::DoUnload(Scene* scene) {
    for (GameObject* root : scene->GetRootGameObjects()) _engine.QueueDestroy(root);
    _engine.FlushDestroyed();
    scene->_loaded = false;
    for (auto it = _scenes.begin(); it != _scenes.end(); ++it) {
        if (it->get() == scene) {
            bool wasActive = scene == _active;
            // Keeps the Scene alive past the erase, because the signal below passes it as the
            // previous active scene. Unloading the last scene leaves _active null and raises
            // nothing.
            std::unique_ptr<Scene> dying = std::move(*it);
            _scenes.erase(it);
            if (wasActive) {
                _active = _scenes.empty() ? nullptr : _scenes.front().get();
                if (_active) activeSceneChanged(dying.get(), _active);
            }
            break;
        }
    }
}

void SceneManager::DoLoad(const std::string& name, LoadSceneMode mode) {
    Scene* old = _active;
    std::string oldName = old ? old->name() : std::string();
    if (mode == LoadSceneMode::Single) {
        // The DontDestroyOnLoad scene is not in _scenes, so its objects survive a single load.
        for (auto& s : _scenes)
            for (GameObject* root : s->GetRootGameObjects()) _engine.QueueDestroy(root);
        _engine.FlushDestroyed();
        _scenes.clear();
        _active = nullptr;
    }
    _scenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = _scenes.back().get();
    Scene* previousActive = _active;
    _active = scene;  // objects the builder creates go here
    _engine.BeginBuild();
    try {
        _builders.at(name)(*scene);
    } catch (...) {
        _engine.EndBuild();
        throw;
    }
    _engine.EndBuild();
    // Adding B beside an active A makes B active only during its build; A is then restored with no
    // signal. With nothing active before, B stays active and is reported.
    if (mode == LoadSceneMode::Additive && previousActive) {
        _active = previousActive;
        return;
    }
    // The old scene object is gone in single mode; report by the new one.
    activeSceneChanged(mode == LoadSceneMode::Single ? nullptr : previousActive, scene);
}

}  // namespace engine
