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

    // Opens a window when the game was started from a notification; set where
    // the scene is wired (the window system's immediate open).
    std::function<void(UIWindow::WindowType)> openWindow;

    // Makes the game's notifications (the furnace's, then the daily box's,
    // each opening its window) and hands them to the scheduling layer.
    void Initialize() override;
    bool Initialized() const override { return _initialized; }

    void OnOpenedViaFurnacePush();
    void OnOpenedViaDailyBoxPush();

    // What Initialize handed on, in the order they are scheduled.
    const PellmarPushNotifications::NotificationList& notifications() const { return _notifications; }

private:
    void OpenLater(UIWindow::WindowType type);

    std::shared_ptr<platform::ILocalNotifications> _device;
    PellmarPushNotifications::NotificationList _notifications;
    bool _initialized = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Notifications
