/*
 * Ties each notification to the window it opens. Initialize gives every entry an action and passes
 * the list on; if the game was started from one of them, its action runs during that call and only
 * books the opening. The window itself opens from the engine's scheduler.
 */
#include "services/NotificationService.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "services/DailyBoxPush.h"
#include "services/FurnacePush.h"
#include "services/PushNotificationsInitializer.h"

namespace Notifications {

NotificationService::NotificationService(std::shared_ptr<platform::ILocalNotifications> device) : _device(std::move(device)) {}

// Tells openings still waiting in the scheduler that this object is gone.
NotificationService::~NotificationService() { *_alive = false; }

void NotificationService::Initialize() {
    auto furnace = std::make_shared<Dorvik::Scripts::Notifications::FurnacePush>();
    furnace->SetOnOpenedViaPush([this] { OnOpenedViaFurnacePush(); });
    auto daily = std::make_shared<DailyBoxPush>();
    daily->SetOnOpenedViaPush([this] { OnOpenedViaDailyBoxPush(); });
    _notifications = {furnace, daily};
    // Throws if two entries share an ID, which leaves _initialized false.
    PellmarPushNotifications::PushNotificationsInitializer::Initialize(_notifications, _device);
    _initialized = true;
    engine::Debug::Log("NotificationService initialized");
}

void NotificationService::OnOpenedViaFurnacePush() { OpenLater(UIWindow::WindowType::Furnace); }

void NotificationService::OnOpenedViaDailyBoxPush() { OpenLater(UIWindow::WindowType::Lootbox); }

void NotificationService::OpenLater(UIWindow::WindowType type) {
    // The callback holds its own share of the flag, so it can still read it after the service is
    // destroyed and return before touching this.
    std::shared_ptr<bool> alive = _alive;
    engine::Engine::Current().scheduler().AfterSeconds(_openDelay, [this, alive, type] {
        if (!*alive) return;
        // Read when the delay ends, so openWindow may be wired after Initialize.
        if (openWindow) openWindow(type);
        else engine::Debug::LogError("NotificationService: nothing opens window " + std::to_string(static_cast<int>(type)));
    });
}

}  // namespace Notifications
