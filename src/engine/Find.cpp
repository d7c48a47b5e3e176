/*
 * Finds game objects by tag, name or path with a linear walk over the loaded scenes, then the
 * scene that survives loading. The lookups share one walker that passes on just those objects that
 * are active in the hierarchy and not queued for destruction, so they test only tag or name.
 */
#include "engine/Find.h"

namespace engine {

namespace {
template <typename F>
void ForEachActive(F f) {
    Engine& e = Engine::Current();
    auto visit = [&](Scene* s) {
        if (!s) return;
        for (const auto& o : s->objects())
            if (o->activeInHierarchy() && !o->destroyQueued()) f(o.get());
    };
    for (const auto& s : e.scenes().scenes()) visit(s.get());
    visit(e.scenes().dontDestroyScene());
}
}  // namespace

GameObject* FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    ForEachActive([&](GameObject* go) {
        // The walk cannot be cut short, so later matches are ignored and the first one wins.
        if (!found && go->CompareTag(tag)) found = go;
    });
    return found;
}

std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    ForEachActive([&](GameObject* go) {
        if (go->CompareTag(tag)) out.push_back(go);
    });
    return out;
}

GameObject* FindObject(const std::string& nameOrPath) {
    auto slash = nameOrPath.find('/');
    // Without a slash, find gives npos and head becomes the whole string.
    std::string head = nameOrPath.substr(0, slash);
    GameObject* found = nullptr;
    ForEachActive([&](GameObject* go) {
        if (found || go->name() != head) return;
        if (slash == std::string::npos) {
            found = go;
        } else if (!go->transform().parent()) {
            // For "a/b/c", head "a" must match a parentless object and "b/c" is looked up below
            // it. If that fails, found stays null and the next root named "a" gets its turn.
            if (Transform* t = go->transform().Find(nameOrPath.substr(slash + 1)))
                if (t->gameObject()->activeInHierarchy()) found = t->gameObject();
        }
    });
    return found;
}

}  // namespace engine
