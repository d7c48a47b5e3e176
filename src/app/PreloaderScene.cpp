#include "app/PreloaderScene.h"

#include "board/BoardArt.h"
#include "screens/BouncingCandies.h"
#include "app/StartupArt.h"
#include "database/AndroidAccountPreferences.h"
#include "database/LocalDatabase.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "frame/Config.h"
#include "frame/LoadSceneAsync.h"
#include "frame/PreloaderAnimation.h"
#include "platform/LocalizedText.h"
#include "platform/Palette.h"
#include "shared/ServiceLocator.h"

namespace app {

namespace palette = platform::palette;

namespace {
using engine::GameObject;
using engine::Vec2;

// Adds the rect transform and places it in one go; call it once per object, before the graphic
// that draws in that rectangle.
engine::RectTransform* Rect(GameObject* go, Vec2 anchor, Vec2 position, Vec2 size) {
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->Place(anchor, position, size);
    return rt;
}

// Makes a text centred on its parent's middle, whose words come from a localization key and not
// from the caller. The returned text lets the caller set colour and outline.
engine::Text* Label(engine::Transform* parent, const char* name, const char* key, Vec2 position, Vec2 size, float fontSize) {
    GameObject* go = GameObject::Create(name, parent);
    Rect(go, {0.5f, 0.5f}, position, size);
    auto* text = go->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    // Translations differ in length, so the text may shrink to fit its box, down to size 32.
    text->bestFit = true;
    text->minSize = 32;
    go->AddComponent<platform::LocalizedText>()->SetKey(key);
    return text;
}
}  // namespace

void BuildPreloaderScene(engine::Scene&, const StartupOptions& options, StartupServices& services) {
    const StartupArt& art = StartupArt::Get();

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->backgroundColor = palette::BackgroundMiddle;

    GameObject* canvasGo = GameObject::Create("Preloader");
    canvasGo->AddComponent<engine::Canvas>();
    engine::Transform* root = &canvasGo->transform();

    GameObject* bg = GameObject::Create("Background", root);
    bg->AddComponent<engine::RectTransform>()->Stretch();
    auto* bgImage = bg->AddComponent<engine::Image>();
    bgImage->sprite = BoardArt::Get().background;
    bgImage->raycastTarget = false;

    GameObject* emblem = GameObject::Create("Emblem", root);
    Rect(emblem, {0.5f, 0.5f}, {0, 330}, {260, 300});
    emblem->AddComponent<engine::Image>()->sprite = art.emblem;

    engine::Text* title = Label(root, "Title", "game_title", {0, 80}, {960, 220}, 176);
    title->bold = true;
    title->color = palette::Raspberry;
    title->outline = true;
    title->outlineColor = palette::White.WithAlpha(0.95f);
    title->outlineWidth = 4;
    engine::Text* tagline = Label(root, "Tagline", "preloader_tagline", {0, -40}, {900, 70}, 44);
    tagline->color = palette::Cocoa;

    GameObject* track = GameObject::Create("ProgressTrack", root);
    Rect(track, {0.5f, 0.5f}, {0, -260}, {StartupArt::BarWidth, StartupArt::BarHeight});
    auto* trackImage = track->AddComponent<engine::Image>();
    trackImage->sprite = art.barTrack;
    trackImage->type = engine::Image::Type::Sliced;
    trackImage->pixelsPerUnitMultiplier = 0.5f;
    GameObject* fill = GameObject::Create("Fill", &track->transform());
    fill->AddComponent<engine::RectTransform>()->Stretch();
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->sprite = art.barFill;
    fillImage->type = engine::Image::Type::Filled;
    fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
    fillImage->fillAmount = 0;

    // The waiting candies and their word, shown when the start-up runs.
    GameObject* waiting = GameObject::Create("Loading", root);
    Rect(waiting, {0.5f, 0.5f}, {0, -420}, {600, 200});
    auto* bounce = waiting->AddComponent<BouncingCandies>();
    const engine::Color tints[] = {palette::Pink, palette::Mint, palette::Lavender};
    for (int i = 0; i < 3; ++i) {
        GameObject* candy = GameObject::Create("Candy", &waiting->transform());
        bounce->candies.emplace_back(Rect(candy, {0.5f, 0.5f}, {(i - 1) * 84.0f, 40}, {56, 56}));
        auto* image = candy->AddComponent<engine::Image>();
        image->sprite = art.candy;
        image->color = tints[i];
    }
    engine::Text* word = Label(&waiting->transform(), "Word", "preloader_loading", {0, -50}, {600, 60}, 40);
    word->color = palette::Cocoa;
    waiting->SetActive(false);

    auto* animation = GameObject::Create("PreloaderAnimation")->AddComponent<Scripts::Tools::PreloaderAnimation>();
    animation->preloader = waiting;
    // The bus and the services wake before the loader, which listens on the bus.
    AddStartupServices(options, services, animation);

    GameObject* loaderGo = GameObject::Create("Loader");
    auto* loader = loaderGo->AddComponent<LoadSceneAsync>();
    loader->progress = fillImage;
    // Without a cloud sign-in no "AccesGranted" comes: the local data is all there is to wait for.
    loader->goOnWithoutAccess = [] {
        return !Scripts::Tools::CloudSave::AndroidAccountPreferences::IsUserLogged() &&
               Scripts::Tools::Services::ServiceLocator::IsRegistered<Scripts::Database::LocalDatabase>();
    };
    auto* config = loaderGo->AddComponent<Config>();
    config->keepLog = options.keepLog;
}

}  // namespace app
