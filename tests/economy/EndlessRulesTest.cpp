// The endless levels' rules over the player's real files: a solve counts for
// its difficulty, and the run goes on after a restart with the level that was
// next, never one it gave before.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "database/FreshLevelsStore.h"
#include "economy/EconomyWorld.h"
#include "economy/EndlessRules.h"
#include "engine/Random.h"
#include "platform/RandomSeedSetting.h"
#include "platform/Settings.h"

namespace {

using LevelGen::Difficulty;
using LevelGen::EndlessLevel;
using Scripts::Database::FreshLevelsStore;

class EndlessGame {
public:
    EndlessGame() {
        world.Start();
        Open();
    }
    void Restart() {
        rules.reset();
        world.Restart();
        Open();
    }
    EndlessLevel Next(Difficulty d) {
        auto run = rules->Run(d);
        EXPECT_TRUE(run) << run.Reason();
        auto level = run->Next();
        EXPECT_TRUE(level) << level.Reason();
        return *level;
    }
    int Solve(const EndlessLevel& level) {
        auto count = rules->Solved(level);
        EXPECT_TRUE(count) << count.Reason();
        return count ? *count : -1;
    }

    econtest::EconomyWorld world;
    std::unique_ptr<FreshLevelsStore> store;
    std::unique_ptr<EndlessRules> rules;
    int seedsDrawn = 0;

private:
    void Open() {
        store = std::make_unique<FreshLevelsStore>();
        store->Load();
        rules = std::make_unique<EndlessRules>(*store, [this] { return 0x5eed0000u + static_cast<std::uint64_t>(++seedsDrawn); });
    }
};

bool Same(const EndlessLevel& a, const EndlessLevel& b) {
    return a.difficulty == b.difficulty && a.number == b.number && a.fingerprint == b.fingerprint && a.level == b.level;
}

TEST(EndlessRules, EachSolveCountsForItsDifficultyAndTheRunGoesOnAfterARestart) {
    EndlessGame game;
    const EndlessLevel first = game.Next(Difficulty::Easy);
    EXPECT_EQ(first.number, 0u);
    EXPECT_TRUE(Same(game.Next(Difficulty::Easy), first)) << "until it is solved it stays the next";
    // The one after it, made ahead while the first is played.
    auto run = game.rules->Run(Difficulty::Easy);
    ASSERT_TRUE(run);
    ASSERT_TRUE(run->Next());
    const EndlessLevel ahead = *run->Next();

    // Left unsolved, it comes again after a restart.
    game.Restart();
    EXPECT_TRUE(Same(game.Next(Difficulty::Easy), first));
    EXPECT_EQ(game.Solve(first), 1);
    EXPECT_TRUE(Same(game.Next(Difficulty::Easy), ahead));
    game.Restart();
    EXPECT_TRUE(Same(game.Next(Difficulty::Easy), ahead));
    EXPECT_EQ(game.Solve(ahead), 2);

    const EndlessLevel medium = game.Next(Difficulty::Medium);
    EXPECT_EQ(medium.number, 0u);
    EXPECT_EQ(game.Solve(medium), 1);
    game.Restart();
    EXPECT_EQ(game.rules->SolvedCount(Difficulty::Easy), 2);
    EXPECT_EQ(game.rules->SolvedCount(Difficulty::Medium), 1);
    EXPECT_EQ(game.rules->SolvedCount(Difficulty::Hard), 0);
    EXPECT_EQ(game.seedsDrawn, 1) << "one seed for every difficulty, drawn once and kept";

    // Five more easy ones across restarts: none is one the run gave before.
    std::set<std::uint64_t> seen = {first.fingerprint, ahead.fingerprint};
    for (int i = 0; i < 5; ++i) {
        const EndlessLevel next = game.Next(Difficulty::Easy);
        EXPECT_TRUE(seen.insert(next.fingerprint).second) << "level " << next.number << " came before";
        EXPECT_EQ(game.Solve(next), 3 + i);
        if (i % 2) game.Restart();
    }
}

TEST(EndlessRules, OnlyTheRunsNextLevelIsBooked) {
    EndlessGame game;
    const EndlessLevel first = game.Next(Difficulty::Easy);
    EndlessLevel otherDifficulty = first;
    otherDifficulty.difficulty = Difficulty::Hard;
    otherDifficulty.number = 1;
    EndlessLevel skipping = first;
    skipping.number = 1;
    ASSERT_EQ(game.Solve(first), 1);
    for (const EndlessLevel& level : {first, skipping, otherDifficulty}) {
        auto count = game.rules->Solved(level);
        ASSERT_FALSE(count);
        EXPECT_EQ(count.Reason(), EndlessRules::NotNext);
    }
    // The same figure again as the next number would make a file that never reads again.
    EndlessLevel twice = first;
    twice.number = 1;
    EXPECT_FALSE(game.rules->Solved(twice));
    game.Restart();
    EXPECT_EQ(game.store->Found(), Scripts::Database::LoadState::Good);
    EXPECT_EQ(game.rules->SolvedCount(Difficulty::Easy), 1);
    EXPECT_EQ(game.rules->SolvedCount(Difficulty::Hard), 0);
}

// A scripted run ("randomSeed" given) meets the same endless levels every
// time; a player's own seed is drawn anew.
TEST(EndlessRules, TheSeedFollowsTheRandomSeedSettingWhenOneIsGiven) {
    const engine::Random shared = engine::Random::Shared();
    platform::Settings settings;
    settings.Set(platform::Settings::RandomSeed, "5");
    ASSERT_TRUE(platform::RandomSeedSetting::ApplySetting(settings));
    const std::uint64_t five = EndlessRules::DrawSeed();
    EXPECT_EQ(EndlessRules::DrawSeed(), five);
    settings.Set(platform::Settings::RandomSeed, "6");
    ASSERT_TRUE(platform::RandomSeedSetting::ApplySetting(settings));
    EXPECT_NE(EndlessRules::DrawSeed(), five);
    ASSERT_TRUE(platform::RandomSeedSetting::ApplySetting(platform::Settings()));
    EXPECT_NE(EndlessRules::DrawSeed(), EndlessRules::DrawSeed());
    engine::Random::Shared() = shared;
}

}  // namespace
