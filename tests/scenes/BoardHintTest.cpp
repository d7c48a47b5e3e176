// Hints on the real board: trimming wrong moves, the expected move only, the edge.
#include <gtest/gtest.h>

#include "scenesupport/BoardHarness.h"
#include "shared/StaticData.h"

using testsupport::BoardHarness;
using testsupport::TestLevel;


TEST(BoardHints, TrimsWrongMovesShowsTheNextOnesAndEndsAtTheEdge) {
    BoardHarness h;
    h.WriteLevel("t", 1, testsupport::FourMoveLevel());
    h.Start("t", 1);
    auto level = testsupport::FourMoveLevel();
    ASSERT_TRUE(h.Drop(level.solution[0].first, level.solution[0].second));    // right
    ASSERT_TRUE(h.Drop(Rope({1, 1}, {2, 0}), {3, 1}));                       // wrong
    int paid = 0;
    h.hints->StartHint([&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(h.hints->amountToStay, 1);
    EXPECT_EQ(h.hints->edge, 2);  // stepsAmount 2
    EXPECT_EQ(h.field->steps.size(), 1u);
    EXPECT_TRUE(h.HasRope(Rope({1, 1}, {2, 0})));  // the wrong move was undone
    EXPECT_TRUE(StaticData::isHintActive);
    EXPECT_EQ(StaticData::mustBeRope1, Rope({0, 0}, {0, 1}));
    EXPECT_EQ(StaticData::mustBeRope2, Rope({0, 1}, {1, 1}));
    EXPECT_TRUE(h.hints->ghost1()->gameObject()->activeSelf());

    // A second start while one runs: nothing, and nothing is paid.
    h.hints->StartHint([&] { ++paid; });
    EXPECT_EQ(paid, 1);
    // Undo and restart are refused in the hint mode.
    EXPECT_FALSE(h.trace->DoBackStep(true));

    // A legal move that is not the shown one springs back.
    EXPECT_FALSE(h.Drop(Rope({1, 1}, {2, 0}), {2, 1}));
    EXPECT_FALSE(h.Drop(Rope({0, 0}, {1, 1}), {1, 0}));
    // The shown move is taken and the hint moves on to the next one.
    ASSERT_TRUE(h.Drop(level.solution[1].first, level.solution[1].second));
    EXPECT_EQ(h.hints->amountToStay, 2);
    EXPECT_EQ(StaticData::mustBeRope1, Rope({1, 1}, {2, 1}));
    ASSERT_TRUE(h.Drop(level.solution[2].first, level.solution[2].second));
    // That was the edge: the hint mode ends, the ghost is hidden.
    EXPECT_FALSE(StaticData::isHintActive);
    EXPECT_FALSE(h.hints->isHintUsed);
    EXPECT_FALSE(h.hints->ghost1()->gameObject()->activeSelf());
    // The last move is free again and completes the level, with one hint counted.
    ASSERT_TRUE(h.Drop(level.solution[3].first, level.solution[3].second));
    ASSERT_EQ(h.spy->Count("LevelCompleted"), 1);
    EXPECT_EQ(Arg<int>(h.spy->Last("LevelCompleted")->args, 2), 1);
}

TEST(BoardHints, APrefixOfTheSolutionIsKeptAndAMatchAfterAMismatchDoesNotCount) {
    auto level = testsupport::FourMoveLevel();
    {
        BoardHarness h;
        h.WriteLevel("t", 1, testsupport::FourMoveLevel());
        h.Start("t", 1);
        ASSERT_TRUE(h.Drop(level.solution[0].first, level.solution[0].second));
        ASSERT_TRUE(h.Drop(level.solution[2].first, level.solution[2].second));  // move 3 played second
        ASSERT_TRUE(h.Drop(level.solution[1].first, level.solution[1].second));  // move 2 played third
        h.hints->StartHint(nullptr);
        EXPECT_EQ(h.hints->amountToStay, 1);
        EXPECT_EQ(h.field->steps.size(), 1u);
    }
    BoardHarness h2;
    h2.WriteLevel("t", 1, testsupport::FourMoveLevel());
    h2.Start("t", 1);
    ASSERT_TRUE(h2.Drop(level.solution[0].first, level.solution[0].second));
    ASSERT_TRUE(h2.Drop(level.solution[1].first, level.solution[1].second));
    h2.hints->StartHint(nullptr);
    EXPECT_EQ(h2.hints->amountToStay, 2);
    EXPECT_EQ(h2.field->steps.size(), 2u);  // nothing undone
}
