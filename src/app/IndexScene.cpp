#include "app/IndexScene.h"

#include "app/AdServices.h"
#include "app/ArtPaths.h"
#include "app/DataNotices.h"
#include "app/EconomyWindows.h"
#include "app/SoundLayer.h"
#include "app/TutorialScreen.h"
#include "database/LocalDatabase.h"
#include "engine/Button.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "frame/Config.h"
#include "screens/EscSupport.h"
#include "screens/MenuScreen.h"
#include "screens/SelectionWindows.h"
#include "screens/WindowLayer.h"
#include "services/ads/AdsProvider.h"
#include "shared/ServiceLocator.h"

namespace app {

using engine::GameObject;

void BuildIndexScene(engine::Scene& scene, const IndexOptions& options) {
    AddStartupServices(options.startup);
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
    engine::Button* toMenu = BuildBoard(&game->transform(), options.game, layer);
    game->SetActive(false);

    if (EscSupport* esc = layer.esc.get()) {
        esc->Game.root = game;
        esc->Game.toMenuButton = toMenu;
    }
    EconomyWindowsOptions economy;
    economy.gameScreen = game;
    EconomyWindows windows = BuildEconomyWindows(layer, economy);
    BuildSoundLayer(layer, {menu, game});
    // The built-in player plays the levels, not the lessons.
    if (!options.game.autoplay) TutorialScreen::Build({game, menu, windows.cakeCollection.get()});
    // The adverts' objects of the main scene, when the adverts are the game's own.
    auto* installer = engine::FindObjectOfType<MainInstaller>(true);  // not enabled yet when this scene made it
    if (auto ads = installer ? std::dynamic_pointer_cast<AdsProvider>(installer->adsProvider()) : nullptr)
        AdServices::BuildSceneObjects(*ads);
}

}  // namespace app
