/*
 * Builds the device scheduler and drives it from the application's focus and quit events. Until
 * Initialize has run there is no scheduler, and both events do nothing.
 */
#include "services/PushNotifications.h"

#include "engine/Debug.h"
#include "services/AndroidNotificationsScheduler.h"

namespace PellmarPushNotifications {

PushNotifications::PushNotifications() = default;
PushNotifications::~PushNotifications() = default;

void PushNotifications::Initialize(NotificationList allNotifications, std::shared_ptr<platform::ILocalNotifications> device) {
    _allNotifications = std::move(allNotifications);
    // The scheduler gets a copy of the list, but both lists share the same notification objects.
    _notificationsScheduler = std::make_unique<AndroidNotificationsScheduler>(_allNotifications, std::move(device));
    _notificationsScheduler->Initialize();
    // Comes after the scheduler's own Initialize, which readies the device service, and clears
    // what an earlier run left scheduled.
    _notificationsScheduler->CancelAll();
}

void PushNotifications::OnApplicationFocus(bool hasFocus) {
    if (!_notificationsScheduler) return;
    engine::Debug::Log(std::string("PushNotifications: application focus ") + (hasFocus ? "True" : "False"));
    if (hasFocus) _notificationsScheduler->CancelAll();
    else _notificationsScheduler->ScheduleAll();
}

void PushNotifications::OnApplicationQuit() {
    if (!_notificationsScheduler) return;
    engine::Debug::Log("PushNotifications: application quits");
    _notificationsScheduler->ScheduleAll();
}

}  // namespace PellmarPushNotifications
