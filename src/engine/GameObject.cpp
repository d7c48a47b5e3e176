/*
 * Creates game objects, attaches components, switches objects on and off and queues them for
 * destruction. The scene owns each object and the object owns its components, while parent and
 * child links are plain pointers. The stored hierarchy flag has to match the object's own flag
 * combined with its parent's, so creation derives it and SetActive pushes changes down the
 * subtree. Callbacks run in the middle of this work and may change the same state, so flags are
 * read again after them.
 */
#include "engine/GameObject.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    // A child belongs to its parent's scene, whichever scene is the default one.
    Scene* scene = parent ? parent->gameObject()->_scene : engine.scenes().DefaultScene();
    // The constructor is private, so std::make_unique could not call it.
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->_scene = scene;
    scene->_objects.push_back(std::move(owned));
    if (parent) {
        go->_transform._parent = parent;
        parent->_children.push_back(&go->_transform);
        // A new object's own flag is set, so its hierarchy state is simply that of the parent.
        go->_activeInHierarchy = parent->gameObject()->_activeInHierarchy;
    }
    return go;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Engine::CallbackScope scope;
    Component* c = component.get();
    // The owner is set before registration and OnAttached, so both can already reach it.
    c->_gameObject = this;
    _components.push_back(std::move(component));
    Engine& engine = Engine::Current();
    engine.Register(c);
    c->OnAttached();
    // While a build is under way, waking is put off through the queue and must not happen here as
    // well.
    if (engine._buildDepth > 0) {
        engine.QueueAwake(c);
        return;
    }
    if (_activeInHierarchy && !_destroyQueued) {
        c->RunAwake();
        // Awake code may have disabled the component, queued it for destruction or deactivated the
        // object, so everything is tested again.
        if (c->_enabled && !c->_destroyQueued && _activeInHierarchy) c->RunEnable();
    }
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    _activeSelf = value;
    Transform* p = _transform._parent;
    bool parentActive = !p || p->gameObject()->_activeInHierarchy;
    // Below an inactive parent only the own flag changes. It takes effect when the parent is
    // activated and CollectActivation reads it.
    if (!parentActive) return;
    PropagateActivation(this, value);
}

namespace {
void CollectActivation(GameObject* go, bool activating, std::vector<GameObject*>& out) {
    // Activation reaches only children whose own flag is set; deactivation
    // reaches the ones that were active in the hierarchy.
    out.push_back(go);
    for (Transform* child : go->transform().children()) {
        GameObject* c = child->gameObject();
        if (activating ? c->activeSelf() : c->activeInHierarchy()) CollectActivation(c, activating, out);
    }
}
}  // namespace

void GameObject::PropagateActivation(GameObject* root, bool nowActive) {
    Engine::CallbackScope scope;
    std::vector<GameObject*> subtree;
    CollectActivation(root, nowActive, subtree);
    std::vector<Handle<GameObject>> handles(subtree.begin(), subtree.end());
    // The whole subtree is switched before the first callback, so no callback sees it half
    // changed.
    for (auto& h : handles) h->_activeInHierarchy = nowActive;
    for (auto& h : handles) {
        GameObject* go = h.get();
        if (!go || go->_activeInHierarchy != nowActive) continue;  // changed by a callback meanwhile
        std::vector<Handle<Component>> comps;
        // Callbacks may add or remove components, so the loop runs over a copied list of handles
        // instead of the live vector.
        for (auto& c : go->_components) comps.emplace_back(c.get());
        for (auto& hc : comps) {
            Component* c = hc.get();
            if (!c || c->_awaitingBuild) continue;
            if (nowActive) {
                // An object on its way out (taken off its parent as it goes) is not woken or enabled again.
                if (!go->_activeInHierarchy || go->_destroyQueued) break;
                if (!c->_awoken) c->RunAwake();
                if (c->_enabled && !c->_enableCalled && go->_activeInHierarchy && !c->_destroyQueued) c->RunEnable();
            } else {
                if (c->_enableCalled) c->RunDisable();
                // Routines are stopped even on a component that was not enabled.
                c->StopAllRoutines();
            }
        }
    }
}

void Destroy(GameObject* object) {
    if (!object) return;
    Engine& e = Engine::Current();
    e.QueueDestroy(object);
    // Outside a frame, a callback and a build, the queue is flushed at once, so the pointer must
    // not be used after this call.
    if (!e.inFrame() && e._callbackDepth == 0 && e._buildDepth == 0) e.FlushDestroyed();
}

void Destroy(Component* component) {
    if (!component) return;
    Engine& e = Engine::Current();
    e.QueueDestroy(component);
    if (!e.inFrame() && e._callbackDepth == 0 && e._buildDepth == 0) e.FlushDestroyed();
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Engine& e = Engine::Current();
    // The whole tree moves: passing a child also keeps its root and all its siblings.
    GameObject* root = object;
    while (root->transform().parent()) root = root->transform().parent()->gameObject();
    Scene::MoveSubtree(root, e.scenes().dontDestroyScene());
}

}  // namespace engine
