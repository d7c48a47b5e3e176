#pragma once
// What the game's scenes share and keep across the switch from "preloader" to
// "index": the bus, the player data, the start-up's installer and
// Bootstrapper with the outside services. Built by whichever scene comes
// first; whoever registers the scenes hands the same StartupServices to each
// builder, and the later ones take the services from it.
#include <functional>
#include <memory>
#include <optional>

#include "app/MainInstaller.h"
#include "engine/Object.h"
#include "frame/IServiceInitializable.h"

namespace engine {
class Component;
}
namespace fresh {
class FreshPlay;
}
namespace platform {
class IAnalyticsBackend;
class IClipboard;
class IConnectivityChecker;
}
class IAdsProvider;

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
    // The clipboard a level's code is copied to; empty: the device's.
    std::function<std::shared_ptr<platform::IClipboard>()> makeClipboard;
};

// The services once built, for the scene builders that hand them to what they build.
struct StartupServices {
    engine::Handle<MainInstaller> installer;  // empty until built
    // The daily puzzle's and the endless levels' file and rules, and the level of them being played.
    std::shared_ptr<fresh::FreshPlay> fresh;

    // The adverts the windows show (null: none), and the connectivity checker that owns the reachability.
    IAdsProvider* Ads() const;
    std::shared_ptr<platform::IConnectivityChecker> Connectivity() const;
};

// Builds them into `services` unless they are there; `preloader` is the scene's
// loading animation (a component that is an IPreloader), if it has one.
void AddStartupServices(const StartupOptions& options, StartupServices& services, engine::Component* preloader = nullptr);

}  // namespace app
