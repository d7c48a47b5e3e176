#pragma once
// Scenes hold objects. They are registered by name with a builder (what a scene
// file does in an editor-based engine: it creates the objects and sets their
// fields) and loaded as the single active scene, added beside the others, or in
// the background with activation held back until permitted.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Signal.h"

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    bool isLoaded() const { return _loaded; }
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }

private:
    friend class Engine;
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend void DontDestroyOnLoad(GameObject*);
    // Hands `root` and everything under it over to `to`.
    static void MoveSubtree(GameObject* root, Scene* to);
    std::string _name;
    bool _loaded = true;
    std::vector<std::unique_ptr<GameObject>> _objects;  // every object of the scene, in creation order
};

// A background load. progress rises to 0.9 and stays there until
// allowSceneActivation is set; the scene is then built and activated at the end
// of a frame, and isDone becomes true.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string _scene;
    bool _additive = false;
    float _progress = 0;
    bool _done = false;
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    ~SceneManager();

    void RegisterScene(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const { return _builders.count(name) > 0; }

    // Immediate when called outside a frame; at the end of the frame inside one.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(const std::string& name);

    Scene* GetActiveScene() const { return _active; }
    void SetActiveScene(Scene* scene);
    Scene* GetSceneByName(const std::string& name) const;
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }
    Scene* dontDestroyScene() const { return _dontDestroy.get(); }

    // (previous active scene, new active scene)
    Signal<Scene*, Scene*> activeSceneChanged;

private:
    friend class Engine;
    friend class GameObject;
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
    };
    explicit SceneManager(class Engine& engine);
    void AdvanceBackgroundLoads();  // once per frame
    bool HasWork() const;           // a load to apply or a background load still rising
    void ApplyPendingLoads();       // end of frame
    void DoLoad(const std::string& name, LoadSceneMode mode);
    void DoUnload(Scene* scene);
    Scene* DefaultScene();

    class Engine& _engine;
    std::map<std::string, Builder> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _dontDestroy;
    Scene* _active = nullptr;
    std::vector<PendingLoad> _pending;
    std::vector<std::shared_ptr<AsyncOperation>> _background;
};

}  // namespace engine
