#pragma once
// Sets the notifications up once per run, and runs the action of the
// notification the game was started from.
#include <memory>

#include "engine/Object.h"
#include "platform/ILocalNotifications.h"
#include "services/NotificationsScheduler.h"

namespace PellmarPushNotifications {

class PushNotifications;

class PushNotificationsInitializer {
public:
    static constexpr const char* NotificationWithSameIDAlreadyExists = "Notification with same ID already exists!";

    // A list with two notifications under one id is a programming fault (throws).
    static void Initialize(const NotificationList& allNotifications, std::shared_ptr<platform::ILocalNotifications> device);
    static bool IsInitialized();

    static void CheckNotificationsHaveDuplicates(const NotificationList& allNotifications);
    static bool IsNotificationsHavePayload(const NotificationList& allNotifications);
    static void OnGameStartedViaPush(const NotificationList& allNotifications, platform::ILocalNotifications& device);

private:
    static inline engine::Handle<PushNotifications> _pushes;
};

}  // namespace PellmarPushNotifications
