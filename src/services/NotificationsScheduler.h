#pragma once
// Schedules and cancels a list of notifications on some device service.
#include <memory>
#include <vector>

#include "services/NotificationInfo.h"

namespace PellmarPushNotifications {

using NotificationList = std::vector<std::shared_ptr<NotificationInfo>>;

class NotificationsScheduler {
public:
    explicit NotificationsScheduler(NotificationList allNotifications) : _allNotifications(std::move(allNotifications)) {}
    virtual ~NotificationsScheduler() = default;

    virtual void Initialize() = 0;
    // Every notification that must be sent, in list order.
    void ScheduleAll();
    void CheckNotificationIsActiveAndSchedule(const NotificationInfo& info);
    virtual void CancelAll();

protected:
    virtual void ScheduleNotification(const NotificationInfo& info) = 0;
    virtual void CancelNotification(const NotificationInfo& info) = 0;

    NotificationList _allNotifications;
};

}  // namespace PellmarPushNotifications
