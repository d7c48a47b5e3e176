/*
 * Passes calls on to app::ui under the names the menu and the lists use, adding only a few fixed
 * choices such as the centre anchor in Box. Behaviour is changed in ui, not here.
 */
#include "app/UiParts.h"

#include "app/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace app::parts {

engine::GameObject* Node(engine::GameObject* parent, const std::string& name) { return ui::Node(parent, name); }

engine::RectTransform* Rt(engine::GameObject* go) { return ui::Rt(go); }

engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size) {
    return ui::Placed(parent, name, {0.5f, 0.5f}, at, size);
}

// Goes to ui::TapPicture, so this Picture does take taps, unlike ui::Picture of the same name.
engine::Image* Picture(engine::GameObject* go, engine::SpritePtr sprite, bool sliced, engine::Color color) {
    return ui::TapPicture(go, std::move(sprite), sliced, color);
}

// The object is named "Backdrop", where ui::Background would call it "Background"; lookups by name
// depend on that.
engine::Image* Backdrop(engine::GameObject* go, engine::SpritePtr sprite, float margin) {
    return ui::Background(go, std::move(sprite), margin, engine::Color::White(), "Backdrop");
}

engine::Text* Label(engine::GameObject* go, float size, bool bold, engine::Color color, engine::TextAlign align) {
    return ui::Label(go, size, bold, color, align);
}

engine::Text* Words(engine::GameObject* go, const std::string& key, float size, bool bold, engine::Color color, engine::TextAlign align) {
    engine::Text* t = ui::Label(go, size, bold, color, align);
    ui::Localized(go, key);
    return t;
}

}  // namespace app::parts
