#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "FakeNotificationServer.h"
#include "engine/Debug.h"
#include "platform/DataFolderLock.h"
#include "platform/DesktopNotifications.h"
#include "platform/NotificationStore.h"
#include "support/ChildProcess.h"
#include "support/TestPaths.h"

namespace {

using namespace std::chrono_literals;
using platform::Clock;
using platform::DesktopNotifications;
using platform::LocalNotification;
using platform::NotificationChannel;
using platform::NotificationIntent;
using platform::NotificationStore;

const std::string kWatcher = std::string(QUENBY_BUILD_DIR) + "/quenby-notifier";

// The parsed result is dereferenced unchecked, so the text must be a form ParseTime accepts, with
// milliseconds and a closing Z.
Clock::time_point At(const char* utc) { return *NotificationStore::ParseTime(utc); }

// Texts follow from the id, so Entry(2, t) reads "Title 2" and "Body 2", and a mixed-up entry
// shows in a comparison. Leaving out repeat makes it fire once.
NotificationIntent Entry(int id, Clock::time_point when, std::optional<std::chrono::seconds> repeat = std::nullopt) {
    return {id, "channel_id", {"Title " + std::to_string(id), "Body " + std::to_string(id), when, repeat, "icon_small", "icon_large"}};
}

// The environment variable for the length of a scope.
struct ScopedEnv {
    std::string name;
    std::optional<std::string> old;
    ScopedEnv(std::string n, const std::string& value) : name(std::move(n)) {
        // Copied into a string before the variable is set, because setenv may invalidate the
        // pointer that getenv returned.
        if (const char* v = std::getenv(name.c_str())) old = v;
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    // A variable that was absent before is removed again rather than left behind as an empty one.
    ~ScopedEnv() {
        if (old) ::setenv(name.c_str(), old->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
};

TEST(NotificationStore, KeepsEverythingAcrossAWriteAndSetsADamagedFileAside) {
    testsupport::TempDir dir;
    NotificationStore store(dir / "notifications.json");
    NotificationStore::Contents c;
    c.channels.push_back({"channel_id", "Notifications Channel", "Generic notifications", NotificationChannel::Importance::High});
    c.scheduled.push_back(Entry(2, At("2026-05-02T06:00:00.000Z")));
    c.scheduled.push_back(Entry(5, At("2026-05-03T06:00:00.000Z"), 86400s));
    // Two UTF-8 bytes, quotes and a newline: text that JSON has to carry through or escape for the
    // title to come back the same.
    c.scheduled[0].notification.title = "Caf\xC3\xA9 \"quoted\"\n";
    c.shown.push_back(Entry(7, At("2024-02-29T23:59:59.000Z")));
    // The callback replaces the whole contents and returns true; the Read that follows shows they
    // reached the file.
    ASSERT_TRUE(store.Update([&](NotificationStore::Contents& now) {
        now = c;
        return true;
    }));
    auto read = store.Read();
    ASSERT_TRUE(read) << read.Reason();
    EXPECT_EQ(*read, c);

    {
        // This is well-formed JSON whose id is a string instead of a number, so it is the shape
        // that fails and not the syntax. The inner scope closes the stream, and so flushes it,
        // before the store reads.
        std::ofstream damaged(store.file(), std::ios::trunc);
        damaged << "{\"channels\":[], \"scheduled\":[{\"id\":\"two\"}], \"shown\":[]}";
    }
    engine::LogCapture log;
    read = store.Read();
    // A damaged file is no failed read: the store answers with empty contents, moves the old file
    // to a name ending in ".damaged" and logs that it did.
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, NotificationStore::Contents{});
    EXPECT_TRUE(std::filesystem::exists(store.file().string() + ".damaged"));
    EXPECT_TRUE(log.ContainsPart("set aside"));

    // 250999 microseconds are 250.999 ms and print as .250, so the time is cut to whole
    // milliseconds and not rounded up to .251.
    EXPECT_EQ(NotificationStore::FormatTime(At("2026-05-02T06:00:00.000Z") + std::chrono::microseconds(250999)), "2026-05-02T06:00:00.250Z");
    // Refused in turn: a day February lacks, a missing T and Z, missing milliseconds, hour 24, and
    // a year too far ahead although the text has the right form.
    for (const char* bad : {"2026-02-30T06:00:00.000Z", "2026-05-02 06:00:00.000", "2026-05-02T06:00:00Z", "2026-05-02T24:00:00.000Z",
                            "4052-05-02T06:00:00.000Z"})
        EXPECT_FALSE(NotificationStore::ParseTime(bad)) << bad;
}

TEST(NotificationStore, TakesWhatIsDueSoonestFirstAndMovesRepeatingOnesPastNow) {
    const auto now = At("2026-05-02T12:00:00.000Z");
    NotificationStore::Contents c;
    c.scheduled = {
        Entry(1, now + 1s),                       // not yet
        Entry(2, now),                            // due now
        Entry(3, now - 90min, 3600s),             // two hourly moments behind: shown once, next at 12:30
        Entry(4, now - 10min),                    // due before 2
    };
    // Works on contents in memory with the time passed in, so no clock or file takes part. The
    // fire times are 10:30 for 3, 11:50 for 4 and 12:00 for 2, which gives the order 3, 4, 2; a
    // time equal to now counts as due.
    auto due = NotificationStore::TakeDue(c, now);
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[0].id, 3);
    EXPECT_EQ(due[1].id, 4);
    EXPECT_EQ(due[2].id, 2);
    // The one-time entries 2 and 4 have left the schedule. The repeating entry 3 stays in it,
    // behind 1 as before.
    ASSERT_EQ(c.scheduled.size(), 2u);
    EXPECT_EQ(c.scheduled[0].id, 1);
    EXPECT_EQ(c.scheduled[1].id, 3);
    // From 10:30 in steps of 3600 s come 11:30 and 12:30; the first moment after 12:00 is kept,
    // and 11:30 gets no showing of its own.
    EXPECT_EQ(NotificationStore::FormatTime(c.scheduled[1].notification.fireTime), "2026-05-02T12:30:00.000Z");
    // Entry 3 counts among the shown ones too, although it is still scheduled.
    EXPECT_EQ(c.shown.size(), 3u);
    EXPECT_EQ(NotificationStore::NextFireTime(c), now + 1s);
}

// A pipe reports its end only when the last descriptor for its write side is closed. A watcher
// that inherited the game's standard output would hold it open, and a reader such as tee would
// wait on after the game had gone. The test therefore swaps descriptor 1 itself, which is what a
// child process inherits.
TEST(DesktopNotifications, TheWatcherKeepsNoneOfTheGamesOutputOpen) {
    notifytest::FakeNotificationServer server;
    ASSERT_FALSE(server.address().empty()) << "no private D-Bus session (is dbus-daemon installed?)";
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", server.address());
    testsupport::TempDir dir;
    // The game's output goes to a pipe while it starts the watcher, as under `./play | tee`.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // Text still buffered from before belongs to the real output; without this flush it would land
    // in the pipe and upset the read further down.
    std::fflush(stdout);
    const int savedOut = ::dup(1);
    ::dup2(pipeEnds[1], 1);
    ::close(pipeEnds[1]);
    // Created while descriptor 1 is the pipe, so a watcher started from here on would inherit the
    // pipe if nothing prevented it.
    DesktopNotifications notifications({dir / "notifications.json", kWatcher, ""});
    notifications.Initialize();
    notifications.RegisterChannel({"channel_id", "Notifications Channel", "Generic notifications", NotificationChannel::Importance::High});
    notifications.SendNotification({"Furnace", "The cake is baked", Clock::now() + 1500ms, std::nullopt, "icon_small", "icon_large"},
                                   "channel_id", 2);
    // Flushed while descriptor 1 is still the pipe, so output buffered since the swap shows up
    // there and not in the test's own output.
    std::fflush(stdout);
    ::dup2(savedOut, 1);
    ::close(savedOut);
    // Waits at most 40 times 50 ms, which is two seconds, for the watcher to come up.
    for (int i = 0; i < 40 && !notifications.WatcherRunning(); ++i) std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(notifications.WatcherRunning());
    // The game's side is closed: the pipe ends at once, though the watcher still runs.
    pollfd ready{pipeEnds[0], POLLIN, 0};
    // Poll returns 1 for data as well as for a hang-up; the read tells them apart, as 0 bytes
    // means the end of the pipe and also that nothing had been written to it.
    EXPECT_EQ(::poll(&ready, 1, 2000), 1);
    char byte = 0;
    EXPECT_EQ(::read(pipeEnds[0], &byte, 1), 0);
    // Asked again after the read, because a watcher that had merely exited would have closed the
    // pipe as well and proved nothing.
    EXPECT_TRUE(notifications.WatcherRunning());
    ::close(pipeEnds[0]);
    ASSERT_TRUE(server.WaitFor(1));
    for (int i = 0; i < 200 && notifications.WatcherRunning(); ++i) std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(notifications.WatcherRunning());
}

TEST(DesktopNotifications, TheWatcherShowsEachWhenDueThroughTheDesktopServiceAndEnds) {
    notifytest::FakeNotificationServer server;
    ASSERT_FALSE(server.address().empty()) << "no private D-Bus session (is dbus-daemon installed?)";
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", server.address());
    testsupport::TempDir dir;
    DesktopNotifications notifications({dir / "notifications.json", kWatcher, ""});
    notifications.Initialize();
    notifications.RegisterChannel({"channel_id", "Notifications Channel", "Generic notifications", NotificationChannel::Importance::High});

    // One base time for all three calls keeps the gaps between their fire times fixed, however
    // long each call takes.
    auto now = Clock::now();
    notifications.SendNotification({"Old title", "Old body", now + 1000ms, std::nullopt, "icon_small", "icon_large"}, "channel_id", 2);
    notifications.SendNotification({"Daily box", "Your boxes are back", now + 1600ms, std::nullopt, "icon_small", "icon_large"}, "channel_id", 5);
    // The same id again replaces the first.
    notifications.SendNotification({"Furnace", "The cake is baked", now + 1200ms, std::nullopt, "icon_small", "icon_large"}, "channel_id", 2);
    EXPECT_TRUE(notifications.WatcherRunning());

    // Three were sent but only two arrive, as id 2 was replaced. They come by fire time, 1200 ms
    // before 1600 ms, although id 5 was sent before the final version of id 2.
    ASSERT_TRUE(server.WaitFor(2));
    auto shown = server.shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].app, "Quenby");
    EXPECT_EQ(shown[0].title, "Furnace");
    EXPECT_EQ(shown[0].body, "The cake is baked");
    EXPECT_EQ(shown[0].sound, "message-new-instant");
    EXPECT_EQ(shown[0].urgency, 1);
    EXPECT_EQ(shown[1].title, "Daily box");

