// Hints on the real board: trimming wrong moves, the expected move only, the edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board/BoardFlags.h"
#include "board/HintSystem.h"
#include "frame/Events.h"
#include "scenesupport/BoardHarness.h"
#include "shared/Variables.h"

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
    EXPECT_EQ(h.Moves(), 1u);
    EXPECT_TRUE(h.HasRope(Rope({1, 1}, {2, 0})));  // the wrong move was undone
    EXPECT_TRUE(BoardFlags::isHintActive);
    EXPECT_EQ(BoardFlags::mustBeRope1, Rope({0, 0}, {0, 1}));
    EXPECT_EQ(BoardFlags::mustBeRope2, Rope({0, 1}, {1, 1}));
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
    EXPECT_EQ(BoardFlags::mustBeRope1, Rope({1, 1}, {2, 1}));
    ASSERT_TRUE(h.Drop(level.solution[2].first, level.solution[2].second));
    // That was the edge: the hint mode ends, the ghost is hidden.
    EXPECT_FALSE(BoardFlags::isHintActive);
    EXPECT_FALSE(h.hints->isHintUsed);
    EXPECT_FALSE(h.hints->ghost1()->gameObject()->activeSelf());
    // The last move is free again and completes the level, with one hint counted.
    ASSERT_TRUE(h.Drop(level.solution[3].first, level.solution[3].second));
    ASSERT_EQ(h.spy->Count(events::LevelCompleted::name), 1);
    EXPECT_EQ(Arg<int>(h.spy->Last(events::LevelCompleted::name)->args, 2), 1);
}

