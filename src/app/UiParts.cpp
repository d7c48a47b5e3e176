#include "app/UiParts.h"

#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "platform/LocalizedText.h"

namespace app::parts {

engine::GameObject* Node(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    return go;
}

engine::RectTransform* Rt(engine::GameObject* go) { return go->GetComponent<engine::RectTransform>(); }

engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject* go = Node(parent, name);
    Rt(go)->Place({0.5f, 0.5f}, at, size);
    return go;
}

engine::Image* Picture(engine::GameObject* go, engine::SpritePtr sprite, bool sliced, engine::Color color) {
    auto* img = go->AddComponent<engine::Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    if (sliced) {
        img->type = engine::Image::Type::Sliced;
        img->pixelsPerUnitMultiplier = 0.5f;
    }
    return img;
}

engine::Image* Backdrop(engine::GameObject* go, engine::SpritePtr sprite, float margin) {
    engine::GameObject* bg = Node(go, "Backdrop");
    Rt(bg)->Stretch(-margin, -margin, -margin, -margin);
    bg->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    bg->transform().SetAsFirstSibling();
    engine::Image* img = Picture(bg, std::move(sprite), true);
    img->raycastTarget = false;
    return img;
}

engine::Text* Label(engine::GameObject* go, float size, bool bold, engine::Color color, engine::TextAlign align) {
    auto* t = go->AddComponent<engine::Text>();
    t->fontSize = size;
    t->bold = bold;
    t->color = color;
    t->alignment = align;
    t->bestFit = true;
    t->minSize = 32;
    return t;
}

engine::Text* Words(engine::GameObject* go, const std::string& key, float size, bool bold, engine::Color color, engine::TextAlign align) {
    engine::Text* t = Label(go, size, bold, color, align);
    go->AddComponent<platform::LocalizedText>()->SetKey(key);
    return t;
}

}  // namespace app::parts
