#pragma once
// What the game screen's builders make again and again: an object with a
// rectangle at a place, a picture, a label, a localized label.
#include <string>

#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Render.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
namespace platform {
class LocalizedText;
}

namespace app::flowui {

// A child with a rectangle of `size` whose anchor and pivot are `anchor`, at `position` from it.
engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                        engine::Vec2 size);
// A child that fills its parent.
engine::GameObject* Fill(engine::GameObject* parent, const std::string& name);
engine::RectTransform* Rect(engine::GameObject* go);
// Sliced pictures are drawn at twice their size: their borders count half.
engine::Image* Picture(engine::GameObject* go, engine::SpritePtr sprite, bool sliced = false,
                       engine::Color color = engine::Color::White());
engine::Text* Label(engine::GameObject* go, float size, bool bold, engine::Color color,
                    engine::TextAlign align = engine::TextAlign::MiddleCenter);
platform::LocalizedText* Localized(engine::GameObject* go, const std::string& key);
// A square picture of `size` centred `at` from its parent's middle, kept in proportion, taking no taps.
engine::Image* Icon(engine::GameObject* parent, const char* name, engine::SpritePtr sprite, engine::Vec2 at, float size);

}  // namespace app::flowui