    // Nothing left to show: it ends by itself.
    for (int i = 0; i < 200 && notifications.WatcherRunning(); ++i) std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(notifications.WatcherRunning());
    // Read once the watcher has ended, so this is what it left in the shared file: both entries
    // have gone from scheduled to shown.
    auto left = notifications.store().Read();
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->scheduled.empty());
    ASSERT_EQ(left->shown.size(), 2u);

    // Id 5 is no longer scheduled by now, yet its channel and title can still be found from the id
    // alone.
    notifications.SetLaunchNotification(5);
    auto intent = notifications.GetLastNotificationIntent();
    ASSERT_TRUE(intent);
    EXPECT_EQ(intent->channel, "channel_id");
    EXPECT_EQ(intent->notification.title, "Daily box");
}

TEST(DesktopNotifications, ACancelledNotificationIsNeverShown) {
    notifytest::FakeNotificationServer server;
    ASSERT_FALSE(server.address().empty());
    testsupport::TempDir dir;
    // The game is about: no watcher of its own, the test runs one.
    DesktopNotifications notifications({dir / "notifications.json", "", ""});
    notifications.SendNotification({"Soon", "now", Clock::now() + 200ms, std::nullopt, "", ""}, "channel_id", 2);
    // A minute ahead, far beyond the other steps, so it cannot come due before it is cancelled.
    notifications.SendNotification({"Later", "cancelled", Clock::now() + 60s, std::nullopt, "", ""}, "channel_id", 5);
    // Started only after both entries are stored, because a watcher that finds nothing scheduled
    // ends. The bus address goes to this child alone, and the test's own environment stays as it
    // is.
    testsupport::ChildProcess watcher({kWatcher, "--store", notifications.store().file().string(), "--foreground", "--poll", "0.1"},
                                      {"DBUS_SESSION_BUS_ADDRESS=" + server.address()});
    // Once "Soon" has arrived the watcher has surely read the store, so the cancellation happens
    // under a running watcher that must notice the changed file.
    ASSERT_TRUE(server.WaitFor(1));
    notifications.CancelScheduledNotification(5);
    EXPECT_EQ(watcher.Wait(), 0) << "the watcher ends once nothing is scheduled";
    ASSERT_EQ(server.shown().size(), 1u);
    EXPECT_EQ(server.shown()[0].title, "Soon");
}

