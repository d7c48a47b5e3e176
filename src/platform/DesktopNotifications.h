#pragma once
// The desktop's local notifications. Scheduled ones are kept in
// "<data folder>/notifications.json" (NotificationStore). A small watcher
// process, quenby-notifier, shows each when it falls due through the
// desktop's notification service (when one runs), while the game is in the
// background or after it was closed: scheduling starts the watcher unless
// one already runs, and it ends by itself once nothing is left to show.
// Cancelling takes the notifications out of the file, so the watcher never
// shows them (and closes the ones it shows that the game cancelled).
//
// Where the desktop's service offers actions, a click on a shown notification
// makes the watcher start the game as if from it ("--notification ID", with
// this data folder) unless a game runs on this data folder already (it holds
// the folder's lock, platform/DataFolderLock.h).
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
        std::filesystem::path game;     // what a click starts; empty: clicks start nothing
    };
    // The store in the data folder; the watcher from the "notifier" setting,
    // else quenby-notifier next to the running program; the running program
    // is the game a click starts.
    static Options OptionsFromSettings(const Settings& settings, const std::filesystem::path& dataFolder);

    explicit DesktopNotifications(Options options);
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    // Also reads the notification the game was started from, before anything is cancelled.
    void Initialize() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void SendNotification(const LocalNotification& notification, const std::string& channel, int id) override;
    void CancelDisplayedNotification(int id) override;
    void CancelScheduledNotification(int id) override;
    void CancelAllNotifications() override;
    std::optional<NotificationIntent> GetLastNotificationIntent() override;

    // The game was started from the notification with this id (the command line
    // says so); set before Initialize.
    void SetLaunchNotification(std::optional<int> id) { _launchId = id; }

    const NotificationStore& store() const { return _store; }
    // Whether a watcher holds the store now.
    bool WatcherRunning() const;
    // Whether a game runs on the store's data folder now (this one counts).
    static bool GameRunning(const std::filesystem::path& file);

private:
    void Change(const char* what, const std::function<bool(NotificationStore::Contents&)>& change);
    void StartWatcher();

    Options _options;
    NotificationStore _store;
    std::optional<int> _launchId;
    std::optional<NotificationIntent> _launchIntent;
};

}  // namespace platform
