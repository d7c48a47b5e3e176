// quenby-notifier: shows the game's scheduled notifications when they fall due
// while the game is in the background or closed. The game starts it when it
// schedules one; it works from the store file alone, keeps going while
// anything is scheduled, and ends when nothing is left.
#include <fcntl.h>
#include <libnotify/notify.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/NotificationStore.h"

namespace {

using platform::Clock;
using platform::NotificationChannel;
using platform::NotificationIntent;
using platform::NotificationStore;

const char* kUsage =
    "Usage: quenby-notifier --store FILE [--foreground] [--poll SECONDS]\n"
    "Shows the notifications in FILE (the game's notifications.json) as they fall due,\n"
    "through the desktop's notification service, and ends when none is left.\n"
    "  --foreground   stay attached (otherwise it goes on in the background at once)\n"
    "  --poll S       look at the file at least every S seconds (default 5)\n";

// The desktop sound theme's name for a new message; the notification service plays it.
constexpr const char* kSound = "message-new-instant";

NotifyUrgency UrgencyOf(const NotificationStore::Contents& contents, const std::string& channel) {
    for (const auto& c : contents.channels)
        if (c.id == channel) return c.importance == NotificationChannel::Importance::Low ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL;
    return NOTIFY_URGENCY_NORMAL;
}

void Show(const NotificationIntent& entry, NotifyUrgency urgency) {
    NotifyNotification* n = notify_notification_new(entry.notification.title.c_str(), entry.notification.body.c_str(), "applications-games");
    notify_notification_set_urgency(n, urgency);
    notify_notification_set_category(n, "x-quenby.reminder");
    notify_notification_set_hint(n, "sound-name", g_variant_new_string(kSound));
    notify_notification_set_hint(n, "desktop-entry", g_variant_new_string("quenby"));
    GError* error = nullptr;
    if (!notify_notification_show(n, &error)) {
        std::fprintf(stderr, "quenby-notifier: notification %d not shown (no notification service?): %s\n", entry.id,
                     error ? error->message : "unknown error");
        if (error) g_error_free(error);
    }
    g_object_unref(n);
}

}  // namespace

int main(int argc, char** argv) {
    std::string file;
    bool foreground = false;
    double poll = 5;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--store" && i + 1 < argc) {
            file = argv[++i];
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

    // One watcher per store: the one holding the lock.
    int lock = ::open((file + ".watcher").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0) return 0;

    notify_init("Quenby");
    NotificationStore store(file);
    int exitCode = 0;
    for (;;) {
        std::vector<NotificationIntent> due;
        NotificationStore::Contents snapshot;
        bool done = false;
        auto after = store.Update([&](NotificationStore::Contents& c) {
            due = NotificationStore::TakeDue(c, Clock::now());
            snapshot = c;
            if (c.scheduled.empty()) {
                // Let go of the watcher's lock while the store is still locked: a
                // game scheduling from now on finds no watcher and starts one.
                ::close(lock);
                lock = -1;
                done = true;
            }
            return !due.empty();
        });
        if (!after) {
            std::fprintf(stderr, "quenby-notifier: %s\n", after.Reason().c_str());
            exitCode = 1;
            break;
        }
        for (const auto& entry : due) Show(entry, UrgencyOf(snapshot, entry.channel));
        if (done) break;
        auto next = NotificationStore::NextFireTime(*after);
        if (!next) break;
        auto wait = std::min<Clock::duration>(*next - Clock::now(), std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(poll)));
        if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
    }
    notify_uninit();
    if (lock >= 0) ::close(lock);
    return exitCode;
}
