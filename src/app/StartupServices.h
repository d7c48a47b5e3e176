#pragma once
// What the game's scenes share and keep across the switch from "preloader" to
// "index": the bus, the player data, the start-up's installer and
// Bootstrapper with the outside services. Built by whichever scene comes
// first; later scenes find them.
#include <functional>
#include <memory>
#include <optional>

#include "app/MainInstaller.h"
#include "frame/IServiceInitializable.h"

namespace engine {
class Component;
}
namespace platform {
class IAnalyticsBackend;
class IConnectivityChecker;
}

namespace app {

struct StartupOptions {
    using ServiceFactory = std::function<std::unique_ptr<Scripts::HaldenTools::IServiceInitializable>()>;

    bool keepLog = false;                // --log: the start settings leave the log on
    bool firstLaunchSettings = true;     // off when the command line names the level to play
    bool makeSounds = false;             // the game's sounds go into the sound player (a game with a window)
    // The desktop's notifications: the one the game was started from
    // (--notification), and whether scheduled ones are shown (a watcher is
    // started); a headless run keeps them in the file only.
    std::optional<int> launchNotification;
    bool showNotifications = true;
    // The outside services; where one is empty the desktop's is made.
    ServiceFactory makeStatsService;
    ServiceFactory makePushService;
    std::function<std::shared_ptr<platform::IAnalyticsBackend>()> makeAnalyticsBackend;
    std::function<std::shared_ptr<platform::IConnectivityChecker>()> makeConnectivityChecker;
    MainInstaller::AdsFactory makeAdsProvider;
};

// Builds them unless they are there; `preloader` is the scene's loading
// animation (a component that is an IPreloader), if it has one.
void AddStartupServices(const StartupOptions& options, engine::Component* preloader = nullptr);

}  // namespace app
