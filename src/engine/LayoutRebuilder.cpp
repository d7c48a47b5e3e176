#include "engine/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {
// Holds plain pointers, so a controller must be unregistered before it is destroyed.
std::vector<LayoutController*>& Registered() {
    static std::vector<LayoutController*> list;
    return list;
}

int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}
}  // namespace

void LayoutRebuilder::Register(LayoutController* c) { Registered().push_back(c); }

void LayoutRebuilder::Unregister(LayoutController* c) { std::erase(Registered(), c); }

void LayoutRebuilder::RebuildAll() { Rebuild(nullptr); }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(&root); }

void LayoutRebuilder::Rebuild(const RectTransform* root) {
    struct Item {
        int depth;
        LayoutController* c;
    };
    std::vector<Item> items;
    for (LayoutController* c : Registered()) {
        if (!c->isActiveAndEnabled()) continue;
        if (root && !c->transform().IsChildOf(&root->transform())) continue;
        items.push_back({Depth(c->transform()), c});
    }
    if (items.empty()) return;
    // Sizes run no outside code, so nothing goes away during the pass.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    // Deepest first, so sizes set further down are settled before an ancestor measures them. Equal
    // depths keep their registration order.
    for (const Item& it : items) it.c->SetOwnSize();
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    // Parents first: a nested group then arranges its children inside the size its parent has just
    // given it.
    for (const Item& it : items) it.c->ArrangeChildren();
}

Vec2 LayoutRebuilder::PreferredSize(const RectTransform& element) {
    GameObject* go = element.gameObject();
    Vec2 size = element.size();
    if (auto* group = go->GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) size = group->PreferredSize();
    else if (auto* text = go->GetComponent<Text>(); text && text->isActiveAndEnabled()) size = text->PreferredSize();
    if (auto* e = go->GetComponent<LayoutElement>(); e && e->enabled()) {
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
        if (e->minWidth >= 0) size.x = std::max(size.x, e->minWidth);
        if (e->minHeight >= 0) size.y = std::max(size.y, e->minHeight);
    }
    return size;
}

}  // namespace engine
