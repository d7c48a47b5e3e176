#include "puzzle/LevelCheck.h"

#include <exception>

#include "puzzle/BoardRules.h"
#include "puzzle/LevelSolver.h"
#include "puzzle/Utilities.h"

namespace LevelCheck {

namespace {
std::string Move(std::size_t k) { return "move " + std::to_string(k + 1); }
}  // namespace

Report Check(const MapDataRopes& map, const SolvedMap& s) {
    Report report;
    auto problem = [&](const std::string& text) { report.problems.push_back(text); };
    const std::vector<Rope> figure = map.TemplateRopes();
    const std::vector<Rope> start = map.StartingRopes();
    if (figure.empty()) problem("the figure has no ropes");
    if (start.empty()) problem("there are no starting ropes");
    for (std::size_t i = 0; i < start.size(); ++i) {
        if (start[i].start == start[i].end) problem("starting rope " + std::to_string(i + 1) + " has no length");
        for (std::size_t j = 0; j < i; ++j) {
            const Rope& a = start[i];
            const Rope& b = start[j];
            const std::string both = "starting ropes " + std::to_string(j + 1) + " and " + std::to_string(i + 1);
            // The same rope twice would play as one.
            if (a.IsSameAs(b)) problem(both + " are the same rope");
            else if (Utilities::IsBlockedBy(a.start, a.end, b) || Utilities::IsBlockedBy(b.start, b.end, a)) problem(both + " overlap or cross");
        }
    }
    for (const Rope& r : figure) {
        if (r.start == r.end) problem("a figure rope has no length");
    }
    if (!report.problems.empty()) return report;

    BoardRules::FieldState field = BoardRules::StartState(start);
    if (BoardRules::IsLevelComplete(field.blocked, field.ropes, figure)) problem("the figure stands before any move");
    if (s.MoveCount() == 0) problem("the solution has no moves");
    for (std::size_t k = 0; k < s.MoveCount(); ++k) {
        const Rope wanted(s.starts[k], s.ends[k]);
        const auto index = BoardRules::FindRope(field.ropes, wanted);
        if (!index) {
            const bool reversed = BoardRules::FindRope(field.ropes, Rope(wanted.end, wanted.start)).has_value();
            problem(Move(k) + ": " + (reversed ? "the rope " + wanted.ToString() + " runs the other way on the field"
                                               : "no rope " + wanted.ToString() + " on the field"));
            return report;
        }
        auto outcome = BoardRules::ApplyMove(field, *index, s.points[k]);
        if (!outcome) {
            problem(Move(k) + ": the drop of " + wanted.ToString() + " on " + s.points[k].ToString() + " is refused");
            return report;
        }
        field = std::move(outcome->state);
        const bool complete = BoardRules::IsLevelComplete(field.blocked, field.ropes, figure);
        if (complete && k + 1 < s.MoveCount()) {
            problem("the figure is complete after " + Move(k) + ", before the last move");
            return report;
        }
        if (!complete && k + 1 == s.MoveCount()) problem("the figure is not complete after the last move");
    }
    if (!report.problems.empty()) return report;

    try {
        const LevelGen::SolveResult solved = LevelGen::LevelSolver::Solve(start, figure);
        if (solved.gaveUp) {
            problem("the solver gave up after " + std::to_string(solved.states) + " positions");
        } else if (!solved.solved) {
            problem("the solver finds no solution although the stored one works");
        } else if (static_cast<std::size_t>(solved.shortest) < s.MoveCount()) {
            SolvedMap shortest;
            for (const LevelGen::SolutionMove& m : solved.moves) {
                shortest.starts.push_back(m.rope.start);
                shortest.ends.push_back(m.rope.end);
                shortest.points.push_back(m.peg);
            }
            report.shorter = std::move(shortest);
        }
    } catch (const std::exception& e) {
        problem(std::string("the solver failed: ") + e.what());
    }
    return report;
}

}  // namespace LevelCheck
