#include "engine/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

void Canvas::OnAttached() {
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

std::vector<Canvas*>& Canvas::Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

void Canvas::OnEnable() { Enabled().push_back(this); }

void Canvas::OnDisable() {
    auto& v = Enabled();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

std::vector<Canvas*> Canvas::RootsInDrawingOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Enabled()) {
        if (!c->isActiveAndEnabled()) continue;
        engine::Transform* p = c->gameObject()->transform().parent();
        if (p && p->gameObject()->GetComponentInParent<Canvas>()) continue;  // drawn with its root
        roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

float Canvas::scaleFactor() const {
    Engine& e = Engine::Current();
    return std::min(static_cast<float>(e.screenWidth()) / referenceResolution.x,
                    static_cast<float>(e.screenHeight()) / referenceResolution.y);
}

Vec2 Canvas::size() const {
    Engine& e = Engine::Current();
    float s = scaleFactor();
    return {static_cast<float>(e.screenWidth()) / s, static_cast<float>(e.screenHeight()) / s};
}

}  // namespace engine
