#include "app/IndexScene.h"

#include "app/AdServices.h"
#include "app/ArtPaths.h"
#include "app/DataNotices.h"
#include "economy/EconomyWindows.h"
#include "app/SoundLayer.h"
#include "app/PreloaderScene.h"
#include "tutorial/TutorialScreen.h"
#include "database/LocalDatabase.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Engine.h"
#include "fresh/FreshPlay.h"
#include "fresh/FreshWindows.h"
#include "board/GameScreen.h"
#include "board/RopeField.h"
#include "board/UIGame.h"
#include "board/WCompleted.h"
#include "frame/Config.h"
#include "screens/EscSupport.h"
#include "screens/MenuScreen.h"
#include "screens/SelectionWindows.h"
#include "screens/WindowLayer.h"
#include "services/ads/AdsProvider.h"
#include "shared/ServiceLocator.h"

namespace app {

using engine::GameObject;

void BuildIndexScene(engine::Scene& scene, const IndexOptions& options, StartupServices& services) {
    AddStartupServices(options.startup, services);
    ArtPaths::Register();
    BuildBoardCamera();

    auto* config = GameObject::Create("Config")->AddComponent<Config>();
    config->isFirstLaunchSettings = options.startup.firstLaunchSettings;
    config->keepLog = options.startup.keepLog;
    config->isDefaultProgress = [] {
        using Scripts::Tools::Services::ServiceLocator;
        return ServiceLocator::Resolve<Scripts::Database::LocalDatabase>()->IsDefaultProgress();
    };

    // The overlay over both: the window system (the game screen's windows and
    // the pack and level lists go in it), and the Back key's game screen.
    WindowLayer layer = BuildWindowLayer(scene);
    ShowDataNoticesInScene();
    BuildSelectionWindows(layer);
    // The menu shows and hides its own parts, the level flow the game screen.
    GameObject* menu = BuildMenuScreen();
    GameObject* game = GameObject::Create("Game");
    GameScreenParts screen = BuildBoard(&game->transform(), options.game, layer, services.Ads());
    engine::Button* toMenu = screen.toMenu;
    game->SetActive(false);
    // The levels beyond the packs: their windows, the menu's entries, and the board playing them.
    if (fresh::FreshPlay* fresh = services.fresh.get()) {
        fresh::BuildFreshWindows(layer, *fresh);
        fresh::BuildMenuShortcuts(menu, *fresh);
        if (screen.game) screen.game->given = fresh;
        if (screen.field) screen.field->given = fresh;
        if (screen.completed) {
            screen.completed->given = fresh;
            screen.completed->clipboard = &fresh->Clipboard();
        }
    }

    if (EscSupport* esc = layer.esc.get()) {
        esc->Game.root = game;
        esc->Game.toMenuButton = toMenu;
    }
    EconomyWindowsOptions economy;
    economy.gameScreen = game;
    economy.ads = services.Ads();
    economy.connectivity = services.Connectivity();
    EconomyWindows windows = BuildEconomyWindows(layer, economy);
    BuildSoundLayer(layer, {menu, game});
    // The built-in player plays the levels, not the lessons.
    if (!options.game.autoplay) TutorialScreen::Build({game, menu, windows.cakeCollection.get()});
    // The adverts' objects of the main scene, when the adverts are the game's own.
    if (auto* ads = dynamic_cast<AdsProvider*>(services.Ads())) AdServices::BuildSceneObjects(*ads);
}

std::shared_ptr<StartupServices> RegisterGameScenes(engine::SceneManager& scenes, const IndexOptions& options) {
    auto services = std::make_shared<StartupServices>();
    scenes.RegisterScene("preloader", [options, services](engine::Scene& s) { BuildPreloaderScene(s, options.startup, *services); });
    scenes.RegisterScene("index", [options, services](engine::Scene& s) { BuildIndexScene(s, options, *services); });
    return services;
}

}  // namespace app
