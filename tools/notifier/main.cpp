// quenby-notifier: shows the game's scheduled notifications when they fall due
// while the game is in the background or closed. The game starts it when it
// schedules one; it works from the store file alone, keeps going while
// anything is scheduled or a shown one can still be clicked, and ends when
// neither is left.
//
// With --game, and where the desktop's notification service offers actions,
// a click on a shown notification starts the game as if from it
// (GAME --data-dir <the store's folder> --notification ID), unless a game
// holds the store already. A shown notification the game cancelled (it took
// it out of the store's shown list) is closed.
#include <fcntl.h>
#include <libnotify/notify.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/DesktopNotifications.h"
#include "platform/NotificationStore.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using platform::Clock;
using platform::NotificationChannel;
using platform::NotificationIntent;
using platform::NotificationStore;

const char* kUsage =
    "Usage: quenby-notifier --store FILE [--game PROGRAM] [--foreground] [--poll SECONDS]\n"
    "Quenby's reminders on the desktop. The game starts this when it schedules one (the\n"
    "oven's baked piece, the next morning's boxes); it shows the notifications in FILE (the\n"
    "game's notifications.json) as they fall due, through the desktop's notification\n"
    "service, also after the game is closed. It ends by itself once nothing is scheduled\n"
    "and no notification it showed can still be clicked (12 hours at most), or when\n"
    "FILE's folder is removed; one runs per data folder.\n"
    "  --game PROGRAM  a click on a shown notification starts PROGRAM from it (when the\n"
    "                  service offers actions and no game holds FILE)\n"
    "  --foreground    stay attached (otherwise it goes on in the background at once)\n"
    "  --poll S        look at the file at least every S seconds (default 5)\n"
    "To stop it: pkill -x quenby-notifier (nothing is lost; the game starts it again when\n"
    "it next schedules a reminder). To turn reminders off: notifier = in the game's\n"
    "settings.ini (or quenby --set notifier=, or QUENBY_NOTIFIER= in the environment).\n";

// The desktop sound theme's name for a new message; the notification service plays it.
constexpr const char* kSound = "message-new-instant";
// A notification nobody closed or clicked in this time is no longer waited for.
constexpr auto kClickableFor = 12h;

NotifyUrgency UrgencyOf(const NotificationStore::Contents& contents, const std::string& channel) {
    for (const auto& c : contents.channels)
        if (c.id == channel) return c.importance == NotificationChannel::Importance::Low ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL;
    return NOTIFY_URGENCY_NORMAL;
}

bool ServerOffersActions() {
    GList* caps = notify_get_server_caps();
    bool found = false;
    for (GList* c = caps; c; c = c->next)
        if (std::strcmp(static_cast<const char*>(c->data), "actions") == 0) found = true;
    g_list_free_full(caps, g_free);
    return found;
}

class Watcher {
public:
    Watcher(std::string file, std::string game, double poll, int lock)
        : _store(file), _file(std::move(file)), _game(std::move(game)), _poll(poll), _lock(lock) {}

    int Run() {
        _loop = g_main_loop_new(nullptr, FALSE);
        Arm(Clock::duration::zero());
        g_main_loop_run(_loop);
        for (auto& [id, open] : _open) Dispose(open);
        _open.clear();
        g_main_loop_unref(_loop);
        if (_lock >= 0) ::close(_lock);
        return _exitCode;
    }

private:
    struct Click {
        Watcher* watcher;
        int id;
    };
    // A shown notification that a click may still open.
    struct Open {
        NotifyNotification* notification = nullptr;
        std::unique_ptr<Click> click;
        Clock::time_point shownAt;
        bool closed = false;
    };

