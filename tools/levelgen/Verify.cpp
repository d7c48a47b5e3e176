/*
 * Checks a stored level in three stages: the layout of its ropes, a move by move replay of its
 * solution, and a fresh search for a shorter one. Each stage relies on the one before, so problems
 * found in the layout or the replay end the check before the search. A second check compares
 * levels with each other by a key built from their starting ropes and figure. Problems are
 * returned as text that starts with the level's name.
 */
#include "Verify.h"

#include <map>

#include "puzzle/BoardRules.h"
#include "puzzle/FigureShape.h"
#include "puzzle/LevelSolver.h"
#include "puzzle/Utilities.h"

namespace {

// Moves are counted from 0 in the code and from 1 in messages.
std::string Move(int k) { return "move " + std::to_string(k + 1); }

}  // namespace

std::vector<std::string> VerifyLevel(const StoredLevel& level) {
    std::vector<std::string> problems;
    auto problem = [&](const std::string& text) { problems.push_back(level.Name() + ": " + text); };
    const std::vector<Rope> figure = level.map.TemplateRopes();
    const std::vector<Rope> start = level.map.StartingRopes();
    if (figure.empty()) problem("the figure has no ropes");
    if (start.empty()) problem("there are no starting ropes");
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (start[i].start == start[i].end) problem("starting rope " + std::to_string(i + 1) + " has no length");
        // Looking only at earlier ropes tests each pair once and never a rope against itself.
        for (std::size_t j = 0; j < i; ++j) {
            const Rope& a = start[i];
            const Rope& b = start[j];
            // The blocking test is asked both ways round, so the verdict does not depend on the
            // order of the ropes.
            if (a.IsSameAs(b) || Utilities::IsBlockedBy(a.start, a.end, b) || Utilities::IsBlockedBy(b.start, b.end, a)) {
                problem("starting ropes " + std::to_string(j + 1) + " and " + std::to_string(i + 1) + " overlap or cross");
            }
        }
    }
    for (const Rope& r : figure) {
        if (r.start == r.end) problem("a figure rope has no length");
    }
    // The replay needs a valid starting position, so layout problems are reported alone.
    if (!problems.empty()) return problems;

    BoardRules::FieldState field = BoardRules::StartState(start);
    if (BoardRules::IsLevelComplete(field.blocked, field.ropes, figure)) problem("the figure stands before any move");
    const SolvedMap& s = level.solution;
    if (s.MoveCount() == 0) problem("the solution has no moves");
    for (std::size_t k = 0; k < s.MoveCount(); ++k) {
        const int m = static_cast<int>(k);
        const Rope wanted(s.starts[k], s.ends[k]);
        const auto index = BoardRules::FindRope(field.ropes, wanted);
        if (!index) {
            // The reversed rope is looked up only to word the message; a move stored with its ends
            // swapped is still a problem.
            const bool reversed = BoardRules::FindRope(field.ropes, Rope(wanted.end, wanted.start)).has_value();
            problem(Move(m) + ": " + (reversed ? "the rope " + wanted.ToString() + " runs the other way on the field"
                                               : "no rope " + wanted.ToString() + " on the field"));
            // Later moves build on the field this one would have left, so going on would only
            // produce follow-on errors.
            return problems;
        }
        auto outcome = BoardRules::ApplyMove(field, *index, s.points[k]);
        if (!outcome) {
            problem(Move(m) + ": the drop of " + wanted.ToString() + " on " + s.points[k].ToString() + " is refused");
            return problems;
        }
        field = std::move(outcome->state);
        const bool complete = BoardRules::IsLevelComplete(field.blocked, field.ropes, figure);
        // The figure must appear exactly at the end: with three moves, it must be incomplete after
        // moves 1 and 2 and complete after move 3.
        if (complete && k + 1 < s.MoveCount()) {
            problem("the figure is complete after " + Move(m) + ", before the last move");
            return problems;
        }
        if (!complete && k + 1 == s.MoveCount()) problem("the figure is not complete after the last move");
    }
    // The search runs only for a solution that replayed without a problem, which the message about
    // a stored one that works depends on.
    if (!problems.empty()) return problems;

    try {
        const LevelGen::SolveResult solved = LevelGen::LevelSolver::Solve(start, figure);
        // Giving up is tested first, because a search that was cut short does not show that no
        // solution exists.
        if (solved.gaveUp) {
            problem("the solver gave up after " + std::to_string(solved.states) + " positions");
        } else if (!solved.solved) {
            problem("the solver finds no solution although the stored one works");
        } else if (static_cast<std::size_t>(solved.shortest) < s.MoveCount()) {
            problem("a shorter solution exists: " + std::to_string(solved.shortest) + " moves instead of " +
                    std::to_string(s.MoveCount()));
        }
    } catch (const std::exception& e) {
        problem(std::string("the solver failed: ") + e.what());
    }
    return problems;
}

std::vector<std::string> VerifyDistinct(const std::vector<StoredLevel>& levels) {
    std::vector<std::string> problems;
    // Maps each key to the first level that had it. An emplace on a known key changes nothing, so
    // a third copy is also reported against the first.
    std::map<std::string, std::string> seen;
    for (const StoredLevel& level : levels) {
        // Catching inside the loop turns a failure into a message for that level alone, and the
        // rest are still compared.
        try {
            const std::string key = LevelGen::FigureShape::SymmetryKey(level.map.StartingRopes(), level.map.TemplateRopes());
            auto [it, fresh] = seen.emplace(key, level.Name());
            if (!fresh) problems.push_back(level.Name() + ": the same level as " + it->second + " (perhaps turned or mirrored)");
        } catch (const std::exception& e) {
            problems.push_back(level.Name() + ": " + e.what());
        }
    }
    return problems;
}
