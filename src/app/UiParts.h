#pragma once
// Small builders the menu and the pack and level lists share: a user-
// interface object, a picture, a label, a localized label.
#include <string>

#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Render.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace app::parts {

// A child with a layout rectangle (centred, 100 x 100 until placed).
engine::GameObject* Node(engine::GameObject* parent, const std::string& name);
engine::RectTransform* Rt(engine::GameObject* go);
// A child of that size, centred on the parent's middle, `at` from it.
engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size);

// Pictures drawn at twice their size: sliced ones show their borders at half.
engine::Image* Picture(engine::GameObject* go, engine::SpritePtr sprite, bool sliced = false,
                       engine::Color color = engine::Color::White());
// A sliced picture that reaches `margin` units beyond its rectangle (a card's shadow), behind the rest.
engine::Image* Backdrop(engine::GameObject* go, engine::SpritePtr sprite, float margin);

engine::Text* Label(engine::GameObject* go, float size, bool bold, engine::Color color,
                    engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A label that shows a text key in the current language.
engine::Text* Words(engine::GameObject* go, const std::string& key, float size, bool bold, engine::Color color,
                    engine::TextAlign align = engine::TextAlign::MiddleCenter);

}  // namespace app::parts
