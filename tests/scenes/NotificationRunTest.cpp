// The game as a program, started as if from one of its notifications: the
// notification's window opens five seconds after start, and what the game
// schedules as it closes is in its data folder's notification file.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "economy/EconomySceneSettings.h"
#include "platform/DesktopNotifications.h"
#include "platform/Localization.h"
#include "platform/NotificationStore.h"
#include "support/ChildProcess.h"
#include "support/TestPaths.h"

namespace {

using namespace std::chrono_literals;

TEST(NotificationRun, StartedFromANotificationTheGameOpensItsWindowFiveSecondsLaterAndSchedulesAsItCloses) {
    const std::string waiting = platform::Localization::Instance().Get("wfurnace_waiting");
    struct Case {
        std::optional<int> notification;
        std::string steps;
        std::vector<int> scheduled;  // ids, after the game closed
    } cases[] = {
        // A bake started in the furnace window: its notification is set for the bake's end.
        {2, "wait 4.9\nexpect-no-window\nwait 0.3\nexpect-window Furnace\npress MainButton\nwait 1\nexpect-text " + waiting + "\nquit\n",
         {2, 5}},
        {5, "wait 4.9\nexpect-no-window\nwait 0.3\nexpect-window Lootbox\nquit\n", {5}},
        {std::nullopt, "wait 6\nexpect-no-window\nquit\n", {5}},
    };
    const std::string game = std::string(QUENBY_BUILD_DIR) + "/quenby";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notification ? *c.notification : -1);
        testsupport::TempDir dir;
        const auto script = dir / "steps.txt";
        std::ofstream(script) << c.steps;
        const auto data = dir / "data";
        std::vector<std::string> args = {game, "--headless", "--script", script.string(), "--data-dir", data.string()};
        if (c.notification) {
            args.push_back("--notification");
            args.push_back(std::to_string(*c.notification));
        }
        const auto started = platform::Clock::now();
        testsupport::ChildProcess run(args);
        ASSERT_TRUE(run.started());
        std::string last;
        while (auto line = run.ReadLine(60)) last = *line;
        ASSERT_EQ(run.Wait(60), 0) << last;
        const auto ended = platform::Clock::now();

        platform::NotificationStore store(data / platform::DesktopNotifications::FileName);
        auto contents = store.Read();
        ASSERT_TRUE(contents);
        std::vector<int> ids;
        for (const auto& e : contents->scheduled) {
            ids.push_back(e.id);
            if (e.id == 2) {
                // The bake started while the game ran.
                const auto bake = std::chrono::minutes(EconomySceneSettings::FurnaceBakeMinutes);
                EXPECT_GE(e.notification.fireTime, started + bake - 2s);
                EXPECT_LE(e.notification.fireTime, ended + bake);
            }
        }
        EXPECT_EQ(ids, c.scheduled);
    }
}

}  // namespace
