#include "app/script/ShownPaths.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace app {

std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name();
    for (const engine::Transform* p = go->transform().parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
    return path;
}

bool EndsWithPath(const std::string& path, const std::string& tail) {
    if (path == tail) return true;
    return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
           path[path.size() - tail.size() - 1] == '/';
}

bool Visible(const engine::Graphic& g) {
    if (!g.isActiveAndEnabled() || g.color.a <= 0.01f) return false;
    for (const engine::Transform* t = &g.transform(); t; t = t->parent())
        if (auto* group = t->gameObject()->GetComponent<engine::CanvasGroup>(); group && group->alpha <= 0.01f) return false;
    return true;
}

}  // namespace app
