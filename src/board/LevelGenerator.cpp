/*
 * Builds one level candidate from a seed and scores it. RandomStart lays the first ropes, a random
 * walk of legal moves turns them into the figure, and the solver then plays start against figure.
 * A failure at any stage yields nothing, so callers must be ready to try other seeds. The random
 * draws share one generator, so adding or reordering a draw changes which level a seed gives.
 */
#include "board/LevelGenerator.h"

#include <algorithm>
#include <cmath>

#include "board/BoardRules.h"
#include "board/LevelRandom.h"
#include "board/Utilities.h"

namespace LevelGen {

namespace {

Vec2 RandomPeg(LevelRandom& rng) {
    return Vec2(static_cast<float>(rng.Below(BoardRules::FieldSize)),
                static_cast<float>(rng.Below(BoardRules::FieldSize)));
}

// Two ropes clash when they are the same, or when either one blocks the other; the blocking test
// is run both ways round.
bool Clash(const Rope& a, const Rope& b) {
    return a.IsSameAs(b) || Utilities::IsBlockedBy(a.start, a.end, b) || Utilities::IsBlockedBy(b.start, b.end, a);
}

// Tries at most 200 ropes and keeps those that pass the checks. A count not reached by then gives
// nothing, not a shorter list.
std::optional<std::vector<Rope>> RandomStart(LevelRandom& rng, int count) {
    std::vector<Rope> ropes;
    for (int tries = 0; tries < 200 && static_cast<int>(ropes.size()) < count; ++tries) {
        Vec2 a = RandomPeg(rng);
        if (!ropes.empty() && rng.Unit() < 0.7) {
            // Sharing a peg keeps a figure of several ropes in one piece.
            const Rope& other = ropes[rng.Below(static_cast<std::uint32_t>(ropes.size()))];
            a = rng.Below(2) ? other.start : other.end;
        }
        const Vec2 b = RandomPeg(rng);
        if (a == b) continue;
        const Rope r = rng.Below(2) ? Rope(a, b) : Rope(b, a);
        if (!FigureShape::HasPlainDirection(r)) continue;
        if (std::any_of(ropes.begin(), ropes.end(), [&](const Rope& o) { return Clash(r, o); })) continue;
        // The junction test needs the whole figure, so the new rope is tried on a copy and a
        // failed try leaves the kept ropes untouched.
        std::vector<Rope> with = ropes;
        with.push_back(r);
        if (FigureShape::HasJunctionInside(with)) continue;
        ropes = std::move(with);
    }
    if (static_cast<int>(ropes.size()) != count) return std::nullopt;
    return ropes;
}

}  // namespace

std::optional<Candidate> LevelGenerator::MakeCandidate(std::uint64_t seed, const CandidateSpec& spec) {
    LevelRandom rng(seed);
    auto start = RandomStart(rng, spec.startRopes);
    if (!start) return std::nullopt;

    BoardRules::FieldState field = BoardRules::StartState(*start);
    for (int step = 0; step < spec.walkMoves; ++step) {
        std::vector<LevelSolver::Successor> moves;
        for (auto& m : LevelSolver::LegalMoves(field.ropes)) {
            // A move bends the rope at the peg, so both halves must run in a plain direction.
            if (!FigureShape::HasPlainDirection(Rope(m.rope.start, m.peg))) continue;
            if (!FigureShape::HasPlainDirection(Rope(m.peg, m.rope.end))) continue;
            // The rope limit holds after each step, not just for the finished figure.
            if (static_cast<int>(m.result.size()) > spec.shape.maxRopes) continue;
            moves.push_back(std::move(m));
        }
        if (moves.empty()) return std::nullopt;
        const auto& pick = moves[rng.Below(static_cast<std::uint32_t>(moves.size()))];
        const auto index = BoardRules::FindRope(field.ropes, pick.rope);
        auto outcome = BoardRules::ApplyMove(field, *index, pick.peg);
        if (!outcome) return std::nullopt;
        field = std::move(outcome->state);
    }

    if (!FigureShape::Judge(field.ropes, spec.shape).empty()) return std::nullopt;

    Candidate c;
    c.start = *start;
    c.figure = field.ropes;
    c.solve = LevelSolver::Solve(c.start, c.figure);
    // Turns down figures that can't be solved, are complete at the start, have a loose completion
    // or need fewer than two moves.
    if (!c.solve.solved || c.solve.startComplete || c.solve.looseCompletion || c.solve.shortest < 2) return std::nullopt;
    c.score = DifficultyScore(c.solve);
    c.figureKey = FigureShape::SymmetryKey(c.figure);
    c.levelKey = FigureShape::SymmetryKey(c.start, c.figure);
    return c;
}

// Example: shortest 3, 4 legal first moves of which 2 are good and 1 is on a shortest path, 8
// states: 30 + 5 + 7.5 + 6 = 48.5. The floors of 1 keep the division and the logarithm defined.
double LevelGenerator::DifficultyScore(const SolveResult& solve) {
    if (!solve.solved) return 0.0;
    const double legal = std::max(1, solve.legalFirstMoves);
    const double deadShare = 1.0 - solve.goodFirstMoves / legal;
    const double offPathShare = 1.0 - solve.shortestFirstMoves / legal;
    return 10.0 * solve.shortest + 10.0 * deadShare + 10.0 * offPathShare +
           2.0 * std::log2(static_cast<double>(std::max<std::size_t>(1, solve.states)));
}

}  // namespace LevelGen
