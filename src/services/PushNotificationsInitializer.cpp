/*
 * Checks the list, finds or creates the PushNotifications component, hands it the list and then
 * looks for the notification that started the game. The handle to the component is shared by the
 * whole program and makes later calls return early while that component is alive and initialised.
 */
#include "services/PushNotificationsInitializer.h"

#include <set>
#include <stdexcept>

#include "engine/Debug.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "services/PushNotifications.h"

namespace PellmarPushNotifications {

bool PushNotificationsInitializer::IsInitialized() { return _pushes && _pushes->IsInitialized(); }

void PushNotificationsInitializer::Initialize(const NotificationList& allNotifications,
                                              std::shared_ptr<platform::ILocalNotifications> device) {
    if (IsInitialized()) return;
    // Runs before anything is created, so a list that throws leaves no object behind.
    CheckNotificationsHaveDuplicates(allNotifications);
    engine::Debug::Log("Initialize");
    PushNotifications* pushes = engine::FindObjectOfType<PushNotifications>();
    if (!pushes) {
        engine::GameObject* go = engine::GameObject::Create("PushNotifications");
        pushes = go->AddComponent<PushNotifications>();
        // Without this the object would go with its scene, and focus changes would no longer
        // schedule anything.
        engine::DontDestroyOnLoad(go);
    }
    _pushes = pushes;
    pushes->Initialize(allNotifications, device);
    // Last, because the action runs inside this call. With no payload entry in the list, the
    // device is not asked for an intent.
    if (IsNotificationsHavePayload(allNotifications)) OnGameStartedViaPush(allNotifications, *device);
}

void PushNotificationsInitializer::CheckNotificationsHaveDuplicates(const NotificationList& allNotifications) {
    std::set<int> seen;
    for (const auto& info : allNotifications)
        if (!seen.insert(info->ID()).second) throw std::invalid_argument(NotificationWithSameIDAlreadyExists);
}

bool PushNotificationsInitializer::IsNotificationsHavePayload(const NotificationList& allNotifications) {
    for (const auto& info : allNotifications)
        if (dynamic_cast<const PayloadNotificationInfo*>(info.get())) return true;
    return false;
}

void PushNotificationsInitializer::OnGameStartedViaPush(const NotificationList& allNotifications, platform::ILocalNotifications& device) {
    std::optional<platform::NotificationIntent> intent = device.GetLastNotificationIntent();
    // No intent means the game was not started from a notification.
    if (!intent) return;
    for (const auto& info : allNotifications) {
        if (info->ID() != intent->id) continue;
        auto* payload = dynamic_cast<PayloadNotificationInfo*>(info.get());
        // For an intent with ID 2 this runs the furnace entry's action. An empty function is
        // skipped, since calling it would throw.
        if (payload && payload->OnOpenedViaPush()) payload->OnOpenedViaPush()();
        // IDs are unique in the list, so no later entry can match.
        break;
    }
    engine::Debug::Log("IntentData: " + std::to_string(intent->id) + " " + intent->channel + " " + intent->notification.title);
}

}  // namespace PellmarPushNotifications
