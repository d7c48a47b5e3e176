/*
 * Forwards to the shared `ui` helpers under a small set of calls. One group makes a child object
 * with its rectangle, the other puts a picture or text on an object that exists, and each returns
 * the new part so the caller can go on setting it.
 */
#include "app/FlowUi.h"

#include "app/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace app::flowui {

engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                        engine::Vec2 size) {
    return ui::Placed(parent, name, anchor, position, size);
}

engine::GameObject* Fill(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = ui::Node(parent, name);
    ui::Rt(go)->Stretch();
    return go;
}

engine::RectTransform* Rect(engine::GameObject* go) { return ui::Rt(go); }

engine::Image* Picture(engine::GameObject* go, engine::SpritePtr sprite, bool sliced, engine::Color color) {
    // Uses the tap variant, while Icon uses the plain one; swapping them changes which pictures
    // take taps.
    return ui::TapPicture(go, std::move(sprite), sliced, color);
}

engine::Text* Label(engine::GameObject* go, float size, bool bold, engine::Color color, engine::TextAlign align) {
    return ui::Label(go, size, bold, color, align);
}

platform::LocalizedText* Localized(engine::GameObject* go, const std::string& key) { return ui::Localized(go, key); }

engine::Image* Icon(engine::GameObject* parent, const char* name, engine::SpritePtr sprite, engine::Vec2 at, float size) {
    engine::GameObject* go = Box(parent, name, {0.5f, 0.5f}, at, {size, size});
    engine::Image* image = ui::Picture(go, std::move(sprite));
    // A 200 by 100 sprite at size 50 is drawn 50 by 25, not squashed into the square.
    image->preserveAspect = true;
    return image;
}

}  // namespace app::flowui
