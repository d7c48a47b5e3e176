// The built game playing levels by itself (--autoplay), killed at random
// moments again and again; after each kill a start, whose files must show
// every level booked with its reward paid once (the candies and cake pieces
// are exactly what the booked levels pay) and the next pack open after each
// full pack. ./test kills a few times; bench/kill-autoplay.sh runs the long
// sweep (QUENBY_AUTOPLAY_KILLS=1000).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "database/FileSerializer.h"
#include "database/GlobalDatabase.h"
#include "database/ProgressContainer.h"
#include "database/UserDataContainer.h"
#include "economy/LevelReward.h"
#include "support/ChildProcess.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;
using namespace Scripts::Database;
using namespace Scripts::Database::Containers;

namespace {

const std::string Game = std::string(QUENBY_BUILD_DIR) + "/quenby";

int Kills() {
    const char* n = std::getenv("QUENBY_AUTOPLAY_KILLS");
    return n ? std::max(1, std::atoi(n)) : 6;
}

template <typename C>
C Read(const fs::path& data) {
    auto loaded = FileSerializer::Load<C>(data / ".databases" / (C().FullClassName() + ".bytes"), false);
    EXPECT_EQ(loaded.state, LoadState::Good);
    return loaded.value.value_or(C());
}

TEST(KillDuringAutoplay, RandomKillsLoseNoLevelNoRewardNoPackAndPayNothingTwice) {
    testsupport::TempDir dir;
    const fs::path data = dir / "data";
    std::mt19937 random(20270104);
    std::uniform_int_distribution<int> killAfterMs(0, 1200);
    int booked = 0, players = 1, levels = 0;
    const int kills = Kills();
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        // The first regular pack not yet full, from its next level on; with
        // every pack full, a new player in a new folder.
        std::string pack;
        int next = 1;
        if (fs::exists(data / ".databases")) {
            const ProgressContainer progress = Read<ProgressContainer>(data);
            for (const auto& p : GlobalDatabase::PacksData()) {
                if (p.IsBonus) continue;
                const auto* r = progress.GetByID(p.PackID);
                if (r && r->completed < p.TotalLevels) {
                    pack = p.PackID;
                    next = r->completed + 1;
                    break;
                }
            }
            if (pack.empty()) {
                fs::remove_all(data);
                booked = 0;
                ++players;
            }
        }
        if (pack.empty()) pack = "1";
        {
            testsupport::ChildProcess game({Game, "--headless", "--autoplay", "--level", pack + ":" + std::to_string(next), "--data-dir", data.string()});
            // However slow the build, it plays on past its first level before
            // the kill, which falls anywhere from there on.
            ASSERT_TRUE(game.ReadLine(120)) << "no level was played";
            std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
            game.Signal(SIGKILL);
            game.Wait();
        }
        // The start after the kill.
        testsupport::ChildProcess start({Game, "--headless", "--frames", "10", "--data-dir", data.string()});
        ASSERT_EQ(start.Wait(60), 0);

        const ProgressContainer progress = Read<ProgressContainer>(data);
        const UserDataContainer wallet = Read<UserDataContainer>(data);
        int candies = 100, cake = 0, done = 0;
        for (const auto& p : GlobalDatabase::PacksData()) {
            if (p.IsBonus) continue;
            const auto* r = progress.GetByID(p.PackID);
            if (!r) continue;
            done += r->completed;
            for (int i = 0; i < r->completed; ++i) {
                const LevelReward reward(i);
                candies += reward.candie;
                cake += reward.cake;
            }
            if (r->completed == p.TotalLevels && p.IsNextExist()) {
                const auto* following = progress.GetByID(p.NextPackID);
                EXPECT_TRUE(following && following->isOpened) << "pack " << p.NextPackID << " opens after pack " << p.PackID;
            }
        }
        EXPECT_GE(done, booked) << "a booked level was lost";
        levels += done - booked;
        booked = done;
        ASSERT_EQ(wallet.GetCurrencyValue(Bank::Currency::Candies), candies) << "after " << done << " levels";
        ASSERT_EQ(wallet.GetCurrencyValue(Bank::Currency::Cake), cake) << "after " << done << " levels";
    }
    std::printf("KillDuringAutoplay: %d kills, %d levels booked by %d players\n", kills, levels, players);
    EXPECT_GT(levels, 0);
}

}  // namespace
