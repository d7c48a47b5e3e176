/*
 * Walks the list and leaves the device's part to the derived scheduler's overrides.
 */
#include "services/NotificationsScheduler.h"

#include "engine/Debug.h"
#include "platform/LocalTime.h"

namespace PellmarPushNotifications {

void NotificationsScheduler::ScheduleAll() {
    for (const auto& info : _allNotifications) CheckNotificationIsActiveAndSchedule(*info);
}

void NotificationsScheduler::CheckNotificationIsActiveAndSchedule(const NotificationInfo& info) {
    // Asked at each scheduling, so an entry may change its answer between two rounds.
    if (!info.MustBeSent()) return;
    ScheduleNotification(info);
    // The logged moment is computed anew, after the override has read its own.
    engine::Debug::Log("Schedule Notification " + info.Body() + " " + platform::LocalTime::ToDeviceText(info.GetNextPushTime()));
}

void NotificationsScheduler::CancelAll() {
    engine::Debug::Log("CancelAll Notifications ");
    for (const auto& info : _allNotifications) CancelNotification(*info);
}

}  // namespace PellmarPushNotifications