    void Arm(Clock::duration wait) {
        if (_timer) g_source_remove(_timer);
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::max(wait, Clock::duration::zero())).count();
        _timer = g_timeout_add(static_cast<guint>(ms), &Watcher::OnTimer, this);
    }

    static gboolean OnTimer(gpointer self) {
        auto* w = static_cast<Watcher*>(self);
        w->_timer = 0;
        w->Tick();
        return G_SOURCE_REMOVE;
    }

    void Tick() {
        // The player's data went (a folder removed): nothing is left to show, and
        // writing the store would bring the folder back.
        std::error_code ec;
        if (!std::filesystem::is_directory(std::filesystem::path(_file).parent_path(), ec)) {
            g_main_loop_quit(_loop);
            return;
        }
        const auto now = Clock::now();
        for (auto it = _open.begin(); it != _open.end();) {
            if (it->second.closed || now - it->second.shownAt > kClickableFor) {
                Dispose(it->second);
                it = _open.erase(it);
            } else {
                ++it;
            }
        }

        std::vector<NotificationIntent> due;
        std::vector<int> cancelled;
        NotificationStore::Contents snapshot;
        bool clickable = false;
        bool done = false;
        auto after = _store.Update([&](NotificationStore::Contents& c) {
            due = NotificationStore::TakeDue(c, now);
            snapshot = c;
            std::set<int> shown;
            for (const auto& e : c.shown) shown.insert(e.id);
            std::set<int> replaced;
            for (const auto& e : due) replaced.insert(e.id);
            std::size_t stillOpen = 0;
            for (const auto& [id, open] : _open) {
                if (!shown.count(id)) cancelled.push_back(id);
                else if (!replaced.count(id)) ++stillOpen;
            }
            clickable = !due.empty() && !_game.empty() && ServerOffersActions();
            if (c.scheduled.empty() && stillOpen == 0 && !clickable) {
                // Let go of the watcher's lock while the store is still locked: a
                // game scheduling from now on finds no watcher and starts one.
                ::close(_lock);
                _lock = -1;
                done = true;
            }
            return !due.empty();
        });
        if (!after) {
            std::fprintf(stderr, "quenby-notifier: %s\n", after.Reason().c_str());
            _exitCode = 1;
            g_main_loop_quit(_loop);
            return;
        }
        for (int id : cancelled) Close(id);
        for (const auto& entry : due) {
            Close(entry.id);  // the same id again replaces the one shown
            Show(entry, UrgencyOf(snapshot, entry.channel), clickable);
        }
        if (done) {
            g_main_loop_quit(_loop);
            return;
        }
        const auto poll = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(_poll));
        auto next = NotificationStore::NextFireTime(*after);
        Arm(next ? std::min<Clock::duration>(*next - Clock::now(), poll) : poll);
    }

    void Show(const NotificationIntent& entry, NotifyUrgency urgency, bool clickable) {
        NotifyNotification* n =
            notify_notification_new(entry.notification.title.c_str(), entry.notification.body.c_str(), "applications-games");
        notify_notification_set_urgency(n, urgency);
        notify_notification_set_category(n, "x-quenby.reminder");
        notify_notification_set_hint(n, "sound-name", g_variant_new_string(kSound));
        notify_notification_set_hint(n, "desktop-entry", g_variant_new_string("quenby"));
        Open open;
        if (clickable) {
            open.click = std::make_unique<Click>(Click{this, entry.id});
            // "default" is the click on the notification itself.
            notify_notification_add_action(n, "default", "Open", &Watcher::OnClicked, open.click.get(), nullptr);
            g_signal_connect(n, "closed", G_CALLBACK(&Watcher::OnClosed), open.click.get());
        }
        GError* error = nullptr;
        if (!notify_notification_show(n, &error)) {
            std::fprintf(stderr, "quenby-notifier: notification %d not shown (no notification service?): %s\n", entry.id,
                         error ? error->message : "unknown error");
            if (error) g_error_free(error);
            clickable = false;
        }
        if (!clickable) {
            if (open.click) g_signal_handlers_disconnect_by_data(n, open.click.get());
            g_object_unref(n);
            return;
        }
        open.notification = n;
        open.shownAt = Clock::now();
        _open[entry.id] = std::move(open);
    }

    void Close(int id) {
        auto it = _open.find(id);
        if (it == _open.end()) return;
        Open open = std::move(it->second);
        _open.erase(it);
        notify_notification_close(open.notification, nullptr);
        Dispose(open);
    }

    static void Dispose(Open& open) {
        if (!open.notification) return;
        g_signal_handlers_disconnect_by_data(open.notification, open.click.get());
        g_object_unref(open.notification);
        open.notification = nullptr;
    }

    // Both run inside the notification's own signal: it is let go in the next tick.
    static void OnClicked(NotifyNotification* n, char*, gpointer data) {
        auto* click = static_cast<Click*>(data);
        click->watcher->StartGame(click->id);
        notify_notification_close(n, nullptr);
        OnClosed(n, data);
    }

    static void OnClosed(NotifyNotification*, gpointer data) {
        auto* click = static_cast<Click*>(data);
        Watcher* w = click->watcher;
        if (auto it = w->_open.find(click->id); it != w->_open.end()) it->second.closed = true;
        w->Arm(Clock::duration::zero());
    }

    void StartGame(int id) {
        if (platform::DesktopNotifications::GameRunning(_file)) {
            std::printf("quenby-notifier: notification %d opened while the game runs; nothing started\n", id);
            std::fflush(stdout);
            return;
        }
        std::string program = _game;
        std::string dataDir = std::filesystem::path(_file).parent_path().string();
        std::string idText = std::to_string(id);
        std::vector<char*> argv = {program.data(), const_cast<char*>("--data-dir"), dataDir.data(),
                                   const_cast<char*>("--notification"), idText.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        // This process lets its children go unwaited for; the game must not inherit that.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGCHLD);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
        pid_t pid = 0;
        int rc = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            std::fprintf(stderr, "quenby-notifier: cannot start %s: %s\n", program.c_str(), std::strerror(rc));
            return;
        }
        std::printf("quenby-notifier: notification %d opened: started %s\n", id, program.c_str());
        std::fflush(stdout);
    }

    NotificationStore _store;
    std::string _file;
    std::string _game;
    double _poll;
    int _lock;
    GMainLoop* _loop = nullptr;
    guint _timer = 0;
    std::map<int, Open> _open;
    int _exitCode = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::string file;
    std::string game;
    bool foreground = false;
    double poll = 5;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--store" && i + 1 < argc) {
            file = argv[++i];
        } else if (a == "--game" && i + 1 < argc) {
            game = argv[++i];
        } else if (a == "--foreground") {
            foreground = true;
        } else if (a == "--poll" && i + 1 < argc) {
            poll = std::clamp(std::atof(argv[++i]), 0.05, 60.0);
        } else if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else {
            std::fprintf(stderr, "quenby-notifier: unknown option '%s'\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    if (file.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!foreground) {
        // The game waits for this process; the child goes on in a session of its own.
        pid_t child = fork();
        if (child < 0) return 1;
        if (child > 0) return 0;
        setsid();
    }
    // The games a click starts are nobody's to wait for.
    ::signal(SIGCHLD, SIG_IGN);

    // One watcher per store: the one holding the lock.
    int lock = ::open((file + ".watcher").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0) return 0;

    notify_init("Quenby");
    int exitCode = Watcher(file, game, poll, lock).Run();
    notify_uninit();
    return exitCode;
}
