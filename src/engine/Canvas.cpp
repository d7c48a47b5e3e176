/*
 * Keeps a shared list of enabled canvases and works out from it, on each call, which trees are
 * drawn and in what order. Parent links are walked every time rather than cached, so a new parent
 * or sortingOrder counts from the next query. Scale and size come from the root's reference
 * resolution and the current screen.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {
// Starts at the parent object, since a search from the canvas's own object would find the canvas
// itself.
const Canvas* ParentCanvas(const Canvas* c) {
    engine::Transform* p = c->gameObject()->transform().parent();
    return p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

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

bool Canvas::isRoot() const { return ParentCanvas(this) == nullptr; }

const Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (const Canvas* up = ParentCanvas(c)) c = up;
    return c;
}

std::vector<Canvas*> Canvas::RootsInDrawingOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : Enabled())
        if (c->isActiveAndEnabled() && c->isRoot()) roots.push_back(c);
    // The stable sort keeps enable order among equal sorting orders.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

std::vector<Canvas*> Canvas::LayersInDrawingOrder() {
    std::vector<Canvas*> roots = RootsInDrawingOrder();
    struct Entry {
        Canvas* canvas;
        std::size_t root;   // position of its root among the roots
        std::size_t order;  // enable order among the nested ones
    };
    std::vector<Entry> layers;
    for (std::size_t i = 0; i < roots.size(); ++i) layers.push_back({roots[i], i, 0});
    const auto& enabled = Enabled();
    for (std::size_t k = 0; k < enabled.size(); ++k) {
        Canvas* c = enabled[k];
        if (!c->overrideSorting || !c->isActiveAndEnabled() || c->isRoot()) continue;
        auto root = std::find(roots.begin(), roots.end(), c->rootCanvas());
        if (root == roots.end()) continue;  // its root is not drawn
        // The order is k + 1 because roots hold 0: on a tie in sortingOrder and root, the root
        // comes first and its nested layers follow in enable order.
        layers.push_back({c, static_cast<std::size_t>(root - roots.begin()), k + 1});
    }
    std::stable_sort(layers.begin(), layers.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.canvas->sortingOrder, a.root, a.order) < std::tie(b.canvas->sortingOrder, b.root, b.order);
    });
    std::vector<Canvas*> out;
    out.reserve(layers.size());
    for (const auto& e : layers) out.push_back(e.canvas);
    return out;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    Engine& e = Engine::Current();
    // The smaller ratio makes the whole reference area fit. A 1080 x 2400 screen against 1080 x
    // 1920 gives min(1, 1.25) = 1, so size() is 1080 x 2400 and the spare space is extra height.
    return std::min(static_cast<float>(e.screenWidth()) / root->referenceResolution.x,
                    static_cast<float>(e.screenHeight()) / root->referenceResolution.y);
}

Vec2 Canvas::size() const {
    Engine& e = Engine::Current();
    float s = scaleFactor();
    return {static_cast<float>(e.screenWidth()) / s, static_cast<float>(e.screenHeight()) / s};
}

}  // namespace engine
