#pragma once
// The scheduler over the device's local notification service: one channel,
// every notification under its own id.
#include <memory>

#include "platform/ILocalNotifications.h"
#include "services/NotificationsScheduler.h"

namespace PellmarPushNotifications {

class AndroidNotificationsScheduler : public NotificationsScheduler {
public:
    static constexpr const char* AndroidChanelID = "channel_id";
    static constexpr const char* NotificationsChannel = "Notifications Channel";
    static constexpr const char* GenericNotifications = "Generic notifications";
    static constexpr const char* LargeIcon = "icon_large";
    static constexpr const char* SmallIcon = "icon_small";

    AndroidNotificationsScheduler(NotificationList allNotifications, std::shared_ptr<platform::ILocalNotifications> device);

    void Initialize() override;
    void CancelAll() override;

protected:
    // Nothing for a moment that is not later than now.
    void ScheduleNotification(const NotificationInfo& info) override;
    void CancelNotification(const NotificationInfo& info) override;

private:
    std::shared_ptr<platform::ILocalNotifications> _device;
};

}  // namespace PellmarPushNotifications
