#pragma once
// The desktop's local notifications. Scheduled ones are kept in
// "<data folder>/notifications.json" (NotificationStore). A small watcher
// process, quenby-notifier, shows each when it falls due through the
// desktop's notification service (when one runs), while the game is in the
// background or after it was closed: scheduling starts the watcher unless
// one already runs, and it ends by itself once nothing is left to show.
// Cancelling takes the notifications out of the file, so the watcher never
// shows them.
#include <filesystem>
#include <optional>

#include "platform/ILocalNotifications.h"
#include "platform/NotificationStore.h"

namespace platform {

class Settings;

class DesktopNotifications : public ILocalNotifications {
public:
    static constexpr const char* FileName = "notifications.json";

    struct Options {
        std::filesystem::path file;     // the store
        std::filesystem::path watcher;  // quenby-notifier; empty: none is started
    };
    // The store in the data folder; the watcher from the "notifier" setting,
    // else quenby-notifier next to the running program.
    static Options OptionsFromSettings(const Settings& settings, const std::filesystem::path& dataFolder);

    explicit DesktopNotifications(Options options);

    void Initialize() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void SendNotification(const LocalNotification& notification, const std::string& channel, int id) override;
    void CancelDisplayedNotification(int id) override;
    void CancelScheduledNotification(int id) override;
    void CancelAllNotifications() override;
    std::optional<NotificationIntent> GetLastNotificationIntent() override;

    // The game was started from the notification with this id (the command line says so).
    void SetLaunchNotification(std::optional<int> id) { _launchId = id; }

    const NotificationStore& store() const { return _store; }
    // Whether a watcher holds the store now.
    bool WatcherRunning() const;

private:
    void Change(const char* what, const std::function<bool(NotificationStore::Contents&)>& change);
    void StartWatcher();

    Options _options;
    NotificationStore _store;
    std::optional<int> _launchId;
};

}  // namespace platform
