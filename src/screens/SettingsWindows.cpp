#include "screens/SettingsWindows.h"

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "platform/Localization.h"
#include "platform/LocalizedText.h"
#include "platform/Palette.h"
#include "platform/PictureBook.h"
#include "screens/LanguagePanel.h"
#include "screens/SettingsArt.h"
#include "screens/TextAutoLength.h"
#include "screens/ToggleSwitch.h"
#include "screens/WLanguageSelector.h"
#include "screens/SaveTransfer.h"
#include "screens/WRateOffer.h"
#include "screens/WSettings.h"
#include "screens/WindowArt.h"
#include "screens/WindowLayer.h"

namespace app {

namespace palette = platform::palette;

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using Badge = SettingsArt::Badge;

constexpr float RowWidth = 784;
constexpr float RowHeight = 132;

GameObject* Node(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    go->AddComponent<RectTransform>();
    return go;
}

RectTransform* Rt(GameObject* go) { return go->GetComponent<RectTransform>(); }

GameObject* Placed(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* go = Node(parent, name);
    Rt(go)->Place(anchor, position, size);
    return go;
}

engine::Image* Picture(GameObject* go, engine::SpritePtr sprite, bool sliced = false) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    if (sliced) {
        image->type = engine::Image::Type::Sliced;
        image->pixelsPerUnitMultiplier = 0.5f;
    }
    return image;
}

engine::Text* Words(GameObject* go, const std::string& key, float size, bool bold, Color color,
                    engine::TextAlign align = engine::TextAlign::MiddleLeft) {
    auto* text = go->AddComponent<engine::Text>();
    text->fontSize = size;
    text->bold = bold;
    text->color = color;
    text->alignment = align;
    text->bestFit = true;
    text->minSize = 32;
    if (!key.empty()) go->AddComponent<platform::LocalizedText>()->SetKey(key);
    return text;
}

// A row of the card: the pale line behind it, a clear face that takes the tap.
GameObject* Row(GameObject* card, const std::string& name, float height = RowHeight) {
    GameObject* row = Node(card, name);
    Rt(row)->sizeDelta = {RowWidth, height};
    GameObject* bg = Node(row, "Background");
    const float m = WindowArt::CardMargin;
    Rt(bg)->Stretch(-m, -m, -m, -m);
    bg->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    Picture(bg, WindowArt::Get().line, true)->raycastTarget = false;
    Picture(row, nullptr)->color = Color::Clear();
    return row;
}

engine::Button* Pressable(GameObject* go) {
    auto* button = go->AddComponent<engine::Button>();
    button->pressedScale = 0.97f;
    button->tintWhenNotInteractable = false;
    return button;
}

