#include "screens/UiBuild.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "platform/LocalizedText.h"
#include "screens/LazySprite.h"

namespace app::ui {

using engine::GameObject;

GameObject* Node(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>();
    return go;
}

engine::RectTransform* Rt(GameObject* go) { return go->GetComponent<engine::RectTransform>(); }

GameObject* Fixed(GameObject* parent, const std::string& name, engine::Vec2 size) {
    GameObject* go = Node(parent, name);
    Rt(go)->sizeDelta = size;
    return go;
}

GameObject* Placed(GameObject* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    GameObject* go = Node(parent, name);
    Rt(go)->Place(anchor, position, size);
    return go;
}

GameObject* Centred(GameObject* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size) {
    return Placed(parent, name, {0.5f, 0.5f}, at, size);
}

GameObject* Fill(GameObject* parent, const std::string& name) {
    GameObject* go = Node(parent, name);
    Rt(go)->Stretch();
    return go;
}

engine::Image* TapPicture(GameObject* go, engine::SpritePtr sprite, bool sliced, engine::Color color) {
    auto* img = go->AddComponent<engine::Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    if (sliced) {
        img->type = engine::Image::Type::Sliced;
        img->pixelsPerUnitMultiplier = 0.5f;  // the art is drawn at twice the size
    }
    return img;
}

engine::Image* Picture(GameObject* go, engine::SpritePtr sprite, bool sliced, engine::Color color) {
    engine::Image* img = TapPicture(go, std::move(sprite), sliced, color);
    img->raycastTarget = false;
    return img;
}

engine::Image* LazyPicture(GameObject* go, std::function<engine::SpritePtr()> paint) {
    engine::Image* img = Picture(go, nullptr);
    img->preserveAspect = true;
    auto* lazy = go->AddComponent<LazySprite>();
    lazy->image = img;
    lazy->paint = std::move(paint);
    return img;
}

engine::Image* Background(GameObject* node, engine::SpritePtr sprite, float margin, engine::Color color, const std::string& name) {
    GameObject* bg = Node(node, name);
    Rt(bg)->Stretch(-margin, -margin, -margin, -margin);
    bg->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    engine::Image* img = Picture(bg, std::move(sprite), true, color);
    bg->transform().SetAsFirstSibling();
    return img;
}

engine::Image* LazyBackground(GameObject* node, std::function<engine::SpritePtr()> paint, float margin) {
    engine::Image* image = Background(node, nullptr, margin);
    auto* lazy = image->gameObject()->AddComponent<LazySprite>();
    lazy->image = image;
    lazy->paint = std::move(paint);
    return image;
}

engine::Text* Label(GameObject* go, float size, bool bold, engine::Color color, engine::TextAlign align) {
    auto* t = go->AddComponent<engine::Text>();
    t->fontSize = size;
    t->bold = bold;
    t->color = color;
    t->alignment = align;
    t->bestFit = true;
    t->minSize = 32;
    return t;
}

platform::LocalizedText* Localized(GameObject* go, const std::string& key) {
    auto* l = go->AddComponent<platform::LocalizedText>();
    l->SetKey(key);
    return l;
}

engine::Text* Words(GameObject* go, const std::string& key, float size, bool bold, engine::Color color, engine::TextAlign align) {
    engine::Text* t = Label(go, size, bold, color, align);
    Localized(go, key);
    return t;
}

engine::Image* Icon(GameObject* parent, const std::string& name, engine::SpritePtr sprite, engine::Vec2 at, float size) {
    engine::Image* image = Picture(Centred(parent, name, at, {size, size}), std::move(sprite));
    image->preserveAspect = true;
    return image;
}

}  // namespace app::ui
