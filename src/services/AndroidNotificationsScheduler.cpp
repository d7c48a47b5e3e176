/*
 * Puts the list's notifications on the device through one channel. The base class walks the list
 * and calls back here for each entry. An entry's ID ties its scheduling to its cancelling, so both
 * must use the same one.
 */
#include "services/AndroidNotificationsScheduler.h"

#include "platform/LocalTime.h"

namespace PellmarPushNotifications {

AndroidNotificationsScheduler::AndroidNotificationsScheduler(NotificationList allNotifications,
                                                             std::shared_ptr<platform::ILocalNotifications> device)
    : NotificationsScheduler(std::move(allNotifications)), _device(std::move(device)) {}

void AndroidNotificationsScheduler::Initialize() {
    _device->Initialize();
    // High importance applies to the whole channel, and so to each notification sent through it.
    _device->RegisterChannel({AndroidChanelID, NotificationsChannel, GenericNotifications, platform::NotificationChannel::Importance::High});
}

void AndroidNotificationsScheduler::ScheduleNotification(const NotificationInfo& info) {
    Clock::time_point t = info.GetNextPushTime();
    // The device's clock, which the pushes read their moments from too.
    if (t <= platform::LocalTime::Now()) return;
    platform::LocalNotification n;
    n.title = info.Title();
    n.body = info.Body();
    n.fireTime = t;
    // Both conditions are needed: a repeating entry may still give NoInterval, which is the
    // smallest duration and no usable period. Fractions are cut off, so 90.9 seconds becomes 90.
    if (info.Repeats() && info.RepeatIntervalAndroidOnly() != NotificationInfo::NoInterval)
        n.repeatInterval = std::chrono::duration_cast<std::chrono::seconds>(info.RepeatIntervalAndroidOnly());
    n.smallIcon = SmallIcon;
    n.largeIcon = LargeIcon;
    _device->SendNotification(n, AndroidChanelID, info.ID());
}

void AndroidNotificationsScheduler::CancelNotification(const NotificationInfo& info) {
    _device->CancelDisplayedNotification(info.ID());
    _device->CancelScheduledNotification(info.ID());
}

// Clears the device as a whole first, then lets the base class log and cancel the listed entries
// one by one.
void AndroidNotificationsScheduler::CancelAll() {
    _device->CancelAllNotifications();
    NotificationsScheduler::CancelAll();
}

}  // namespace PellmarPushNotifications