// A switch row: the badge, the words, and the switch at the right; the whole row is the switch's button.
ToggleSwitch* SwitchRow(GameObject* card, const std::string& name, Badge badge, const std::string& key, WSettings::TogglesType type) {
    SettingsArt& art = SettingsArt::Get();
    GameObject* row = Row(card, name);
    auto* icon = Picture(Placed(row, "Badge", {0, 0.5f}, {20, 0}, {SettingsArt::BadgeSize, SettingsArt::BadgeSize}), art.BadgeOf(badge));
    icon->raycastTarget = false;
    // Sound and music say so at a glance when they are off.
    engine::Image* offIcon = nullptr;
    if (badge == Badge::Sound || badge == Badge::Music) {
        offIcon = Picture(Placed(row, "BadgeOff", {0, 0.5f}, {20, 0}, {SettingsArt::BadgeSize, SettingsArt::BadgeSize}), art.BadgeOff(badge));
        offIcon->raycastTarget = false;
        offIcon->color.a = 0;
    }
    // As on the buttons: smaller first, two lines only then.
    Words(Placed(row, "Label", {0, 0.5f}, {140, 2}, {416, 84}), key, 46, true, palette::Cocoa)->wrap = true;

    const float w = SettingsArt::TrackWidth, h = SettingsArt::TrackHeight;
    GameObject* track = Placed(row, "Switch", {1, 0.5f}, {-24, 0}, {w, h});
    auto* toggle = track->AddComponent<ToggleSwitch>();
    toggle->type = type;
    auto* on = Picture(Placed(track, "On", {0, 0}, {0, 0}, {w, h}), art.TrackOn());
    auto* off = Picture(Placed(track, "Off", {0, 0}, {0, 0}, {w, h}), art.TrackOff());
    on->raycastTarget = off->raycastTarget = false;
    // The word beside the knob, clear of the track's rounded end.
    const float word = w - SettingsArt::KnobSize - 24;
    auto* onWords = Words(Placed(track, "OnLabel", {0, 0.5f}, {14, 2}, {word, 56}), "wsettings_on", 34, true, Color::White(),
                          engine::TextAlign::MiddleCenter);
    auto* offWords = Words(Placed(track, "OffLabel", {1, 0.5f}, {-14, 2}, {word, 56}), "wsettings_off", 34, true, palette::Cocoa,
                           engine::TextAlign::MiddleCenter);
    GameObject* knob = Placed(track, "Knob", {0, 0.5f}, {0, 0}, {SettingsArt::KnobSize, SettingsArt::KnobSize});
    Picture(knob, art.Knob())->raycastTarget = false;
    toggle->toggleIndicator = Rt(knob);
    toggle->onX = w - SettingsArt::KnobSize;
    toggle->offX = 0;
    toggle->onImg = on;
    toggle->offImg = off;
    toggle->onTmp = onWords;
    toggle->offTmp = offWords;
    if (offIcon) {
        toggle->onIcon = icon;
        toggle->offIcon = offIcon;
    }
    toggle->clickZone = Pressable(row);
    return toggle;
}

// A button in the look with a badge at its left and its words beside it.
engine::Button* BadgeButton(GameObject* parent, const std::string& name, const std::string& key, bool primary, Vec2 size,
                            Badge badge, engine::Image** badgeImage = nullptr) {
    engine::Button* button = BuildButton(parent, name, key, primary, size);
    GameObject* go = button->gameObject();
    auto* image = Picture(Placed(go, "Badge", {0, 0.5f}, {12, 4}, {88, 88}), SettingsArt::Get().BadgeOf(badge));
    image->raycastTarget = false;
    if (badgeImage) *badgeImage = image;
    if (engine::Transform* label = go->transform().Find("Label")) {
        // Low enough that two lines fit only once the words have shrunk: a long label
        // first gets smaller, then takes two lines, and never runs out of the button.
        Rt(label->gameObject())->Stretch(100, 30, 14, 22);
        if (auto* text = label->gameObject()->GetComponent<engine::Text>()) {
            text->fontSize = 44;
            text->minSize = 32;
            text->wrap = true;
        }
    }
    return button;
}

// The languages the arrows go round: the tables' own, in the order the game lists its languages.
std::vector<std::string> LanguagesInOrder() {
    const std::vector<std::string>& tables = platform::Localization::Instance().Languages();
    std::vector<std::string> ordered;
    for (int i = 0; i <= static_cast<int>(WSettings::Languages::German); ++i) {
        std::string name = WSettings::ToString(static_cast<WSettings::Languages>(i));
        for (const std::string& t : tables)
            if (t == name) ordered.push_back(name);
    }
    for (const std::string& t : tables) {
        bool listed = false;
        for (const std::string& o : ordered) listed = listed || o == t;
        if (!listed) ordered.push_back(t);
    }
    return ordered;
}

// ---- the settings window ------------------------------------------------------------------

