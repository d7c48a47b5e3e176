// Starting levels on the real board: which level, what a broken level does,
// and the starting ropes' landing.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/BoardSession.h"
#include "engine/Find.h"
#include "puzzle/SolvedMap.h"
#include "scenesupport/BoardHarness.h"
#include "shared/StaticData.h"

using testsupport::BoardHarness;
using testsupport::TestLevel;

namespace {
// Starts levels and checks what the field, the session and the camera hold afterwards. Levels are
// written by number from 1 but selected by index from 0, so the level written as 2 is index 1. A
// start fills defRopes at once, while the rope objects come in only after a wait; tests that look
// at the ropes themselves therefore run frames first.
const std::vector<Rope> kUnreachable{Rope({4, 4}, {4, 3})};
}  // namespace

TEST(BoardStart, TwoStartsWithinTheLandingWaitSetUpOnlyTheSecondLevel) {
    BoardHarness h;
    h.WriteLevel("t", 1, TestLevel{{Rope({0, 0}, {2, 0})}, kUnreachable, {}});
    h.WriteLevel("t", 2, TestLevel{{Rope({1, 3}, {3, 3})}, kUnreachable, {}});
    h.Trigger("t", 1);
    h.Frame(6);  // 0.1 s: the first level's ropes have not come in yet
    h.Trigger("t", 2);
    h.engine.RunSeconds(2.0f);
    h.Settle();
    EXPECT_EQ(h.FieldRopes(), (std::vector<Rope>{Rope({1, 3}, {3, 3})}));
    EXPECT_EQ(h.RopeObjects().size(), 1u);
    EXPECT_TRUE(h.Drop(Rope({1, 3}, {3, 3}), {2, 2}));  // and it can be played
}

TEST(BoardStart, ALevelWithoutItsSolutionIsNotStartedAndSaysWhy) {
    BoardHarness h;
    h.WriteLevel("t", 1, testsupport::FourMoveLevel());
    std::filesystem::remove(SolvedMap::PathFor(h.assets.path() / "Maps", "t", 0));
    h.Trigger("t", 1);
    h.engine.RunSeconds(1.0f);
    auto* session = engine::FindObjectOfType<app::BoardSession>();
    EXPECT_TRUE(session->lastStartFailed());
    EXPECT_NE(session->lastError().find("solution"), std::string::npos) << session->lastError();
    EXPECT_TRUE(h.FieldRopes().empty());
    EXPECT_TRUE(h.RopeObjects().empty());
    EXPECT_TRUE(h.field->defRopes.empty());
    int paid = 0;
    h.hints->StartHint([&] { ++paid; });
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(StaticData::isHintActive);
}

TEST(BoardStart, TheScenesEconomicsFillsTheLegacyLevelTables) {
    // Emptied before the harness is built, so the values found afterwards can only come from
    // setting up the scene.
    StaticData::LvlsAmountArray.clear();
    StaticData::LvlsAmountInBonusArray.clear();
    BoardHarness h;
    EXPECT_EQ(StaticData::LvlsAmountArray, std::vector<int>(4, 40));
    EXPECT_EQ(StaticData::LvlsAmountInBonusArray, std::vector<int>(8, 8));
}
