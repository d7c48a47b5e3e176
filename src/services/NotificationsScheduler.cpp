#include "services/NotificationsScheduler.h"

#include <ctime>

#include "engine/Debug.h"

namespace PellmarPushNotifications {

namespace {
std::string LocalText(Clock::time_point t) {
    std::time_t time = Clock::to_time_t(t);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
    return text;
}
}  // namespace

void NotificationsScheduler::ScheduleAll() {
    for (const auto& info : _allNotifications) CheckNotificationIsActiveAndSchedule(*info);
}

void NotificationsScheduler::CheckNotificationIsActiveAndSchedule(const NotificationInfo& info) {
    if (!info.MustBeSent()) return;
    ScheduleNotification(info);
    engine::Debug::Log("Schedule Notification " + info.Body() + " " + LocalText(info.GetNextPushTime()));
}

void NotificationsScheduler::CancelAll() {
    engine::Debug::Log("CancelAll Notifications ");
    for (const auto& info : _allNotifications) CancelNotification(*info);
}

}  // namespace PellmarPushNotifications
