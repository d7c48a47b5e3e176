#include "app/tools/ToolScreen.h"

#include "app/tools/ToolArt.h"
#include "app/tools/ToolLooks.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "platform/Palette.h"
#include "platform/PlayerPrefs.h"
#include "screens/UiBuild.h"

namespace app {

namespace palette = platform::palette;

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

namespace {

constexpr const char* PackKey = "Generator.pack";
constexpr const char* LevelKey = "Generator.level";

using ui::Node;
using ui::Rt;
using ui::TapPicture;

engine::Text* Label(GameObject* go, const std::string& text, float size, bool bold, Color color,
                    engine::TextAlign align = engine::TextAlign::MiddleCenter) {
    engine::Text* t = ui::Label(go, size, bold, color, align);
    t->text = text;
    return t;
}

// A picture that also covers its shadow margin, behind the object's content.
engine::Image* Backing(GameObject* go, engine::SpritePtr sprite) {
    GameObject* bg = Node(go, "Background");
    float m = ToolArt::CardMargin;
    Rt(bg)->Stretch(-m, -m, -m, -m);
    auto* img = ui::Picture(bg, std::move(sprite), true);
    bg->transform().SetAsFirstSibling();
    return img;
}

engine::InputField* Field(GameObject* parent, const std::string& name, const std::string& placeholder, float x,
                          float width, engine::InputField::ContentType type, int limit) {
    const ToolArt& art = ToolArt::Get();
    GameObject* go = Node(parent, name);
    Rt(go)->Place({0, 0.5f}, {x, 0}, {width, 132});
    auto* face = Backing(go, art.field);
    // The whole field takes the tap.
    go->AddComponent<engine::Image>()->color = Color::Clear();
    GameObject* text = Node(go, "Text");
    Rt(text)->Stretch(32, 0, 32, 0);
    auto* t = Label(text, "", 52, true, palette::Cocoa);
    t->bestFit = false;
    GameObject* hint = Node(go, "Placeholder");
    Rt(hint)->Stretch(32, 0, 32, 0);
    auto* p = Label(hint, placeholder, 40, false, palette::Cocoa.WithAlpha(0.55f));
    GameObject* caret = Node(text, "Caret");
    Rt(caret)->sizeDelta = {5, 60};
    auto* bar = caret->AddComponent<engine::Image>();
    bar->color = palette::Raspberry;
    bar->raycastTarget = false;
    bar->SetEnabled(false);
    auto* field = go->AddComponent<engine::InputField>();
    field->textComponent = t;
    field->placeholder = p;
    field->caret = bar;
    field->contentType = type;
    field->characterLimit = limit;
    auto* look = go->AddComponent<ToolFieldLook>();
    look->input = field;
    look->face = face;
    look->idle = art.field;
    look->focused = art.fieldFocus;
    return field;
}

void Caption(GameObject* parent, const std::string& text, float x, float width) {
    GameObject* go = Node(parent, text + "Caption");
    Rt(go)->Place({0, 0.5f}, {x, 0}, {width, 80});
    Label(go, text, 44, true, palette::Cocoa, engine::TextAlign::MiddleRight);
}

}  // namespace

void RememberLevel(const std::string& pack, const std::string& level) {
    platform::PlayerPrefs::SetString(PackKey, pack);
    platform::PlayerPrefs::SetString(LevelKey, level);
}

ToolScreen BuildToolScreen(const std::string& title, const std::vector<ToolButtonSpec>& buttons) {
    const ToolArt& art = ToolArt::Get();
    ToolScreen screen;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    screen.canvas = canvas;

    GameObject* titleGo = Node(canvas, "Title");
    Rt(titleGo)->Place({0.5f, 1}, {0, -48}, {960, 100});
    screen.title = Label(titleGo, title, 76, true, tool_tone::Title);

    GameObject* hintGo = Node(canvas, "Hint");
    Rt(hintGo)->Place({0.5f, 1}, {0, -152}, {960, 64});
    screen.hint = Label(hintGo, "", 40, false, palette::Cocoa);

    // Pack and level, on a card of their own.
    GameObject* card = Node(canvas, "SaveAs");
    Rt(card)->Place({0.5f, 1}, {0, -236}, {960, 180});
    Backing(card, art.card);
    Caption(card, "Pack", 24, 140);
    screen.pack = Field(card, "Pack", "e.g. 1", 188, 300, engine::InputField::ContentType::Standard, 16);
    Caption(card, "Level", 500, 160);
    // Room for a fourth digit, so a number too big is refused as typed rather than cut.
    screen.level = Field(card, "Level", "1-999", 684, 252, engine::InputField::ContentType::IntegerNumber, 4);
    screen.pack->SetText(platform::PlayerPrefs::GetString(PackKey, ""));
    screen.level->SetText(platform::PlayerPrefs::GetString(LevelKey, ""));

    // The message card: a badge, a sentence, and where it went in small print; it grows to hold them.
    GameObject* messageGo = Node(canvas, "Message");
    Rt(messageGo)->Place({0.5f, 1}, {0, -440}, {960, 224});
    Backing(messageGo, art.card);
    GameObject* badge = Node(messageGo, "Badge");
    Rt(badge)->Place({0, 1}, {28, -28}, {100, 100});
    auto* badgeImage = TapPicture(badge, art.saved, false);
    badgeImage->raycastTarget = false;
    GameObject* text = Node(messageGo, "Text");
    Rt(text)->Place({0, 1}, {150, -16}, {784, 104});
    auto* t = Label(text, "", 40, true, palette::Cocoa, engine::TextAlign::MiddleLeft);
    t->wrap = true;
    GameObject* detail = Node(messageGo, "Detail");
    Rt(detail)->Place({0, 1}, {150, -130}, {784, 84});  // under the sentence, as tall as its lines (ToolMessage)
    auto* d = Label(detail, "", 32, false, palette::Cocoa, engine::TextAlign::UpperLeft);
    d->wrap = true;
    auto* message = messageGo->AddComponent<ToolMessage>();
    message->card = messageGo;
    message->badge = badgeImage;
    message->text = t;
    message->detail = d;
    messageGo->SetActive(false);
    screen.message = message;

    // The buttons, evenly across the bottom.
    const float gap = 24;
    const float width = (960 - gap * static_cast<float>(buttons.size() - 1)) / static_cast<float>(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ToolButtonSpec& spec = buttons[i];
        GameObject* go = Node(canvas, spec.name);
        float x = -480 + width / 2 + static_cast<float>(i) * (width + gap);
        Rt(go)->Place({0.5f, 0}, {x, 72}, {width, 164});
        auto* face = Backing(go, spec.primary ? art.primary : art.secondary);
        // The button's own graphic takes the tap; the backing shows it.
        go->AddComponent<engine::Image>()->color = Color::Clear();
        auto* button = go->AddComponent<engine::Button>();
        button->targetGraphic = face;
        button->tintWhenNotInteractable = false;
        GameObject* labelGo = Node(go, "Label");
        Rt(labelGo)->Stretch(16, 8, 16, 8);
        auto* label = Label(labelGo, spec.label, 50, true, spec.primary ? Color::White() : tool_tone::Title);
        auto* look = go->AddComponent<ToolButtonLook>();
        look->button = button;
        look->face = face;
        look->label = label;
        look->primary = spec.primary;
        look->primaryFace = art.primary;
        look->secondaryFace = art.secondary;
        look->unusable = art.disabled;
        look->primaryLabel = Color::White();
        look->secondaryLabel = tool_tone::Title;
        look->unusableLabel = palette::Cocoa.WithAlpha(0.4f);
        screen.buttons.emplace_back(button);
        screen.looks.emplace_back(look);
    }
    return screen;
}

}  // namespace app
