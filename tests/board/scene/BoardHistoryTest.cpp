// Undo and restart on the real board, and the level-complete payload.
#include <gtest/gtest.h>

#include "board/BoardFlags.h"
#include "board/LevelActionListener.h"
#include "board/Moonwalk.h"
#include "board/TraceStep.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "frame/Events.h"
#include "scenesupport/BoardHarness.h"

using testsupport::BoardHarness;
using testsupport::TestLevel;

namespace {
bool Contains(const std::vector<Vec2>& v, Vec2 p) { return std::find(v.begin(), v.end(), p) != v.end(); }

}  // namespace

TEST(BoardHistory, UndoWithoutPlacementDoesNothing) {
    BoardHarness h;
    h.WriteLevel("t", 1, testsupport::FourMoveLevel());
    h.Start("t", 1);
    EXPECT_FALSE(h.trace->DoBackStep(true));
    h.Frame(2);
    EXPECT_EQ(h.spy->Count(events::BackStepDone::name), 0);
}

TEST(BoardHistory, OneUndoTakesBackAPlacementThatSplitTwoRopes) {
    BoardHarness h;
    // (2,0) lies inside the bottom rope and (2,4) inside the top one; the first
    // placement anywhere splits both.
    h.WriteLevel("t", 1, TestLevel{{Rope({0, 0}, {4, 0}), Rope({2, 1}, {2, 0}), Rope({0, 4}, {4, 4}), Rope({2, 4}, {2, 3}),
                                    Rope({0, 2}, {1, 2})},
                                   {Rope({4, 4}, {4, 3})},
                                   {}});
    h.Start("t", 1);
    auto before = h.FieldRopes();
    ASSERT_TRUE(h.Drop(Rope({0, 2}, {1, 2}), {0, 1}));
    EXPECT_TRUE(h.HasRope(Rope({0, 0}, {2, 0})));
    EXPECT_TRUE(h.HasRope(Rope({2, 4}, {4, 4})));
    EXPECT_EQ(h.UndoSteps(), 3u);  // the placement and two splits, one operation
    EXPECT_TRUE(Contains(h.Blocked(), {0, 1}));

    h.spy->Clear();
    EXPECT_TRUE(h.trace->DoBackStep(true));
    auto after = h.FieldRopes();
    EXPECT_EQ(after.size(), before.size());
    for (const Rope& r : before) EXPECT_TRUE(h.HasRope(r)) << r.ToString();
    EXPECT_EQ(h.UndoSteps(), 0u);
    EXPECT_EQ(h.Moves(), 0u);
    // The pegs are recomputed only once the frame has ended.
    EXPECT_EQ(h.spy->Count(events::BackStepDone::name), 0);
    EXPECT_TRUE(Contains(h.Blocked(), {0, 1}));
    h.Frame(1);
    EXPECT_EQ(h.spy->Count(events::BackStepDone::name), 1);
    EXPECT_FALSE(Contains(h.Blocked(), {0, 1}));
    EXPECT_TRUE(Contains(h.Blocked(), {2, 0}));  // still an end of a rope
}

TEST(BoardHistory, RestartSpreadsThreeUndosOverItsTime) {
    BoardHarness h;
    h.WriteLevel("t", 1, testsupport::FourMoveLevel());
    h.Start("t", 1);
    auto level = testsupport::FourMoveLevel();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(h.Drop(level.solution[static_cast<std::size_t>(i)].first, level.solution[static_cast<std::size_t>(i)].second));
    ASSERT_EQ(h.UndoSteps(), 3u);

    double t0 = h.engine.time();
    h.trace->RestartLevel(1.5f);
    EXPECT_TRUE(h.trace->IsWorking());
    std::vector<double> undoTimes;
    std::size_t last = h.Moves();
    EXPECT_EQ(last, 2u);  // the first undo is at once
    undoTimes.push_back(0);
    double workingUntil = -1;
    while (h.engine.time() - t0 < 2.0) {
        h.Frame();
        if (h.Moves() != last) {
            last = h.Moves();
            undoTimes.push_back(h.engine.time() - t0);
        }
        if (workingUntil < 0 && !h.trace->IsWorking()) workingUntil = h.engine.time() - t0;
    }
    ASSERT_EQ(undoTimes.size(), 3u);
    EXPECT_NEAR(undoTimes[1], 0.5, 1.0 / 30);
    EXPECT_NEAR(undoTimes[2], 1.0, 1.0 / 30);
    EXPECT_NEAR(workingUntil, 1.5, 1.0 / 30);
    EXPECT_TRUE(h.HasRope(Rope({0, 0}, {2, 0})));

    // A second request while one runs is ignored and counted once.
    ASSERT_TRUE(h.Drop(level.solution[0].first, level.solution[0].second));
    int restarts0 = h.field->listener().LogData().second;
    h.trace->RestartLevel(1.5f);
    h.trace->RestartLevel(1.5f);
    EXPECT_EQ(h.field->listener().LogData().second, restarts0 + 1);
}

