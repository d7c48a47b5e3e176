/*
 * Checks the level solver and generator against the field's own rules. The solver searches with a
 * move generator of its own, so its results are replayed through BoardRules::ApplyMove, and its
 * move list is compared with what ApplyMove accepts. Generated levels supply the varied positions
 * for this and for comparing the search with and without pruning. Fixed seeds keep these runs
 * repeatable, which the generator tests also check directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "puzzle/BoardRules.h"
#include "puzzle/LevelGenerator.h"
#include "puzzle/LevelRandom.h"
#include "puzzle/LevelSolver.h"
#include "puzzle/Utilities.h"

namespace {

using LevelGen::LevelSolver;

// Brings a rope list into the solver's canonical form, so that positions can be compared although
// the field and the solver list their ropes differently. The parameter is a copy, so the caller's
// list stays as it was.
std::vector<Rope> Sorted(std::vector<Rope> ropes) { return LevelSolver::Canonical(ropes); }

TEST(Solver, SolvesAKnownLevelAtItsKnownLength) {
    // One rope bent into a zigzag (3,3)-(3,1)-(2,1)-(1,3): two drops, and no single drop makes it.
    const std::vector<Rope> start = {Rope({3, 3}, {1, 3})};
    const std::vector<Rope> figure = {Rope({3, 3}, {3, 1}), Rope({3, 1}, {2, 1}), Rope({2, 1}, {1, 3})};
    const auto r = LevelSolver::Solve(start, figure);
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.shortest, 2);
    ASSERT_EQ(r.moves.size(), 2u);
    EXPECT_EQ(r.moves[0].rope, Rope({3, 3}, {1, 3}));  // directions as they lie on the field
    // Replaying the moves with the field's rules finishes the figure.
    BoardRules::FieldState field = BoardRules::StartState(start);
    // The index is looked up again for each move because ApplyMove reorders the ropes. The solver
    // must therefore report each rope as it lies on the field at that moment, or the lookup finds
    // nothing.
    for (const auto& m : r.moves) {
        auto out = BoardRules::ApplyMove(field, *BoardRules::FindRope(field.ropes, m.rope), m.peg);
        ASSERT_TRUE(out);
        field = out->state;
    }
    EXPECT_TRUE(BoardRules::IsLevelComplete(field.blocked, field.ropes, figure));
    // The counts are nested: first moves that fit the figure are among the legal ones, and those
    // on a shortest solution are among the good ones. A solved level that needs moves has at least
    // one of the latter.
    EXPECT_GE(r.legalFirstMoves, r.figureFirstMoves);
    EXPECT_GE(r.goodFirstMoves, r.shortestFirstMoves);
    EXPECT_GE(r.shortestFirstMoves, 1);
}

TEST(Solver, ReportsAFigureThatCannotBeMade) {
    // The figure needs the peg (0,0), but the start already blocks (4,4), which the figure does not use.
    const auto r = LevelSolver::Solve({Rope({4, 4}, {2, 2})}, {Rope({0, 0}, {2, 2}), Rope({2, 2}, {2, 0})});
    EXPECT_FALSE(r.solved);
    // The start holds the same segment twice, once in each direction. That is invalid input and
    // throws, unlike a figure that merely cannot be reached.
    EXPECT_THROW(LevelSolver::Solve({Rope({0, 0}, {1, 0}), Rope({1, 0}, {0, 0})}, {Rope({0, 0}, {1, 0})}),
                 std::invalid_argument);
}

TEST(Solver, TheBlockedHalfTestDoesNotDependOnDirection) {
    // The search keys positions by segments without direction; that is sound only if
    // a rope's direction never changes whether it blocks a distinct segment.
    const auto pegs = BoardRules::FieldPegs();
    int pairs = 0;
    for (std::size_t a = 0; a < pegs.size(); ++a) {
        // Starting b above a takes each undirected segment once; the reversed forms are tested
        // explicitly inside the loop.
        for (std::size_t b = a + 1; b < pegs.size(); ++b) {
            for (std::size_t c = 0; c < pegs.size(); ++c) {
                for (std::size_t d = c + 1; d < pegs.size(); ++d) {
                    // Identical segments are left out because direction does matter there: the
                    // same rope in the same direction is not blocking, but its reverse is.
                    if (a == c && b == d) continue;
                    const Rope r(pegs[c], pegs[d]);
                    const Rope rr(pegs[d], pegs[c]);
                    const bool v = Utilities::IsBlockedBy(pegs[a], pegs[b], r);
                    ASSERT_EQ(v, Utilities::IsBlockedBy(pegs[b], pegs[a], r));
                    ASSERT_EQ(v, Utilities::IsBlockedBy(pegs[a], pegs[b], rr));
                    ++pairs;
                }
            }
        }
    }
    // 25 pegs give 25*24/2 = 300 segments, each compared with the 299 others. The count shows that
    // the loops skipped nothing else.
    EXPECT_EQ(pairs, 300 * 299);
}

// Random positions reached in forward play, from generated starts.
std::vector<BoardRules::FieldState> RandomPositions(int count) {
    std::vector<BoardRules::FieldState> positions;
    LevelGen::LevelRandom rng(20240501);
    // The moves of a whole solution are added before the count is tested again, so the result can
    // hold more positions than asked for.
    while (static_cast<int>(positions.size()) < count) {
        LevelGen::CandidatePlan plan;
        plan.startRopes = 1 + static_cast<int>(rng.Below(3));
        plan.walkMoves = 1 + static_cast<int>(rng.Below(7));
        auto c = LevelGen::LevelGenerator::MakeCandidate(rng.Next(), plan);
        // A seed may yield no level; the loop then draws a new plan and seed.
        if (!c) continue;
        BoardRules::FieldState field = BoardRules::StartState(c->start);
        for (const auto& m : c->solve.moves) {
            // Both optionals are read unchecked, which relies on the solver's moves being legal
            // when played in order from the start.
            field = BoardRules::ApplyMove(field, *BoardRules::FindRope(field.ropes, m.rope), m.peg)->state;
            positions.push_back(field);
        }
    }
    return positions;
}

TEST(Solver, ItsMovesAreExactlyTheFieldsMoves) {
    for (const auto& field : RandomPositions(60)) {
        const auto fast = LevelSolver::LegalMoves(field.ropes);
        // k walks through the solver's list in step with the two loops. This works only if the
        // solver lists moves by rope index first and then in FieldPegs order.
        std::size_t k = 0;
        for (std::size_t i = 0; i < field.ropes.size(); ++i) {
            for (const Vec2& peg : BoardRules::FieldPegs()) {
                const auto out = BoardRules::ApplyMove(field, i, peg);
                const bool listed = k < fast.size() && fast[k].rope == field.ropes[i] && fast[k].peg == peg;
                // Tests both directions at once: a drop accepted by the field must be next in the
                // list, and a refused one must not be.
                ASSERT_EQ(out.has_value(), listed) << field.ropes[i].ToString() << " on " << peg.ToString();
                if (!out) continue;
                EXPECT_EQ(out->state.ropes.size(), fast[k].result.size());
                EXPECT_EQ(Sorted(out->state.ropes), fast[k].result);
                ++k;
            }
        }
        // Anything left over would be a move that the solver lists but the field did not accept.
        EXPECT_EQ(k, fast.size());
    }
}

TEST(Solver, PruningChangesNothingButTheWork) {
    LevelGen::LevelRandom rng(99);
    int compared = 0;
    while (compared < 40) {
        LevelGen::CandidatePlan plan;
        plan.startRopes = 1 + static_cast<int>(rng.Below(3));
        plan.walkMoves = 2 + static_cast<int>(rng.Below(4));
        auto c = LevelGen::LevelGenerator::MakeCandidate(rng.Next(), plan);
        if (!c) continue;
        LevelGen::SolveOptions full;
        // Turns the bound off for the reference search; the second search below uses the default
        // options.
        full.degreeBound = false;
        const auto a = LevelSolver::Solve(c->start, c->figure, full);
        const auto b = LevelSolver::Solve(c->start, c->figure);
        EXPECT_EQ(a.shortest, b.shortest);
        EXPECT_EQ(a.goodFirstMoves, b.goodFirstMoves);
        EXPECT_EQ(a.shortestFirstMoves, b.shortestFirstMoves);
        EXPECT_EQ(a.looseCompletion, b.looseCompletion);
        // The answers above must be equal, but the pruned search may visit fewer states and must
        // not visit more.
        EXPECT_LE(b.states, a.states);
        ++compared;
    }
}

TEST(Generator, TheSameSeedGivesTheSameLevel) {
    LevelGen::CandidatePlan plan;
    plan.startRopes = 2;
    plan.walkMoves = 4;
    int made = 0;
    for (std::uint64_t seed = 1; seed < 200 && made < 5; ++seed) {
        const auto a = LevelGen::LevelGenerator::MakeCandidate(seed, plan);
        const auto b = LevelGen::LevelGenerator::MakeCandidate(seed, plan);
        // Even the failure to make a level has to repeat for the same seed.
        ASSERT_EQ(a.has_value(), b.has_value());
        if (!a) continue;
        ++made;
        EXPECT_EQ(a->start, b->start);
        EXPECT_EQ(a->figure, b->figure);
        // The lengths must match before the loop indexes both move lists.
        ASSERT_EQ(a->solve.moves.size(), b->solve.moves.size());
        for (std::size_t k = 0; k < a->solve.moves.size(); ++k) {
            EXPECT_EQ(a->solve.moves[k].rope, b->solve.moves[k].rope);
            EXPECT_EQ(a->solve.moves[k].peg, b->solve.moves[k].peg);
        }
        EXPECT_EQ(a->score, b->score);
    }
    // Without this the test would pass even if no seed had produced a level to compare.
    EXPECT_EQ(made, 5);
}

TEST(Generator, DifferentSeedsGiveDifferentLevels) {
    LevelGen::CandidatePlan plan;
    plan.walkMoves = 4;
    std::vector<std::string> keys;
    for (std::uint64_t seed = 1; seed < 400 && keys.size() < 10; ++seed) {
        if (auto c = LevelGen::LevelGenerator::MakeCandidate(seed, plan)) keys.push_back(c->levelKey);
    }
    ASSERT_EQ(keys.size(), 10u);
    // std::unique removes only neighbouring duplicates, so the keys have to be sorted first.
    std::sort(keys.begin(), keys.end());
    // Of ten levels at least eight must be distinct, so an occasional repeat from another seed is
    // tolerated.
    EXPECT_GE(std::unique(keys.begin(), keys.end()) - keys.begin(), 8);
}

}  // namespace
