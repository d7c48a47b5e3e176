#include "platform/DesktopNotifications.h"

#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/Debug.h"
#include "platform/Settings.h"

// POSIX leaves this declaration to the program; it is what hands the game's environment on to the
// watcher.
extern char** environ;

namespace platform {

namespace fs = std::filesystem;

// When the program's own path cannot be read, clicks start no game, and a watcher is known only if
// the setting names one.
DesktopNotifications::Options DesktopNotifications::OptionsFromSettings(const Settings& settings, const fs::path& dataFolder) {
    Options o;
    o.file = dataFolder / FileName;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) o.game = self;
    if (auto path = settings.Find(Settings::Notifier)) o.watcher = *path;  // empty: never start one
    else if (!ec) o.watcher = self.parent_path() / "quenby-notifier";
    return o;
}

namespace {
// The watcher and a game it starts may run in another folder.
DesktopNotifications::Options Absolute(DesktopNotifications::Options o) {
    std::error_code ec;
    if (!o.file.empty()) o.file = fs::absolute(o.file, ec);
    return o;
}
}  // namespace

// _store is built from the path already made absolute, which relies on _options being declared
// before _store.
DesktopNotifications::DesktopNotifications(Options options) : _options(Absolute(std::move(options))), _store(_options.file) {}

DesktopNotifications::~DesktopNotifications() {
}

void DesktopNotifications::Initialize() {
    std::error_code ec;
    if (_options.file.has_parent_path()) fs::create_directories(_options.file.parent_path(), ec);
    if (_launchId && !_launchIntent) {
        NotificationIntent intent;
        intent.id = *_launchId;
        if (auto contents = _store.Read()) {
            const auto& shown = contents->shown;
            auto it = std::find_if(shown.rbegin(), shown.rend(), [&](const NotificationIntent& e) { return e.id == intent.id; });
            if (it != shown.rend()) {
                intent = *it;
            } else {
                auto s = std::find_if(contents->scheduled.begin(), contents->scheduled.end(),
                                      [&](const NotificationIntent& e) { return e.id == intent.id; });
                if (s != contents->scheduled.end()) intent = *s;
            }
        }
        _launchIntent = intent;
    }
}

// The text in what completes the log line, as in "cannot register the channel". The function given
// returns true when it altered the contents and false when there was nothing to alter.
void DesktopNotifications::Change(const char* what, const std::function<bool(NotificationStore::Contents&)>& change) {
    auto result = _store.Update(change);
    if (!result) engine::Debug::LogError(std::string("Notifications: cannot ") + what + ": " + result.Reason());
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    Change("register the channel", [&](NotificationStore::Contents& c) {
        auto it = std::find_if(c.channels.begin(), c.channels.end(), [&](const NotificationChannel& k) { return k.id == channel.id; });
        if (it != c.channels.end()) {
            // Registering an identical channel again reports no change.
            if (*it == channel) return false;
            *it = channel;
        } else {
            c.channels.push_back(channel);
        }
        return true;
    });
}

void DesktopNotifications::SendNotification(const LocalNotification& notification, const std::string& channel, int id) {
    Change("schedule a notification", [&](NotificationStore::Contents& c) {
        // Removing the old entry first keeps one scheduled notification per id, so sending id 7
        // twice leaves only the second.
        std::erase_if(c.scheduled, [id](const NotificationIntent& e) { return e.id == id; });
        c.scheduled.push_back({id, channel, notification});
        return true;
    });
    // Started after the store is written, because a watcher that finds nothing left to show ends
    // by itself.
    StartWatcher();
}

void DesktopNotifications::CancelDisplayedNotification(int id) {
    // A shown bubble goes away by itself; what is left is the record of it.
    Change("cancel a shown notification", [id](NotificationStore::Contents& c) {
        return std::erase_if(c.shown, [id](const NotificationIntent& e) { return e.id == id; }) > 0;
    });
}

void DesktopNotifications::CancelScheduledNotification(int id) {
    Change("cancel a notification", [id](NotificationStore::Contents& c) {
        return std::erase_if(c.scheduled, [id](const NotificationIntent& e) { return e.id == id; }) > 0;
    });
}

void DesktopNotifications::CancelAllNotifications() {
    Change("cancel the notifications", [](NotificationStore::Contents& c) {
        // Registered channels are left alone; only the scheduled and shown lists are emptied.
        if (c.scheduled.empty() && c.shown.empty()) return false;
        c.scheduled.clear();
        c.shown.clear();
        return true;
    });
}

std::optional<NotificationIntent> DesktopNotifications::GetLastNotificationIntent() {
    if (!_launchId) return std::nullopt;
    // Covers a caller that asks before Initialize; this also takes the game's lock.
    if (!_launchIntent) Initialize();
    return _launchIntent;
}

bool DesktopNotifications::WatcherRunning() const {
    int fd = ::open((_options.file.string() + ".watcher").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The lock is only tried: if it is granted, no watcher had it, and the close below gives it
    // back. Errors other than EWOULDBLOCK count as not running.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

bool DesktopNotifications::GameRunning(const fs::path& file) {
    // The game holds its data folder, where the store is, while it runs.
    return DataFolderLock::IsHeld(file.has_parent_path() ? file.parent_path() : fs::path("."));
}

void DesktopNotifications::StartWatcher() {
    if (_options.watcher.empty() || WatcherRunning()) return;
    std::error_code ec;
    if (!fs::exists(_options.watcher, ec)) {
        engine::Debug::LogWarning("Notifications: no watcher at " + _options.watcher.string() + "; notifications show only while the game runs");
        return;
    }
    // argv keeps bare pointers into these strings, so they must stay alive and unchanged until
    // posix_spawn returns.
    std::string program = _options.watcher.string();
    std::string store = _options.file.string();
    std::string game = _options.game.string();
    std::vector<char*> argv = {program.data(), const_cast<char*>("--store"), store.data()};
    if (!game.empty()) {
        argv.push_back(const_cast<char*>("--game"));
        argv.push_back(game.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The watcher outlives the game: it keeps none of the game's terminal or
    // pipes open, or whatever reads the game's output would wait on it.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so strerror gets rc and not errno.
    if (rc != 0) {
        engine::Debug::LogError("Notifications: cannot start " + program + ": " + std::strerror(rc));
        return;
    }
    // The watcher leaves a child of its own behind and ends at once; waiting
    // for it keeps no zombie and lets the child outlive the game.
    int status = 0;
    // Only an interrupted wait is repeated; any other error ends the loop.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace platform
