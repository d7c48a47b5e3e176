#pragma once
// The game's local notifications as a start-up service: it hands the game's
// notifications to the scheduling layer and, when the game was started from
// one, opens its window five seconds later.
#include <functional>
#include <memory>

#include "frame/IServiceInitializable.h"
#include "platform/ILocalNotifications.h"
#include "screens/UIWindow.h"
#include "services/NotificationsScheduler.h"

namespace Notifications {

class NotificationService : public Scripts::HaldenTools::IServiceInitializable {
public:
    static constexpr float _openDelay = 5.0f;  // seconds of game time

    explicit NotificationService(std::shared_ptr<platform::ILocalNotifications> device);
    ~NotificationService() override;

    // The game's notifications in the order they are scheduled; Initialize
    // hands them on. The furnace's and the daily box's join with those windows.
    PellmarPushNotifications::NotificationList notifications;
    // The window system's general open; set where the scene is wired.
    std::function<void(UIWindow::WindowType)> openWindow;

    void Initialize() override;
    bool Initialized() const override { return _initialized; }

    void OnOpenedViaFurnacePush();
    void OnOpenedViaDailyBoxPush();

private:
    void OpenLater(UIWindow::WindowType type);

    std::shared_ptr<platform::ILocalNotifications> _device;
    bool _initialized = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Notifications
