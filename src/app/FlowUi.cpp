#include "app/FlowUi.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "platform/LocalizedText.h"

namespace app::flowui {

engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                        engine::Vec2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>()->Place(anchor, position, size);
    return go;
}

engine::GameObject* Fill(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>()->Stretch();
    return go;
}

engine::RectTransform* Rect(engine::GameObject* go) { return go->GetComponent<engine::RectTransform>(); }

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

platform::LocalizedText* Localized(engine::GameObject* go, const std::string& key) {
    auto* l = go->AddComponent<platform::LocalizedText>();
    l->SetKey(key);
    return l;
}

}  // namespace app::flowui