WSettings* BuildSettings(const WindowLayer& layer) {
    SettingsArt& art = SettingsArt::Get();
    WindowFrame frame = BuildWindowFrame(layer, "Settings", "wsettings_title", {880, 0});
    auto* window = frame.root->AddComponent<WSettings>();
    GameObject* card = frame.card;

    window->toggles.emplace_back(SwitchRow(card, "Sound", Badge::Sound, "wsettings_sound", WSettings::TogglesType::Sound));
    window->toggles.emplace_back(SwitchRow(card, "Music", Badge::Music, "wsettings_music", WSettings::TogglesType::Music));
    window->toggles.emplace_back(SwitchRow(card, "Vibration", Badge::Vibration, "wsettings_vibration", WSettings::TogglesType::Haptic));
    window->toggles.emplace_back(SwitchRow(card, "Contrast", Badge::Contrast, "wsettings_contrast", WSettings::TogglesType::HighContrast));

    // The language: the flag between two arrows, and its own name beside it.
    GameObject* language = Row(card, "Language", 156);
    auto arrow = [&](const char* name, bool right) {
        GameObject* go = Placed(language, name, {right ? 1.0f : 0.0f, 0.5f}, {right ? -12.0f : 12.0f, 0},
                                {SettingsArt::ArrowSize, SettingsArt::ArrowSize});
        Picture(go, art.Arrow(right));
        auto* b = go->AddComponent<engine::Button>();
        b->pressedScale = 0.92f;
        return b;
    };
    window->arrowLeft = arrow("Back", false);
    window->arrowRight = arrow("Forward", true);
    GameObject* choice = Placed(language, "Choice", {0.5f, 0.5f}, {0, 0}, {480, 132});
    Picture(choice, nullptr)->color = Color::Clear();
    window->languageBtn = Pressable(choice);
    // The flag and the name stay centred between the arrows whatever the name's length.
    auto* together = choice->AddComponent<engine::HorizontalLayoutGroup>();
    together->spacing = 20;
    together->childAlignment = engine::TextAlign::MiddleCenter;
    GameObject* flag = Node(choice, "Flag");
    Rt(flag)->sizeDelta = {SettingsArt::FlagWidth, SettingsArt::FlagHeight};
    auto* flagImage = Picture(flag, nullptr);
    flagImage->raycastTarget = false;
    flagImage->preserveAspect = true;
    window->flagIcon = flagImage;
    GameObject* chip = Node(choice, "Name");
    Rt(chip)->sizeDelta = {250, 84};
    Picture(chip, art.NameChip(), true)->raycastTarget = false;
    GameObject* nameText = Node(chip, "Label");
    Rt(nameText)->Stretch(20, 6, 20, 0);
    auto* name = Words(nameText, "language_name", 42, true, palette::Raspberry, engine::TextAlign::MiddleCenter);
    auto* fit = chip->AddComponent<TextAutoLength>();
    fit->tmp = name;
    fit->rt = Rt(chip);
    fit->lengthPerLetter = 30;
    for (const std::string& lang : LanguagesInOrder()) window->icons.push_back({art.Flag(lang), lang});

    // Feedback and rating side by side.
    GameObject* pair = Node(card, "Links");
    Rt(pair)->sizeDelta = {RowWidth, 136};
    auto* links = pair->AddComponent<engine::HorizontalLayoutGroup>();
    links->spacing = 24;
    links->childAlignment = engine::TextAlign::MiddleCenter;
    window->mailBtn = BadgeButton(pair, "Mail", "wsettings_mail", false, {380, 136}, Badge::Mail);
    window->rateUsBtn = BadgeButton(pair, "Rate", "wsettings_rate", false, {380, 136}, Badge::Rate);

    // The save as one file, to move it to another device and back.
    GameObject* saves = Node(card, "Save");
    Rt(saves)->sizeDelta = {RowWidth, 136};
    auto* row = saves->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 24;
    row->childAlignment = engine::TextAlign::MiddleCenter;
    auto* transfer = frame.root->AddComponent<SaveTransfer>();
    transfer->exportButton = BadgeButton(saves, "Export", "wsettings_export", false, {380, 136}, Badge::CloudOut);
    transfer->importButton = BadgeButton(saves, "Import", "wsettings_import", false, {380, 136}, Badge::CloudIn);

    // Signing in to the games platform.
    GameObject* cloud = Node(card, "SignIn");
    Rt(cloud)->sizeDelta = {RowWidth, 136};
    engine::Image* cloudBadge = nullptr;
    engine::Button* signIn = BadgeButton(cloud, "Button", "wsettings_connect", true, {RowWidth, 136}, Badge::CloudIn, &cloudBadge);
    auto& account = window->googlePlayServicesButton;
    account.container = cloud;
    account.playServiceButton = signIn;
    account.btnImage = cloudBadge;
    account.connectSprite = art.BadgeOf(Badge::CloudIn);
    account.disconnectSprite = art.BadgeOf(Badge::CloudOut);
    if (engine::Transform* label = signIn->transform().Find("Label"))
        account.localizationTmp = label->gameObject()->GetComponent<platform::LocalizedText>();

    AddWindow(layer, UIWindow::WindowType::Settings, frame, *window);
    return window;
}

