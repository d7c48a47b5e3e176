#pragma once
// The notifications a page can show: the browser's Notification API, while
// the page is open (in the background too), and only where the player has
// allowed this site's notifications in the browser. A page cannot wake up
// once it is closed, so what falls due after that is not shown; nothing asks
// for the permission (a browser only lets a tap ask, and none is spent on it).
#include <map>
#include <optional>
#include <string>

#include "platform/ILocalNotifications.h"

namespace platform::web {

class WebNotifications : public ILocalNotifications {
public:
    explicit WebNotifications(std::optional<int> launch = std::nullopt) : _launch(launch) {}
    ~WebNotifications() override;

    void Initialize() override {}
    void RegisterChannel(const NotificationChannel& channel) override { _channels[channel.id] = channel; }
    void SendNotification(const LocalNotification& notification, const std::string& channel, int id) override;
    void CancelDisplayedNotification(int id) override;
    void CancelScheduledNotification(int id) override;
    void CancelAllNotifications() override;
    std::optional<NotificationIntent> GetLastNotificationIntent() override;

private:
    std::map<std::string, NotificationChannel> _channels;
    std::map<int, NotificationIntent> _scheduled;
    std::optional<int> _launch;
};

}  // namespace platform::web
