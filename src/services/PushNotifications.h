#pragma once
// Keeps the device's notifications in step with the game's focus: everything
// is cancelled while the game has focus, and scheduled when it loses focus or
// quits. Lives on the object "PushNotifications", which survives scene loads.
#include <memory>

#include "engine/Component.h"
#include "platform/ILocalNotifications.h"
#include "services/NotificationsScheduler.h"

namespace PellmarPushNotifications {

class PushNotifications : public engine::Component {
public:
    PushNotifications();
    ~PushNotifications() override;

    // Creates the device scheduler, initialises it and cancels everything pending.
    void Initialize(NotificationList allNotifications, std::shared_ptr<platform::ILocalNotifications> device);
    bool IsInitialized() const { return _notificationsScheduler != nullptr; }

    // The engine calls these as the application's focus changes and before it ends.
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    NotificationList _allNotifications;
    std::unique_ptr<NotificationsScheduler> _notificationsScheduler;
};

}  // namespace PellmarPushNotifications
