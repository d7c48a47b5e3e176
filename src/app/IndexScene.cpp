#include "app/IndexScene.h"

#include "app/AdServices.h"
#include "app/BoardArt.h"
#include "app/EconomyWindows.h"
#include "app/MenuSwitch.h"
#include "app/PlayButton.h"
#include "app/Palette.h"
#include "app/StartupArt.h"
#include "app/WindowLayer.h"
#include "database/LocalDatabase.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "frame/Config.h"
#include "platform/LocalizedText.h"
#include "screens/EscSupport.h"
#include "services/ads/AdsProvider.h"
#include "shared/ServiceLocator.h"

namespace app {

namespace {
using engine::GameObject;
using engine::Vec2;

engine::Text* Label(engine::Transform* parent, const char* name, const char* key, Vec2 anchor, Vec2 position, Vec2 size,
                    float fontSize) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>()->Place(anchor, position, size);
    auto* text = go->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->bestFit = true;
    text->minSize = 32;
    if (key) go->AddComponent<platform::LocalizedText>()->SetKey(key);
    return text;
}

// The menu: the game's emblem and name, and the button that plays on. The
// menu's own screen with its bars replaces this.
GameObject* BuildMenu() {
    GameObject* menu = GameObject::Create("Menu");
    menu->AddComponent<engine::Canvas>();
    engine::Transform* root = &menu->transform();

    GameObject* emblem = GameObject::Create("Emblem", root);
    emblem->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 420}, {260, 300});
    emblem->AddComponent<engine::Image>()->sprite = StartupArt::Get().emblem;
    engine::Text* title = Label(root, "Title", "game_title", {0.5f, 0.5f}, {0, 170}, {960, 220}, 176);
    title->bold = true;
    title->color = palette::Raspberry;
    title->outline = true;
    title->outlineColor = engine::Color(1, 1, 1, 0.95f);
    title->outlineWidth = 4;

    GameObject* play = GameObject::Create("Play", root);
    play->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, -240}, {560, 180});
    auto* image = play->AddComponent<engine::Image>();
    image->sprite = BoardArt::Get().buttonAccent;
    image->type = engine::Image::Type::Sliced;
    auto* button = play->AddComponent<engine::Button>();
    engine::Text* word = Label(&play->transform(), "Label", "menu_play", {0.5f, 0.5f}, {0, 10}, {480, 120}, 72);
    word->bold = true;
    word->color = engine::Color::White();
    auto* playButton = play->AddComponent<PlayButton>();
    playButton->levelLabel = Label(root, "Level", nullptr, {0.5f, 0.5f}, {0, -390}, {800, 70}, 44);
    playButton->levelLabel->color = palette::Cocoa;
    engine::Handle<PlayButton> handle = playButton;
    button->AddListener([handle] {
        if (handle) handle->Play();
    });
    return menu;
}
}  // namespace

void BuildIndexScene(engine::Scene& scene, const IndexOptions& options) {
    AddStartupServices(options.startup);
    BuildBoardCamera();

    auto* config = GameObject::Create("Config")->AddComponent<Config>();
    config->isFirstLaunchSettings = options.startup.firstLaunchSettings;
    config->keepLog = options.startup.keepLog;
    config->isDefaultProgress = [] {
        using Scripts::Tools::Services::ServiceLocator;
        return ServiceLocator::Resolve<Scripts::Database::LocalDatabase>()->IsDefaultProgress();
    };

    GameObject* menu = BuildMenu();
    GameObject* game = GameObject::Create("Game");
    engine::Button* toMenu = BuildBoard(&game->transform(), options.game);
    game->SetActive(false);
    auto* menuSwitch = GameObject::Create("MenuSwitch")->AddComponent<MenuSwitch>();
    menuSwitch->menuRoot = menu;
    menuSwitch->gameRoot = game;

    // The overlay over both: the window system, and the Back key's game screen.
    WindowLayer layer = BuildWindowLayer(scene);
    if (EscSupport* esc = layer.esc.get()) {
        esc->Game.root = game;
        esc->Game.toMenuButton = toMenu;
    }
    EconomyWindowsOptions economy;
    economy.gameScreen = game;
    BuildEconomyWindows(layer, economy);
    // The adverts' objects of the main scene, when the adverts are the game's own.
    auto* installer = engine::FindObjectOfType<MainInstaller>(true);  // not enabled yet when this scene made it
    if (auto ads = installer ? std::dynamic_pointer_cast<AdsProvider>(installer->adsProvider()) : nullptr)
        AdServices::BuildSceneObjects(*ads);
}

}  // namespace app