TEST(BoardHistory, ResetControlSwitchesTheHintOffAndGoesBackThroughTheStepList) {
    BoardHarness h;
    h.WriteLevel("t", 1, testsupport::FourMoveLevel());
    h.Start("t", 1);
    auto level = testsupport::FourMoveLevel();
    ASSERT_TRUE(h.Drop(level.solution[0].first, level.solution[0].second));
    ASSERT_TRUE(h.Drop(level.solution[1].first, level.solution[1].second));
    BoardFlags::isHintActive = true;
    engine::FindObjectOfType<BtnAction>()->ResetLevel();
    EXPECT_FALSE(BoardFlags::isHintActive);
    EXPECT_EQ(h.Moves(), 0u);
    EXPECT_TRUE(h.HasRope(Rope({0, 0}, {2, 0})));

    // While a rope wobbles, the step-list back-step waits.
    ASSERT_TRUE(h.Drop(level.solution[0].first, level.solution[0].second));
    BoardFlags::moonwalkerBlocker = true;
    engine::FindObjectOfType<Moonwalk>()->DoBackStep();
    EXPECT_EQ(h.Moves(), 1u);
    BoardFlags::moonwalkerBlocker = false;
}

TEST(BoardHistory, TheLevelCompletesAfterItsLastMoveWithItsPayload) {
    BoardHarness h;
    h.WriteLevel("t", 3, testsupport::FourMoveLevel());
    h.Start("t", 3);
    auto level = testsupport::FourMoveLevel();
    for (std::size_t i = 0; i < level.solution.size(); ++i) {
        EXPECT_EQ(h.spy->Count(events::LevelCompleted::name), 0) << "before move " << i + 1;
        ASSERT_TRUE(h.Drop(level.solution[i].first, level.solution[i].second));
    }
    ASSERT_EQ(h.spy->Count(events::LevelCompleted::name), 1);
    const auto& args = h.spy->Last(events::LevelCompleted::name)->args;
    EXPECT_EQ(Arg<std::string>(args, 0), "t");
    EXPECT_EQ(Arg<int>(args, 1), 2);
    EXPECT_EQ(Arg<int>(args, 2), 0);  // hints
    EXPECT_EQ(Arg<int>(args, 3), 0);  // restarts
    EXPECT_GE(Arg<int>(args, 4), 0);
    // Five frames later the pegs are free again, their pictures unchanged.
    h.Frame(6);
    EXPECT_TRUE(h.Blocked().empty());
}

TEST(BoardHistory, ARopeHeldThroughARestartLeavesTheBoardExactlyAtTheLevelsStart) {
    BoardHarness h;
    auto level = testsupport::FourMoveLevel();
    h.WriteLevel("t", 1, level);
    h.Start("t", 1);
    for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(h.Drop(level.solution[i].first, level.solution[i].second));
    h.trace->RestartLevel(1.5f);
    // The first undo put this rope back; the finger holds it while the restart goes on.
    h.Hold(Rope({1, 1}, {2, 0}), {3, 1});
    h.engine.RunSeconds(1.0f);
    h.Release({3, 1});
    h.engine.RunSeconds(1.0f);
    h.Settle();
    EXPECT_FALSE(h.trace->IsWorking());
    EXPECT_EQ(h.FieldRopes(), level.start);
    EXPECT_EQ(h.RopeObjects().size(), level.start.size());  // nothing stray under the container
    EXPECT_EQ(h.UndoSteps(), 0u);
    EXPECT_EQ(h.Moves(), 0u);
    EXPECT_FALSE(h.RopeGrabbed());
    EXPECT_FALSE(h.field->movementData.IsMovingWithRopes());
    for (const auto& r : h.field->ropes) EXPECT_FLOAT_EQ(r->width, 0.2f);
    EXPECT_TRUE(h.Drop(level.solution[0].first, level.solution[0].second));  // and the level plays on
}