TEST(DesktopNotifications, AClickOnAShownOneStartsTheGameFromItAndWhatTheGameCancelsIsClosed) {
    enum class Then { Click, ClickWhileTheGameRuns, GameCancels, PlayerDismisses };
    struct Case {
        Then then;
        const char* printed;  // the watcher's line, if any
        bool started;
    } cases[] = {
        {Then::Click, "quenby-notifier: notification 2 opened: started ", true},
        {Then::ClickWhileTheGameRuns, "quenby-notifier: notification 2 opened while the game runs; nothing started", false},
        {Then::GameCancels, nullptr, false},
        // Closed without a click: nothing is left waiting, so the watcher does not wait on.
        {Then::PlayerDismisses, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.then));
        notifytest::FakeNotificationServer server(true);
        ASSERT_FALSE(server.address().empty());
        testsupport::TempDir dir;
        // A stand-in for the game that writes down how it was started.
        const auto game = dir / "game.sh";
        const auto started = dir / "started.txt";
        std::ofstream(game) << "#!/bin/sh\necho \"$@\" > '" << started.string() << ".part' && mv '" << started.string() << ".part' '"
                            << started.string() << "'\n";
        std::filesystem::permissions(game, std::filesystem::perms::owner_all);
        DesktopNotifications notifications({dir / "notifications.json", "", game});
        // A game on this folder holds it from its start on.
        if (c.then == Then::ClickWhileTheGameRuns) ASSERT_TRUE(platform::DataFolderLock::Take(dir.path()));
        notifications.SendNotification({"Furnace", "The cake is baked", Clock::now() + 100ms, std::nullopt, "", ""}, "channel_id", 2);
        testsupport::ChildProcess watcher(
            {kWatcher, "--store", notifications.store().file().string(), "--game", game.string(), "--foreground", "--poll", "0.1"},
            {"DBUS_SESSION_BUS_ADDRESS=" + server.address()});
        ASSERT_TRUE(server.WaitFor(1));
        const auto shown = server.shown()[0];
        EXPECT_EQ(shown.actions, (std::vector<std::string>{"default", "Open"}));
        if (c.then == Then::GameCancels) notifications.CancelAllNotifications();
        else if (c.then == Then::PlayerDismisses) server.Dismiss(shown.id);
        else server.Invoke(shown.id, "default");
        if (c.printed) {
            auto line = watcher.ReadLine();
            ASSERT_TRUE(line);
            EXPECT_EQ(line->rfind(c.printed, 0), 0u) << *line;
        }
        if (c.then != Then::PlayerDismisses) EXPECT_TRUE(server.WaitForClosed(shown.id)) << "the watcher closes it";
        EXPECT_EQ(watcher.Wait(), 0) << "nothing scheduled, nothing to click: it ends";
        if (c.started) {
            for (int i = 0; i < 200 && !std::filesystem::exists(started); ++i) std::this_thread::sleep_for(20ms);
            std::ifstream in(started);
            std::string args;
            std::getline(in, args);
            EXPECT_EQ(args, "--data-dir " + dir.path().string() + " --notification 2");
        } else {
            EXPECT_FALSE(std::filesystem::exists(started));
        }
        platform::DataFolderLock::ReleaseAll();
    }
}

}  // namespace