// ---- the language window ----------------------------------------------------------------------

WLanguageSelector* BuildLanguages(const WindowLayer& layer) {
    SettingsArt& art = SettingsArt::Get();
    WindowFrame frame = BuildWindowFrame(layer, "LanguageSelector", "wlanguage_title", {880, 0});
    auto* window = frame.root->AddComponent<WLanguageSelector>();
    window->selectedSprite = art.PanelSelected();
    window->defaultSprite = art.PanelDefault();
    auto& localization = platform::Localization::Instance();
    for (const std::string& lang : LanguagesInOrder()) {
        GameObject* go = Node(frame.card, lang);
        Rt(go)->sizeDelta = {RowWidth, RowHeight};
        auto* panel = go->AddComponent<LanguagePanel>();
        panel->language = lang;
        GameObject* look = Node(go, "Panel");
        const float m = 12;  // the panel picture's shadow margin, in canvas units
        Rt(look)->Stretch(-m, -m - 8, -m, -m + 2);
        look->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
        auto* image = Picture(look, art.PanelDefault(), true);
        image->raycastTarget = false;
        panel->panelImg = image;
        Picture(go, nullptr)->color = Color::Clear();
        panel->clickZone = Pressable(go);
        auto* flag = Picture(Placed(go, "Flag", {0, 0.5f}, {24, 0}, {126, 84}), art.Flag(lang));
        flag->raycastTarget = false;
        // Each language names itself, whatever language is current.
        Words(Placed(go, "Name", {0, 0.5f}, {176, 2}, {440, 80}), "", 48, true, palette::Cocoa)->text = localization.Get("language_name", lang);
        GameObject* tick = Placed(go, "Tick", {1, 0.5f}, {-24, 0}, {80, 80});
        Picture(tick, art.Tick())->raycastTarget = false;
        panel->selectedMark = tick;
        window->panels.emplace_back(panel);
    }
    AddWindow(layer, UIWindow::WindowType::LanguageSelector, frame, *window);
    return window;
}

// ---- the rating offer ---------------------------------------------------------------------------

WRateOffer* BuildRateOffer(const WindowLayer& layer) {
    WindowFrame frame = BuildWindowFrame(layer, "RateUsOffer", "wrate_title", {880, 0});
    auto* window = frame.root->AddComponent<WRateOffer>();
    GameObject* stars = Node(frame.card, "Stars");
    Rt(stars)->sizeDelta = {SettingsArt::StarsWidth, SettingsArt::StarsHeight};
    Picture(stars, SettingsArt::Get().Stars())->raycastTarget = false;
    GameObject* text = Node(frame.card, "Text");
    Rt(text)->sizeDelta = {RowWidth, 180};
    auto* words = Words(text, "wrate_text", 44, false, palette::Cocoa, engine::TextAlign::MiddleCenter);
    words->wrap = true;
    window->rateUs = BuildButton(frame.card, "Rate", "wrate_button", true, {RowWidth, 136});
    AddWindow(layer, UIWindow::WindowType::RateUsOffer, frame, *window);
    return window;
}

}  // namespace

SettingsWindows BuildSettingsWindows(const WindowLayer& layer) {
    platform::PictureBook::Batch batch(SettingsArt::Get().book());
    SettingsWindows built;
    built.settings = BuildSettings(layer);
    built.languages = BuildLanguages(layer);
    built.rateOffer = BuildRateOffer(layer);
    return built;
}

}  // namespace app