TEST(BoardHistory, AnUndoTakesBackThePiecesOfAHalfThatWasSplitWhenPlaced) {
    BoardHarness h;
    // Half 1 of the drop, (0,1)-(4,3), runs over (2,2), where the other rope ends.
    const std::vector<Rope> start{Rope({0, 1}, {4, 1}), Rope({2, 2}, {2, 4})};
    h.WriteLevel("t", 1, TestLevel{start, {Rope({4, 4}, {4, 3})}, {}});
    h.Start("t", 1);
    ASSERT_TRUE(h.Drop(Rope({0, 1}, {4, 1}), {4, 3}));
    EXPECT_TRUE(h.HasRope(Rope({0, 1}, {2, 2})));
    EXPECT_TRUE(h.HasRope(Rope({2, 2}, {4, 3})));
    EXPECT_FALSE(h.HasRope(Rope({0, 1}, {4, 3})));
    EXPECT_TRUE(h.trace->DoBackStep(true));
    EXPECT_EQ(h.FieldRopes().size(), start.size());
    for (const Rope& r : start) EXPECT_TRUE(h.HasRope(r)) << r.ToString();
    EXPECT_EQ(h.RopeObjects().size(), start.size());
}

TEST(BoardHistory, AnUndoTakesOffOnlyARopeThatRunsTheSameWay) {
    BoardHarness h;
    h.WriteLevel("t", 1, TestLevel{{Rope({0, 0}, {2, 0})}, {Rope({4, 4}, {4, 3})}, {}});
    h.Start("t", 1);
    // An operation whose child is the field's rope the other way round.
    h.field->steps.emplace_back(Rope({0, 4}, {4, 4}), Rope({0, 4}, {2, 4}), Rope({2, 4}, {4, 4}));
    h.trace->AddStep(TraceStep(Rope({0, 4}, {4, 4}), {Rope({2, 0}, {0, 0})}, "7"));
    EXPECT_TRUE(h.trace->DoBackStep(true));
    EXPECT_TRUE(h.HasRope(Rope({0, 0}, {2, 0})));
    EXPECT_TRUE(h.HasRope(Rope({0, 4}, {4, 4})));
}

TEST(BoardHistory, RestartIsRefusedInTheHintModeAndTheCountersStartAgainWithTheNextLevel) {
    BoardHarness h;
    auto level = testsupport::FourMoveLevel();
    h.WriteLevel("t", 1, level);
    h.WriteLevel("t", 2, level);
    h.Start("t", 1);
    ASSERT_TRUE(h.Drop(level.solution[0].first, level.solution[0].second));
    h.trace->RestartLevel(1.5f);
    h.engine.RunSeconds(2.0f);
    ASSERT_EQ(h.Moves(), 0u);
    EXPECT_EQ(h.field->listener().LogData(), std::make_pair(0, 1));  // a restart within the level keeps counting

    ASSERT_TRUE(h.Drop(level.solution[0].first, level.solution[0].second));
    h.hints->StartHint(nullptr);  // the first move is right: nothing undone, the hint mode is on
    ASSERT_TRUE(BoardFlags::isHintActive);
    h.trace->RestartLevel(1.5f);
    EXPECT_FALSE(h.trace->IsWorking());
    h.engine.RunSeconds(1.0f);
    EXPECT_EQ(h.Moves(), 1u);
    EXPECT_EQ(h.field->listener().LogData(), std::make_pair(1, 1));

    h.Start("t", 2);
    EXPECT_EQ(h.field->listener().LogData(), std::make_pair(0, 0));
}

TEST(BoardHistory, WithTheEndCheckOffTheFigureDoesNotCompleteTheLevel) {
    BoardHarness h;
    auto level = testsupport::FourMoveLevel();
    h.WriteLevel("t", 1, level);
    h.Start("t", 1);
    h.field->AutoEndCheck = false;
    for (const auto& [rope, peg] : level.solution) ASSERT_TRUE(h.Drop(rope, peg));
    h.Frame(10);
    EXPECT_EQ(h.spy->Count(events::LevelCompleted::name), 0);
    EXPECT_EQ(h.Blocked().size(), 6u);  // the pegs stay in use
}
