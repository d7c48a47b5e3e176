// The game killed while it saves a pack's last level: at every rename and
// every flush of the save, in turn, a child process playing the main scene
// dies (SIGKILL from the file device); the next start must show the level
// with its reward and the next pack open, or none of the three, and never
// half of it or a reward twice.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "database/FileSerializer.h"
#include "database/LocalDatabase.h"
#include "database/ProgressContainer.h"
#include "database/SaveCommit.h"
#include "economy/LevelReward.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "platform/PlayerPrefs.h"
#include "scenesupport/MainScene.h"
#include "shared/ServiceLocator.h"
#include "shared/Variables.h"
#include "support/ChildProcess.h"
#include "support/FaultyFileDevice.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;
using Scripts::Database::LocalDatabase;

namespace {

struct Wallet {
    int candies = 0, cake = 0;
    bool operator==(const Wallet&) const = default;
};

Wallet WalletOf(LocalDatabase& db) {
    auto& u = db.UserDataContainer();
    return {u.GetCurrencyValue(Bank::Currency::Candies), u.GetCurrencyValue(Bank::Currency::Cake)};
}

// Plays the last level of pack "1" in the data folder; with killAt > 0 the
// process dies at that rename or flush. Returns how many there were.
[[noreturn]] void PlayLastLevel(const fs::path& data, int killAt, int report) {
    int calls = 0;
    {
        testsupport::MainScene game(data, {.returningPlayer = true, .prefsFile = data / "prefs.sqlite"});
        game.engine.Steps(5);
        Variables::selectedPackId = "1";
        events::Publish(events::StartGame{std::string("1"), 39, true});
        testsupport::FaultyFileDevice::Scope device;
        if (killAt > 0) device->KillAt(killAt);
        const std::string failed = game.Run("wait 3\nsolve\nwait 2\n");
        calls = device->calls;
        if (!failed.empty()) calls = -1;
        (void)!::write(report, &calls, sizeof calls);
    }
    ::_exit(0);
}

TEST(KillDuringLevel, EveryRenameAndFlushOfAPacksLastLevelKeepsAllOrNothing) {
    testsupport::TempDir dir;
    const fs::path start = dir / "start";
    Wallet before;
    {
        testsupport::MainScene game(start, {.returningPlayer = true, .prefsFile = start / "prefs.sqlite"});
        game.engine.Steps(5);
        auto& progress = game.Local().ProgressContainer();
        progress.GetByID("1")->completed = 39;
        progress.Save();
        before = WalletOf(game.Local());
    }
    const LevelReward reward(39);
    ASSERT_GT(reward.candie, 0);
    const Wallet paid{before.candies + reward.candie, before.cake + reward.cake};

    int kills = 0, whole = 0, none = 0;
    for (int killAt = 1;; ++killAt) {
        SCOPED_TRACE("killed at call " + std::to_string(killAt));
        const fs::path data = dir / ("run" + std::to_string(killAt));
        fs::copy(start, data, fs::copy_options::recursive);
        const auto run = testsupport::RunForked([&](int report) { PlayLastLevel(data, killAt, report); });
        ASSERT_NE(run.reported.value_or(0), -1) << "the level was not played";
        const bool killed = run.killed;
        ASSERT_TRUE(killed || run.reported);

        testsupport::MainScene next(data, {.returningPlayer = true, .prefsFile = data / "prefs.sqlite"});
        next.engine.Steps(2);
        auto& db = next.Local();
        const auto* pack1 = db.ProgressContainer().GetByID("1");
        ASSERT_NE(pack1, nullptr);
        const bool booked = pack1->completed == 40;
        if (booked) {
            ++whole;
            EXPECT_EQ(WalletOf(db), paid) << "the reward is paid exactly once";
            const auto* pack2 = db.ProgressContainer().GetByID("2");
            EXPECT_TRUE(pack2 && pack2->isOpened) << "the next pack is open";
        } else {
            ++none;
            EXPECT_EQ(pack1->completed, 39);
            EXPECT_EQ(WalletOf(db), before) << "nothing paid for a level not booked";
            EXPECT_EQ(db.ProgressContainer().GetByID("2"), nullptr);
        }
        EXPECT_FALSE(fs::exists(Scripts::Database::SaveCommit::JournalPath(data))) << "the start finished or dropped it";
        fs::remove_all(data);
        if (!killed) {
            EXPECT_TRUE(booked) << "a run that was not killed saved its level";
            break;
        }
        ++kills;
        ASSERT_LT(killAt, 400) << "the kills never stop";
    }
    std::printf("KillDuringLevel: %d kills, %d starts with the level, %d without\n", kills, whole, none);
    EXPECT_GT(whole, 0);
    EXPECT_GT(none, 0);
}

}  // namespace
