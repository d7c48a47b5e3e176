#include "app/StartupServices.h"

#include <filesystem>

#include "app/AdServices.h"
#include "app/DataNotices.h"
#include "app/PlayerDataScene.h"
#include "database/LocalDatabase.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/GameObject.h"
#include "frame/Bootstrapper.h"
#include "frame/DontDestroy.h"
#include "frame/EventManager.h"
#include "fresh/FreshPlay.h"
#include "platform/Application.h"
#include "platform/ContrastLook.h"
#include "platform/Device.h"
#include "platform/IClipboard.h"
#include "platform/JobRunner.h"
#include "platform/DesktopStatsSdk.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/ProbeConnectivityChecker.h"
#include "platform/Settings.h"
#include "services/AnalyticsAccessor.h"
#include "services/NotificationService.h"
#include "services/ads/AdsProvider.h"
#include "services/ads/IAdsProvider.h"
#include "screens/SoundBank.h"
#include "screens/UIWindow.h"
#include "services/StatsBootstrapper.h"

namespace app {

namespace {
using engine::GameObject;
using Scripts::Database::DontDestroy;

engine::GameObject* Kept(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<DontDestroy>();
    return go;
}

std::filesystem::path DataFolder() { return platform::Application::persistentDataPath(); }

// The window the game was started for opens at once through the window
// system. On the loading screen there is none yet: it opens as soon as the
// main scene has brought the window system (looked for every tenth of a second, for 20 s).
void OpenStartedFor(UIWindow::WindowType type, int triesLeft = 200) {
    // Looked for before the count is checked, so the call with triesLeft 0 still opens the window
    // if it has come: 200 waits of 0.1 s, 201 looks.
    if (UIWindow* windows = UIWindow::Instance()) {
        windows->OpenWindow(type);
        return;
    }
    if (triesLeft <= 0) {
        engine::Debug::LogWarning("No window system to open " + UIWindow::ToString(type) + " in");
        return;
    }
    // Captures the type and the count by value, so the waiting call holds no pointer into a scene
    // that may be gone when it runs.
    engine::Engine::Current().scheduler().AfterSeconds(0.1f, [type, triesLeft] { OpenStartedFor(type, triesLeft - 1); });
}
}  // namespace

IAdsProvider* StartupServices::Ads() const {
    return installer ? dynamic_cast<IAdsProvider*>(installer->adsProvider().get()) : nullptr;
}

std::shared_ptr<platform::IConnectivityChecker> StartupServices::Connectivity() const {
    return installer ? installer->connectivityChecker : nullptr;
}

void AddStartupServices(const StartupOptions& options, StartupServices& services, engine::Component* preloader) {
    if (services.installer) return;
    const platform::Settings& settings = platform::Settings::Current();

    Kept("EventManager")->AddComponent<EventManager>();
    Kept("ContrastLook")->AddComponent<platform::ContrastLook>();
    InstallDataNotices();
    Scripts::Database::LocalDatabase* local = AddPlayerData();
    // Beside the containers (its wallet pays the daily puzzle); its file is read once their
    // database has woken and finished a change the last run was stopped in.
    services.fresh = std::make_shared<fresh::FreshPlay>(
        Scripts::Database::FreshLevelsFile::Path(), local->UserDataContainer(),
        options.makeClipboard ? options.makeClipboard() : std::shared_ptr<platform::IClipboard>(platform::device::MakeClipboard()),
        platform::device::MakeJobRunner());
    Kept("FreshLevels")->AddComponent<fresh::FreshPlayLoader>()->fresh = services.fresh;
    // Made (or loaded) while the loading screen shows.
    if (options.makeSounds) Kept("SoundBank")->AddComponent<SoundBank>();

    auto* analytics = Kept("AnalyticsAccessor")->AddComponent<AnalyticsAccessor>();
    analytics->backend = options.makeAnalyticsBackend
                             ? options.makeAnalyticsBackend()
                             : std::make_shared<platform::JsonLinesAnalytics>(platform::JsonLinesAnalytics::FileIn(DataFolder()),
                                                                              platform::JsonLinesAnalytics::AvailableFromSettings(settings));

    GameObject* kept = Kept("Services");
    auto* installer = kept->AddComponent<MainInstaller>();
    services.installer = installer;
    installer->connectivityChecker =
        options.makeConnectivityChecker
            ? options.makeConnectivityChecker()
            : std::make_shared<platform::ProbeConnectivityChecker>(platform::device::MakeHttpClient(),
                                                                   platform::ProbeConnectivityChecker::OptionsFromSettings(settings));
    installer->preloader = preloader;
    auto* bootstrapper = kept->AddComponent<Scripts::HaldenTools::Bootstrapper>();
    bootstrapper->analyticsAccessor = analytics;
    bootstrapper->makeStatsService = options.makeStatsService ? options.makeStatsService : [] {
        return std::unique_ptr<Scripts::HaldenTools::IServiceInitializable>(
            std::make_unique<Tools::StatsSupport::StatsBootstrapper>(std::make_shared<platform::DesktopStatsSdk>()));
    };
    bootstrapper->makePushService =
        options.makePushService ? options.makePushService
                                : [launch = options.launchNotification, show = options.showNotifications] {
                                      auto device = platform::device::MakeNotifications(DataFolder(), show, launch);
                                      auto service = std::make_unique<Notifications::NotificationService>(std::move(device));
                                      service->openWindow = [](UIWindow::WindowType type) { OpenStartedFor(type); };
                                      return std::unique_ptr<Scripts::HaldenTools::IServiceInitializable>(std::move(service));
                                  };
    installer->InstallBindings(*bootstrapper, options.makeAdsProvider ? options.makeAdsProvider : [](auto checker) {
        return std::shared_ptr<Scripts::HaldenTools::IServiceInitializable>(AdServices::CreateDesktopProvider(std::move(checker)));
    });
}

}  // namespace app
