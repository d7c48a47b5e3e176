/*
 * These tests drive the move rules on small hand-made fields. Most build a FieldState (a list of
 * ropes plus the blocked pegs), pass it to ApplyMove with a rope index and a peg, and check the
 * result. A refused drop comes back empty, while an accepted one carries the new state, the step,
 * the placement record and the splits. Several expectations compare whole vectors, so the order of
 * ropes and pegs is part of what is tested, not only their content. Later tests call the helpers
 * for splitting, blocked pegs and completion directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "puzzle/BoardRules.h"

namespace {

using BoardRules::ApplyMove;
using BoardRules::FieldState;

// Builds a state without StartState, so the blocked list can also name pegs where no rope ends, as
// the first splitting test needs for (1,4) and (3,4).
FieldState Field(std::vector<Rope> ropes, std::vector<Vec2> blocked) { return FieldState{std::move(ropes), std::move(blocked)}; }

TEST(Placement, ARopeDroppedOnItsOwnEndPegIsRefused) {
    // A drop on an end peg would leave a half of zero length: (3,3) would give (3,3)-(3,3) and
    // (3,3)-(1,3). The accepted drop on (2,1) shows that the rope itself can be moved, so the two
    // refusals come from the choice of peg.
    const FieldState start = BoardRules::StartState({Rope({3, 3}, {1, 3})});
    EXPECT_FALSE(ApplyMove(start, 0, Vec2(3, 3)));
    EXPECT_FALSE(ApplyMove(start, 0, Vec2(1, 3)));
    EXPECT_TRUE(ApplyMove(start, 0, Vec2(2, 1)));
}

TEST(Placement, HalvesThatOverlapOrCrossAnotherRopeAreRefusedTouchingIsNot) {
    struct Case {
        const char* name;
        std::vector<Rope> start;
        std::size_t rope;
        Vec2 peg;
        bool accepted;
    };
    // The refused rows traced: (0,0)-(2,0) on (3,0) gives a second half (3,0)-(2,0) lying within
    // the first, (0,0)-(3,0). (3,2)-(4,0) on (1,0) gives (1,0)-(4,0), which shares the stretch
    // from x=1 to x=2 with the other rope. (0,0)-(4,0) on (1,2) gives (0,0)-(1,2), which cuts
    // (0,1)-(2,1) at (0.5,1).
    const Case cases[] = {
        {"halves clear of the other rope", {Rope({0, 0}, {2, 0}), Rope({0, 2}, {2, 2})}, 1, {3, 0}, true},
        {"both halves end on the other rope's middle", {Rope({0, 0}, {2, 0}), Rope({0, 2}, {2, 2})}, 1, {1, 0}, true},
        {"a half touches the other rope at its end peg", {Rope({0, 0}, {2, 0}), Rope({0, 2}, {2, 2})}, 1, {0, 0}, true},
        {"one half lies inside the other", {Rope({0, 0}, {2, 0}), Rope({0, 2}, {2, 2})}, 0, {3, 0}, false},
        {"a half runs along the other rope", {Rope({0, 0}, {2, 0}), Rope({3, 2}, {4, 0})}, 1, {1, 0}, false},
        {"a half crosses the other rope", {Rope({0, 1}, {2, 1}), Rope({0, 0}, {4, 0})}, 1, {1, 2}, false},
    };
    for (const Case& c : cases) {
        // Only acceptance is compared. In the second row the drop on (1,0) also lands inside the
        // other rope, but splitting has its own tests below.
        const auto out = ApplyMove(BoardRules::StartState(c.start), c.rope, c.peg);
        EXPECT_EQ(out.has_value(), c.accepted) << c.name;
    }
}

TEST(Placement, HalvesThatReproduceAnExistingRopeAreRefused) {
    // Dropping (0,0)-(2,2) on (2,0) would make (2,0)->(2,2), which is already on the field (either way round).
    for (const Rope& other : {Rope({2, 0}, {2, 2}), Rope({2, 2}, {2, 0})}) {
        // The other half, (0,0)-(2,0), meets the existing rope only at the peg (2,0), and touching
        // is allowed. The refusal therefore rests on the duplicate alone.
        const FieldState start = BoardRules::StartState({Rope({0, 0}, {2, 2}), other});
        EXPECT_FALSE(ApplyMove(start, 0, Vec2(2, 0))) << other.ToString();
    }
}

TEST(Placement, IsCanPlaceReadsTheHalvesFromTheEndOfTheList) {
    // The two halves must be the last two entries, and whatever stands before them counts as the
    // field. Here (0,2)-(1,1) and (1,1)-(2,2) are checked against (0,0)-(2,0).
    const std::vector<Rope> ropes = {Rope({0, 0}, {2, 0}), Rope({0, 2}, {1, 1}), Rope({1, 1}, {2, 2})};
    EXPECT_TRUE(BoardRules::IsCanPlace(ropes, Vec2(1, 1)));
    // Half 1 duplicates the first rope.
    EXPECT_FALSE(BoardRules::IsCanPlace({Rope({0, 2}, {1, 1}), Rope({0, 2}, {1, 1}), Rope({1, 1}, {2, 2})}, Vec2(1, 1)));
    // A list of one rope cannot hold two halves, so this is a broken precondition and throws
    // instead of returning false.
    EXPECT_THROW(BoardRules::IsCanPlace({Rope({0, 0}, {1, 1})}, Vec2(1, 1)), std::invalid_argument);
}

TEST(Placement, ARopeIndexOffTheFieldIsAProgrammingFault) {
    // With one rope on the field only index 0 is valid. A bad index throws, which keeps it apart
    // from an ordinary refused move, reported as an empty result.
    EXPECT_THROW(ApplyMove(BoardRules::StartState({Rope({0, 0}, {1, 0})}), 1, Vec2(2, 2)), std::out_of_range);
}

TEST(Splitting, ARopeOverOneBlockedPegSplitsOverTwoItDoesNot) {
    // (0,0)-(4,0) runs over (2,0), which a drop blocks: it splits. (0,4)-(4,4) runs over
    // (1,4) and (3,4) once both are blocked: it does not.
    FieldState field = Field({Rope({0, 0}, {4, 0}), Rope({0, 4}, {4, 4}), Rope({1, 2}, {3, 2})},
                             {{0, 0}, {4, 0}, {0, 4}, {4, 4}, {1, 2}, {3, 2}, {1, 4}, {3, 4}});
    // Index 2 is (1,2)-(3,2), so the halves are (1,2)-(2,0) and (2,0)-(3,2). Their shared peg lies
    // inside (0,0)-(4,0) and becomes that rope's single blocked inner peg.
    auto out = ApplyMove(field, 2, Vec2(2, 0));
    ASSERT_TRUE(out);
    // The moved rope and the split rope leave their places, the untouched rope closes up to the
    // front, the halves follow, and the pieces of the split come last.
    const std::vector<Rope> expected = {Rope({0, 4}, {4, 4}), Rope({1, 2}, {2, 0}), Rope({2, 0}, {3, 2}),
                                        Rope({0, 0}, {2, 0}), Rope({2, 0}, {4, 0})};
    EXPECT_EQ(out->state.ropes, expected);
    ASSERT_EQ(out->splits.size(), 1u);
    EXPECT_EQ(out->splits[0].parent, Rope({0, 0}, {4, 0}));
    EXPECT_EQ(out->splits[0].children, (std::vector<Rope>{Rope({0, 0}, {2, 0}), Rope({2, 0}, {4, 0})}));
    // The drop peg was not in the starting list, so the move itself must have added it.
    EXPECT_TRUE(BoardRules::IsBlocked(out->state.blocked, Vec2(2, 0)));
}

TEST(Splitting, HalvesSplitFirstThenTheFieldOnceInItsOrder) {
    // The rope (0,2)-(4,2) dropped on (2,4): half 1 (0,2)->(2,4) runs over the blocked
    // (1,3), half 2 (2,4)->(4,2) over the blocked (3,3); the top rope (0,4)-(4,4) runs
    // over the new peg.
    FieldState field = Field({Rope({0, 3}, {1, 3}), Rope({0, 2}, {4, 2}), Rope({0, 4}, {4, 4}), Rope({3, 3}, {4, 3})},
                             {{0, 3}, {1, 3}, {0, 2}, {4, 2}, {0, 4}, {4, 4}, {3, 3}, {4, 3}});
    auto out = ApplyMove(field, 1, Vec2(2, 4));
    ASSERT_TRUE(out);
    // The step keeps the halves as they were dropped, even though both are split further and
    // neither remains whole in the final rope list.
    EXPECT_EQ(out->step.oldRope, Rope({0, 2}, {4, 2}));
    EXPECT_EQ(out->step.newRope1, Rope({0, 2}, {2, 4}));
    EXPECT_EQ(out->step.newRope2, Rope({2, 4}, {4, 2}));
    // Placement record: the halves, then the pieces of half 1 and of half 2.
    EXPECT_EQ(out->placement.parent, Rope({0, 2}, {4, 2}));
    EXPECT_EQ(out->placement.children,
              (std::vector<Rope>{Rope({0, 2}, {2, 4}), Rope({2, 4}, {4, 2}), Rope({0, 2}, {1, 3}), Rope({1, 3}, {2, 4}),
                                 Rope({2, 4}, {3, 3}), Rope({3, 3}, {4, 2})}));
    // The field pass splits (0,4)-(4,4) at the new peg; its pieces go to the end.
    ASSERT_EQ(out->splits.size(), 1u);
    EXPECT_EQ(out->splits[0].parent, Rope({0, 4}, {4, 4}));
    // Expected order: the two untouched ropes, the four pieces of the halves in half order, then
    // the two pieces from the field pass.
    const std::vector<Rope> expected = {Rope({0, 3}, {1, 3}), Rope({3, 3}, {4, 3}), Rope({0, 2}, {1, 3}),
                                        Rope({1, 3}, {2, 4}), Rope({2, 4}, {3, 3}), Rope({3, 3}, {4, 2}),
                                        Rope({0, 4}, {2, 4}), Rope({2, 4}, {4, 4})};
    EXPECT_EQ(out->state.ropes, expected);
}

TEST(Splitting, GetBlockedPointsOnLineLeavesOutTheEnds) {
    const std::vector<Vec2> blocked = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 4}};
    // (0,0) and (4,4) are blocked but are ends of the line, and (3,1) lies beside it, so two
    // points remain. CreateSublines gives nothing for that count; for (0,0)-(2,2) only (1,1) is
    // left and the rope is cut there.
    EXPECT_EQ(BoardRules::GetBlockedPointsOnLine(Vec2(0, 0), Vec2(4, 4), blocked), (std::vector<Vec2>{{1, 1}, {2, 2}}));
    EXPECT_FALSE(BoardRules::CreateSublines(Rope({0, 0}, {4, 4}), blocked));
    const auto pieces = BoardRules::CreateSublines(Rope({0, 0}, {2, 2}), blocked);
    ASSERT_TRUE(pieces);
    EXPECT_EQ(pieces->first, Rope({0, 0}, {1, 1}));
    EXPECT_EQ(pieces->second, Rope({1, 1}, {2, 2}));
}

TEST(Splitting, ThePassVisitsEachRopeOnceAndNotItsPieces) {
    // Starting ropes can run over one blocked peg each; the first pass splits both, in list order.
    std::vector<Rope> ropes = {Rope({0, 0}, {2, 0}), Rope({1, 0}, {1, 2}), Rope({0, 2}, {2, 2})};
    const std::vector<Vec2> blocked = {{0, 0}, {2, 0}, {1, 0}, {1, 2}, {0, 2}, {2, 2}};
    // The rope list is changed in place and the splits are returned. Removing the first rope
    // shifts the others forward, yet (0,2)-(2,2) must still be visited, so the walk has to allow
    // for the shift.
    const auto splits = BoardRules::RecalculateRopes(ropes, blocked);
    ASSERT_EQ(splits.size(), 2u);
    EXPECT_EQ(splits[0].parent, Rope({0, 0}, {2, 0}));
    EXPECT_EQ(splits[1].parent, Rope({0, 2}, {2, 2}));
    EXPECT_EQ(ropes, (std::vector<Rope>{Rope({1, 0}, {1, 2}), Rope({0, 0}, {1, 0}), Rope({1, 0}, {2, 0}),
                                        Rope({0, 2}, {1, 2}), Rope({1, 2}, {2, 2})}));
}

TEST(Field, AfterAnUndoOnlyPegsWithARopeEndStayBlocked) {
    // The drop on (2,1) is undone: its peg is free again; (1,3), shared by two ropes, stays blocked.
    const std::vector<Rope> ropes = {Rope({3, 3}, {1, 3}), Rope({1, 3}, {1, 1})};
    // The result follows the order of the peg list, not of the ropes: (3,3) is the first rope end
    // but comes out last.
    EXPECT_EQ(BoardRules::BlockedPegsOf(BoardRules::FieldPegs(), ropes), (std::vector<Vec2>{{1, 1}, {1, 3}, {3, 3}}));
    // A rope end at x=3.0005 still holds the peg (3,3), so ends are matched with a tolerance. No
    // rope ends at (2,1), so it is dropped.
    EXPECT_EQ(BoardRules::BlockedPegsOf({{2, 1}, {3, 3}}, {Rope({3.0005f, 3}, {1, 3})}), (std::vector<Vec2>{{3, 3}}));
}

TEST(Field, StartBlocksBothEndsOfEveryRopeOnce) {
    const FieldState s = BoardRules::StartState({Rope({3, 3}, {1, 3}), Rope({1, 3}, {1, 1})});
    // Pegs are listed in the order they are first met, start before end. The shared (1,3) appears
    // once.
    EXPECT_EQ(s.blocked, (std::vector<Vec2>{{3, 3}, {1, 3}, {1, 1}}));
    // 25 pegs are the 5 by 5 grid with coordinates 0 to 4, so x=5 is the first column outside.
    EXPECT_EQ(BoardRules::FieldPegs().size(), 25u);
    EXPECT_TRUE(BoardRules::IsFieldPeg(Vec2(4, 4)));
    EXPECT_FALSE(BoardRules::IsFieldPeg(Vec2(5, 0)));
}

TEST(Field, TheCompleteTestLetsOneStraightRopeStandForTwo) {
    // After one move the field holds (3,3)-(1,1) where the figure has (3,3)-(2,2) and
    // (2,2)-(1,1): the test already passes, though the peg (2,2) is not used.
    const std::vector<Rope> figure = {Rope({3, 3}, {2, 2}), Rope({2, 2}, {1, 1}), Rope({1, 1}, {1, 3})};
    auto first = ApplyMove(BoardRules::StartState({Rope({3, 3}, {1, 3})}), 0, Vec2(1, 1));
    ASSERT_TRUE(first);
    EXPECT_TRUE(BoardRules::IsLevelComplete(first->state.blocked, first->state.ropes, figure));
}

TEST(Field, LevelCompleteOnlyAfterTheLastMove) {
    // Two moves bend one rope into a three-rope figure.
    const std::vector<Rope> figure = {Rope({3, 3}, {3, 1}), Rope({3, 1}, {2, 1}), Rope({2, 1}, {1, 3})};
    FieldState field = BoardRules::StartState({Rope({3, 3}, {1, 3})});
    EXPECT_FALSE(BoardRules::IsLevelComplete(field.blocked, field.ropes, figure));
    auto first = ApplyMove(field, 0, Vec2(2, 1));
    ASSERT_TRUE(first);
    // The field now holds (3,3)-(2,1) and (2,1)-(1,3), so the peg (3,1) that the figure needs is
    // still unused.
    EXPECT_FALSE(BoardRules::IsLevelComplete(first->state.blocked, first->state.ropes, figure));
    // A move reorders the rope list, so the index for the next move is looked up by the rope's
    // ends and not carried over. The drop turns (3,3)-(2,1) into (3,3)-(3,1) and (3,1)-(2,1).
    auto second = ApplyMove(first->state, *BoardRules::FindRope(first->state.ropes, Rope({3, 3}, {2, 1})), Vec2(3, 1));
    ASSERT_TRUE(second);
    EXPECT_TRUE(BoardRules::IsLevelComplete(second->state.blocked, second->state.ropes, figure));
}

}  // namespace
