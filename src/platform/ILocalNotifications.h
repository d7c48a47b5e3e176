#pragma once
// The device's local notifications: channels, notifications scheduled under
// an id for a moment (a later one with the same id replaces it), cancelling,
// and the notification the game was started from.
#include <chrono>
#include <optional>
#include <string>

namespace platform {

using Clock = std::chrono::system_clock;

struct NotificationChannel {
    enum class Importance { Low, Default, High };
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;

    bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
    std::string title;
    std::string body;
    Clock::time_point fireTime;
    std::optional<std::chrono::seconds> repeatInterval;  // none: it fires once
    std::string smallIcon;
    std::string largeIcon;

    bool operator==(const LocalNotification&) const = default;
};

// A notification as the device keeps it.
struct NotificationIntent {
    int id = 0;
    std::string channel;
    LocalNotification notification;

    bool operator==(const NotificationIntent&) const = default;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual void Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void SendNotification(const LocalNotification& notification, const std::string& channel, int id) = 0;
    virtual void CancelDisplayedNotification(int id) = 0;
    virtual void CancelScheduledNotification(int id) = 0;
    virtual void CancelAllNotifications() = 0;
    // The notification the player tapped to start the game, if it was started so.
    virtual std::optional<NotificationIntent> GetLastNotificationIntent() = 0;
};

const char* ToString(NotificationChannel::Importance importance);

}  // namespace platform
