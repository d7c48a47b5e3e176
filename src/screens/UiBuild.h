#pragma once
// Small pieces the window builders put together: interface nodes with a
// rectangle, pictures, labels in the look's type sizes, localized captions.
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Render.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace platform {
class LocalizedText;
}

namespace app::ui {

engine::GameObject* Node(engine::GameObject* parent, const std::string& name);
engine::RectTransform* Rt(engine::GameObject* go);
// A node of a fixed size (what a layout group places).
engine::GameObject* Fixed(engine::GameObject* parent, const std::string& name, engine::Vec2 size);
// A node anchored (and pivoted) at `anchor` of its parent, `position` away from it.
engine::GameObject* Placed(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size);

// A node of `size` centred on its parent's middle, `at` from it.
engine::GameObject* Centred(engine::GameObject* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size);
// A node that fills its parent.
engine::GameObject* Fill(engine::GameObject* parent, const std::string& name);
// A picture that takes no taps; nine-sliced ones are the art at twice the size.
engine::Image* Picture(engine::GameObject* go, engine::SpritePtr sprite, bool sliced = false,
                       engine::Color color = engine::Color::White());
// The same picture taking taps: a button's face, a dim that stops every touch.
engine::Image* TapPicture(engine::GameObject* go, engine::SpritePtr sprite, bool sliced = false,
                          engine::Color color = engine::Color::White());
// A picture painted the first time its object shows, so a start paints nothing for a closed window.
engine::Image* LazyPicture(engine::GameObject* go, std::function<engine::SpritePtr()> paint);
// A nine-sliced background behind the node's own content, `margin` beyond its edges (the shadow's room).
engine::Image* Background(engine::GameObject* node, engine::SpritePtr sprite, float margin, engine::Color color = engine::Color::White(),
                          const std::string& name = "Background");

// The same, painted the first time it shows.
engine::Image* LazyBackground(engine::GameObject* node, std::function<engine::SpritePtr()> paint, float margin);

// Best fit down to the small-print size.
engine::Text* Label(engine::GameObject* go, float size, bool bold, engine::Color color,
                    engine::TextAlign align = engine::TextAlign::MiddleCenter);
platform::LocalizedText* Localized(engine::GameObject* go, const std::string& key);
// A label that shows a text key in the current language.
engine::Text* Words(engine::GameObject* go, const std::string& key, float size, bool bold, engine::Color color,
                    engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A square picture of `size` centred `at` from its parent's middle, kept in proportion, taking no taps.
engine::Image* Icon(engine::GameObject* parent, const std::string& name, engine::SpritePtr sprite, engine::Vec2 at, float size);

}  // namespace app::ui