TEST(BoardHints, APrefixOfTheSolutionIsKeptAndAMatchAfterAMismatchDoesNotCount) {
    const auto level = testsupport::FourMoveLevel();
    const auto& s = level.solution;
    const std::pair<Rope, Vec2> wrong{Rope({0, 0}, {1, 1}), {1, 0}};
    struct Case {
        const char* name;
        std::vector<std::pair<Rope, Vec2>> moves;
        int kept;
    } cases[] = {
        {"moves 1 and 2: a prefix, nothing undone", {s[0], s[1]}, 2},
        {"moves 1, 3, 2", {s[0], s[2], s[1]}, 1},
        {"move 1, a wrong one, then the solution's move 3", {s[0], wrong, s[2]}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness h;
        h.WriteLevel("t", 1, level);
        h.Start("t", 1);
        for (const auto& [rope, peg] : c.moves) ASSERT_TRUE(h.Drop(rope, peg));
        h.hints->StartHint(nullptr);
        EXPECT_EQ(h.hints->amountToStay, c.kept);
        EXPECT_EQ(h.Moves(), static_cast<std::size_t>(c.kept));
        EXPECT_EQ(h.UndoSteps(), static_cast<std::size_t>(c.kept));
    }
}

TEST(BoardHints, TheLastHintStopsAtTheSolutionsEnd) {
    BoardHarness h;
    const auto level = testsupport::FourMoveLevel();
    h.WriteLevel("t", 1, level);
    h.Start("t", 1);
    h.hints->stepsAmount = 3;
    for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(h.Drop(level.solution[i].first, level.solution[i].second));
    h.hints->StartHint(nullptr);
    EXPECT_EQ(h.hints->edge, 3);  // not 3 + 3 - 1: the solution has four moves
    EXPECT_EQ(BoardFlags::mustBeRope1, Rope({0, 1}, {1, 2}));
    ASSERT_TRUE(h.Drop(level.solution[3].first, level.solution[3].second));
    EXPECT_FALSE(BoardFlags::isHintActive);
    EXPECT_FALSE(h.hints->isHintUsed);
    EXPECT_EQ(h.spy->Count(events::LevelCompleted::name), 1);

    // Every move now matches the solution: there is nothing to show, and nothing to pay.
    int paid = 0;
    h.hints->StartHint([&] { ++paid; });
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(BoardFlags::isHintActive);
    EXPECT_FALSE(h.hints->isHintUsed);
    EXPECT_FALSE(h.hints->ghost1()->gameObject()->activeSelf());
    EXPECT_EQ(h.Moves(), 4u);
}

TEST(BoardHints, ABoardResetEndsARunningHint) {
    BoardHarness h;
    h.WriteLevel("t", 1, testsupport::FourMoveLevel());
    h.Start("t", 1);
    h.hints->StartHint(nullptr);
    ASSERT_TRUE(h.hints->isHintUsed);
    events::Publish<events::BoardReset>();
    EXPECT_FALSE(h.hints->isHintUsed);
    EXPECT_TRUE(h.hints->starts.empty());
    EXPECT_FALSE(h.hints->hintHand->activeSelf());
    EXPECT_TRUE(h.hints->hintButton->interactable);
    // The next level's hint can be had (and is paid for) again.
    h.Start("t", 1);
    int paid = 0;
    h.hints->StartHint([&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(BoardFlags::isHintActive);
}

TEST(BoardHints, AHintThatCannotBeShownChargesAndUndoesNothing) {
    BoardHarness h;
    // A solution map with no moves in it.
    h.WriteLevel("t", 1, TestLevel{{Rope({0, 0}, {2, 0})}, {Rope({4, 4}, {4, 3})}, {}});
    h.Start("t", 1);
    ASSERT_TRUE(h.Drop(Rope({0, 0}, {2, 0}), {1, 1}));
    int paid = 0;
    h.hints->StartHint([&] { ++paid; });
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(h.Moves(), 1u);
    EXPECT_TRUE(h.HasRope(Rope({0, 0}, {1, 1})));
    EXPECT_FALSE(BoardFlags::isHintActive);
    EXPECT_FALSE(h.hints->isHintUsed);
}

TEST(BoardHints, TheShownMovesPegIsRingedAndAGhostOverItsOwnRopeBendsFromAside) {
    struct Case {
        const char* name;
        Rope rope;
        Vec2 peg;
        bool liesOver;  // the rope already runs over the peg
    } cases[] = {
        {"a peg beside the rope", Rope({0, 0}, {2, 0}), {1, 1}, false},
        {"a peg the rope runs over", Rope({0, 0}, {4, 4}), {3, 3}, true},
        {"a peg in the middle of a rope along the edge", Rope({0, 4}, {4, 4}), {2, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness h;
        const Rope half1(c.rope.start, c.peg), half2(c.peg, c.rope.end);
        h.WriteLevel("t", 1, TestLevel{{c.rope}, {half1, half2}, {{c.rope, c.peg}}});
        h.Start("t", 1);
        h.hints->StartHint(nullptr);
        ASSERT_TRUE(h.hints->isHintActiveShown());
        ASSERT_TRUE(h.hints->targetRing->activeSelf());
        EXPECT_EQ(h.hints->targetRing->transform().position().xy(), c.peg);
        // Over one loop of the ghost: how far its bend gets from the rope's line, and how near the peg.
        const Vec2 along = (c.rope.end - c.rope.start).Normalized();
        auto offLine = [&](Vec2 p) { return std::abs(Vec2::Dot(p - c.rope.start, Vec2{-along.y, along.x})); };
        float farthest = 0, nearestPeg = 99;
        for (int f = 0; f < 61; ++f) {
            h.Frame();
            // What is drawn: the ghost's bend, and the hand on it.
            const Vec2 bend = h.hints->ghost1()->GetPosition(1).xy();
            farthest = std::max(farthest, offLine(bend));
            nearestPeg = std::min(nearestPeg, Vec2::Distance(bend, c.peg));
            EXPECT_LT(Vec2::Distance(h.hints->hintHand->transform().position().xy(), bend), 0.1f);
        }
        EXPECT_LT(nearestPeg, 0.1f) << "the hand reaches the peg";
        if (c.liesOver) {
            EXPECT_GE(farthest, 0.5f) << "the ghost and the hand stand clear of the rope they show";
            // Aside towards the board, not off it.
            const Vec2 from = HintSystem::GhostFrom(c.rope.start, c.rope.end, c.peg);
            EXPECT_TRUE(from.x >= 0 && from.x <= 4 && from.y >= 0 && from.y <= 4) << from.ToString();
        }
        // The move made, the ring goes with the hint.
        ASSERT_TRUE(h.Drop(c.rope, c.peg));
        EXPECT_FALSE(h.hints->targetRing->activeSelf());
    }
}
