#include "puzzle/LevelGenerator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

#include "puzzle/BoardRules.h"
#include "puzzle/LevelRandom.h"
#include "puzzle/Utilities.h"

namespace LevelGen {

namespace {

Vec2 RandomPeg(LevelRandom& rng) {
    // Two draws in one call would come in the compiler's order of choice (GCC
    // takes the row first, clang the column): one statement each fixes it, in
    // the order the packs were made with.
    const auto y = static_cast<float>(rng.Below(BoardRules::FieldSize));
    const auto x = static_cast<float>(rng.Below(BoardRules::FieldSize));
    return Vec2(x, y);
}

bool Clash(const Rope& a, const Rope& b) {
    return a.IsSameAs(b) || Utilities::IsBlockedBy(a.start, a.end, b) || Utilities::IsBlockedBy(b.start, b.end, a);
}

std::optional<std::vector<Rope>> RandomStart(LevelRandom& rng, int count, bool wholeNumbers) {
    ShapeLimits limits;
    limits.wholeNumbers = wholeNumbers;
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
        std::vector<Rope> with = ropes;
        with.push_back(r);
        if (!FigureShape::JudgeStart(with, limits).empty()) continue;
        ropes = std::move(with);
    }
    if (static_cast<int>(ropes.size()) != count) return std::nullopt;
    return ropes;
}

}  // namespace

std::optional<Candidate> LevelGenerator::MakeCandidate(std::uint64_t seed, const CandidatePlan& plan) {
    return MakeCandidate(seed, plan, {});
}

std::optional<Candidate> LevelGenerator::MakeCandidate(std::uint64_t seed, const CandidatePlan& plan,
                                                       const std::vector<Rope>& fixedStart) {
    LevelRandom rng(seed);
    auto start = fixedStart.empty() ? RandomStart(rng, plan.startRopes, plan.shape.wholeNumbers) : std::optional(fixedStart);
    if (!start) return std::nullopt;

    BoardRules::FieldState field = BoardRules::StartState(*start);
    for (int step = 0; step < plan.walkMoves; ++step) {
        // Straight and diagonal halves are drawn three times as often as steep ones.
        std::vector<LevelSolver::Successor> moves;
        std::vector<std::uint32_t> weights;
        std::uint32_t total = 0;
        for (auto& m : LevelSolver::LegalMoves(field.ropes)) {
            const Rope h1(m.rope.start, m.peg);
            const Rope h2(m.peg, m.rope.end);
            if (!FigureShape::HasPlainDirection(h1) || !FigureShape::HasPlainDirection(h2)) continue;
            if (static_cast<int>(m.result.size()) > plan.shape.maxRopes) continue;
            const std::uint32_t w = 1 + (FigureShape::IsStraightOrDiagonal(h1) ? 1 : 0) +
                                    (FigureShape::IsStraightOrDiagonal(h2) ? 1 : 0);
            moves.push_back(std::move(m));
            weights.push_back(w);
            total += w;
        }
        if (moves.empty()) return std::nullopt;
        std::uint32_t roll = rng.Below(total);
        std::size_t chosen = 0;
        while (roll >= weights[chosen]) roll -= weights[chosen++];
        const auto& pick = moves[chosen];
        const auto index = BoardRules::FindRope(field.ropes, pick.rope);
        auto outcome = BoardRules::ApplyMove(field, *index, pick.peg);
        if (!outcome) return std::nullopt;
        field = std::move(outcome->state);
    }

    if (!FigureShape::Judge(field.ropes, plan.shape).empty()) return std::nullopt;

    Candidate c;
    c.start = *start;
    c.figure = field.ropes;
    SolveOptions options;
    options.maxStates = plan.maxStates;
    c.solve = LevelSolver::Solve(c.start, c.figure, options);
    if (!c.solve.solved || c.solve.gaveUp || c.solve.startComplete || c.solve.looseCompletion || c.solve.shortest < 2) {
        return std::nullopt;
    }
    c.score = DifficultyScore(c.solve);
    c.figureKey = FigureShape::SymmetryKey(c.figure);
    c.levelKey = FigureShape::SymmetryKey(c.start, c.figure);
    return c;
}

double LevelGenerator::DifficultyScore(const SolveResult& solve) {
    if (!solve.solved) return 0.0;
    // First moves onto the figure's pegs are the ones a player weighs.
    const double plausible = std::max(1, solve.figureFirstMoves);
    const double deadShare = 1.0 - solve.goodFirstMoves / plausible;
    return 12.0 * solve.shortest + 30.0 * deadShare +
           2.0 * std::log2(static_cast<double>(std::max<std::size_t>(1, solve.states)));
}

}  // namespace LevelGen


namespace LevelGen {

namespace {

struct Tier {
    int startRopes;
    int walkMoves;
    int draws;
    int maxRopes;
    int minSpan;
};

// How many candidates of each kind are drawn. Deep walks are rarer to pass and
// dearer to solve, but the last packs need them: fewer than one walk of nine
// moves in a thousand ends on a figure that takes nine.
const std::vector<Tier>& Tiers() {
    static const std::vector<Tier> tiers = {
        {1, 2, 1000, 10, 2}, {1, 3, 1400, 10, 2},  {2, 2, 800, 10, 2},   {1, 4, 1800, 10, 2},
        {2, 3, 1500, 10, 2}, {1, 5, 2000, 10, 3},  {2, 4, 2400, 10, 3},  {3, 3, 1200, 10, 3},
        {1, 6, 2500, 10, 3}, {2, 5, 3000, 10, 3},  {3, 4, 2000, 10, 3},  {1, 7, 3200, 10, 3},
        {2, 6, 4800, 10, 3}, {3, 5, 3200, 10, 3},  {1, 8, 20000, 10, 3}, {2, 7, 6000, 10, 3},
        {3, 6, 3600, 10, 3}, {1, 9, 40000, 10, 3}, {2, 8, 4500, 10, 3},  {3, 7, 3000, 10, 3},
    };
    return tiers;
}

constexpr int LessonDraws = 300;

// A pack: its levels as runs of one solution length, shortest first, and where
// it sits among the packs in difficulty (its first level at `from`, its last
// just before `to`). The regular packs follow one another; the bonus packs sit
// between pack 8 and pack 15.
struct PackPlan {
    const char* pack;
    double from;
    double to;
    std::vector<std::pair<int, int>> runs;  // (moves, levels)
};

const std::vector<PackPlan>& Plan() {
    static const std::vector<PackPlan> plan = {
        // The first two are the lessons' levels (see TutorialLevels).
        {"1", 1, 2, {{2, 26}, {3, 14}}},
        {"2", 2, 3, {{2, 8}, {3, 26}, {4, 6}}},
        {"3", 3, 4, {{3, 26}, {4, 14}}},
        {"4", 4, 5, {{3, 12}, {4, 24}, {5, 4}}},
        {"5", 5, 6, {{4, 28}, {5, 12}}},
        {"6", 6, 7, {{4, 14}, {5, 22}, {6, 4}}},
        {"7", 7, 8, {{5, 30}, {6, 10}}},
        {"8", 8, 9, {{5, 16}, {6, 20}, {7, 4}}},
        {"9", 9, 10, {{5, 6}, {6, 26}, {7, 8}}},
        {"10", 10, 11, {{6, 26}, {7, 14}}},
        {"11", 11, 12, {{6, 14}, {7, 22}, {8, 4}}},
        {"12", 12, 13, {{6, 6}, {7, 26}, {8, 8}}},
        {"13", 13, 14, {{7, 26}, {8, 14}}},
        {"14", 14, 15, {{7, 16}, {8, 20}, {9, 4}}},
        {"15", 15, 16, {{7, 8}, {8, 22}, {9, 10}}},
        {"b1", 8.0, 8.875, {{5, 2}, {6, 6}}},
        {"b2", 8.875, 9.75, {{6, 5}, {7, 3}}},
        {"b3", 9.75, 10.625, {{6, 3}, {7, 5}}},
        {"b4", 10.625, 11.5, {{6, 2}, {7, 6}}},
        {"b5", 11.5, 12.375, {{7, 6}, {8, 2}}},
        {"b6", 12.375, 13.25, {{7, 4}, {8, 4}}},
        {"b7", 13.25, 14.125, {{7, 3}, {8, 5}}},
        {"b8", 14.125, 15.0, {{7, 2}, {8, 5}, {9, 1}}},
    };
    return plan;
}

// The lessons run on the first levels of pack "1": the first move on level 1
// (two moves, so the lesson's two hinted steps finish it), the hint on level 2.
constexpr int TutorialLevels = 2;

int LevelCount(const PackPlan& p) {
    int n = 0;
    for (const auto& run : p.runs) n += run.second;
    return n;
}

bool ByScore(const Candidate& a, const Candidate& b) { return a.score < b.score; }

}  // namespace

std::vector<std::pair<std::string, int>> LevelGenerator::Packs() {
    std::vector<std::pair<std::string, int>> packs;
    for (const PackPlan& p : Plan()) packs.emplace_back(p.pack, LevelCount(p));
    return packs;
}

std::vector<Rope> LevelGenerator::LessonStart() { return {Rope(Vec2(3, 3), Vec2(1, 3))}; }

std::vector<GeneratedLevel> LevelGenerator::GenerateAll(std::uint64_t seed, int threads,
                                                        const std::function<void(std::size_t, std::size_t)>& progress,
                                                        GenerateStats* stats) {
    struct Job {
        CandidatePlan plan;
        std::uint64_t seed;
        bool lesson;
    };
    std::vector<Job> jobs;
    for (std::size_t k = 0; k < Tiers().size(); ++k) {
        const Tier& tier = Tiers()[k];
        CandidatePlan plan;
        plan.startRopes = tier.startRopes;
        plan.walkMoves = tier.walkMoves;
        plan.shape.maxRopes = tier.maxRopes;
        plan.shape.minSpan = tier.minSpan;
        for (int i = 0; i < tier.draws; ++i) {
            jobs.push_back({plan, LevelRandom::Mix(LevelRandom::Mix(seed, k + 1), static_cast<std::uint64_t>(i)), false});
        }
    }
    for (int i = 0; i < LessonDraws; ++i) {
        CandidatePlan plan;
        plan.walkMoves = 2;
        jobs.push_back({plan, LevelRandom::Mix(LevelRandom::Mix(seed, 0), static_cast<std::uint64_t>(i)), true});
    }

    // Each job depends only on its own seed, so threads only change the speed.
    std::vector<std::optional<Candidate>> results(jobs.size());
    std::atomic<std::size_t> nextJob{0};
    std::atomic<std::size_t> doneJobs{0};
    // Runs jobs until none are left; the calling thread also reports progress.
    auto work = [&](bool report) {
        for (std::size_t j; (j = nextJob.fetch_add(1)) < jobs.size();) {
            results[j] = jobs[j].lesson ? MakeCandidate(jobs[j].seed, jobs[j].plan, LessonStart())
                                        : MakeCandidate(jobs[j].seed, jobs[j].plan);
            const std::size_t done = doneJobs.fetch_add(1) + 1;
            if (report && progress) progress(done, jobs.size());
        }
    };
    std::vector<std::thread> workers;
    for (int i = 1; i < std::max(1, threads); ++i) workers.emplace_back(work, false);
    work(true);
    for (auto& t : workers) t.join();
    if (progress) progress(jobs.size(), jobs.size());

    // Distinct figures only, the first drawn of each kept.
    std::vector<Candidate> pool;
    std::vector<Candidate> lessons;
    std::set<std::string> figures;
    std::size_t accepted = 0;
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        if (!results[j]) continue;
        ++accepted;
        if (jobs[j].lesson) {
            if (results[j]->solve.shortest == 2) lessons.push_back(std::move(*results[j]));
            continue;
        }
        if (!figures.insert(results[j]->figureKey).second) continue;
        pool.push_back(std::move(*results[j]));
    }
    std::stable_sort(pool.begin(), pool.end(), ByScore);
    std::stable_sort(lessons.begin(), lessons.end(), ByScore);

    // The lessons' levels are the plainest of their kind: the first move from the
    // lesson rope, the hint on one rope, both two moves.
    auto lesson = std::find_if(lessons.begin(), lessons.end(), [&](const Candidate& c) { return !figures.count(c.figureKey); });
    if (lesson == lessons.end()) throw std::runtime_error("no lesson level with a fresh figure");
    auto hintLesson = std::find_if(pool.begin(), pool.end(),
                                   [](const Candidate& c) { return c.solve.shortest == 2 && c.start.size() == 1; });
    if (hintLesson == pool.end()) throw std::runtime_error("no two-move level from one rope");
    const std::vector<Candidate> tutorial = {*lesson, *hintLesson};
    pool.erase(hintLesson);
    if (stats) {
        stats->tried = jobs.size();
        stats->accepted = accepted;
        stats->distinct = pool.size() + tutorial.size();
    }

    // Every other level wants a length and has a place in the rise. For each
    // length, levels are picked at evenly spaced scores from its easiest to near
    // its hardest (the very hardest few are often odd), then handed out easiest
    // first in the order of the places, so within a length the score climbs
    // through each pack and from pack to pack.
    struct Slot {
        std::size_t pack;
        int index;
        double place;
    };
    const auto& plan = Plan();
    std::map<int, std::vector<Slot>> wanted;
    for (std::size_t p = 0; p < plan.size(); ++p) {
        const int count = LevelCount(plan[p]);
        int index = 0;
        for (const auto& [moves, levels] : plan[p].runs) {
            for (int k = 0; k < levels; ++k, ++index) {
                if (p == 0 && index < TutorialLevels) {
                    if (moves != 2) throw std::logic_error("the lessons' levels take two moves");
                    continue;
                }
                wanted[moves].push_back({p, index, plan[p].from + (plan[p].to - plan[p].from) * index / count});
            }
        }
    }
    std::map<std::pair<std::size_t, int>, const Candidate*> placed;
    for (auto& [moves, slots] : wanted) {
        std::vector<const Candidate*> drawn;  // easiest first, as the pool is
        for (const Candidate& c : pool) {
            if (c.solve.shortest == moves) drawn.push_back(&c);
        }
        const std::size_t n = slots.size();
        const std::size_t m = drawn.size();
        if (m < n) {
            throw std::runtime_error("the plan wants " + std::to_string(n) + " levels of " + std::to_string(moves) +
                                     " moves but only " + std::to_string(m) + " were drawn");
        }
        const double lo = drawn.front()->score;
        const double hi = drawn[m - 1 - std::min(m - n, m / 20)]->score;
        std::vector<bool> used(m, false);
        std::vector<std::size_t> picks;
        for (std::size_t j = 0; j < n; ++j) {
            const double target = n == 1 ? lo : lo + (hi - lo) * static_cast<double>(j) / static_cast<double>(n - 1);
            std::size_t best = m;
            for (std::size_t k = 0; k < m; ++k) {
                if (!used[k] && (best == m || std::fabs(drawn[k]->score - target) < std::fabs(drawn[best]->score - target))) {
                    best = k;
                }
            }
            used[best] = true;
            picks.push_back(best);
        }
        std::sort(picks.begin(), picks.end());
        std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.place < b.place; });
        for (std::size_t j = 0; j < n; ++j) placed[{slots[j].pack, slots[j].index}] = drawn[picks[j]];
    }

    std::vector<GeneratedLevel> levels;
    for (std::size_t p = 0; p < plan.size(); ++p) {
        for (int i = 0; i < LevelCount(plan[p]); ++i) {
            const bool lessonLevel = p == 0 && i < TutorialLevels;
            levels.push_back({plan[p].pack, i, lessonLevel ? tutorial[static_cast<std::size_t>(i)] : *placed.at({p, i})});
        }
    }
    return levels;
}

}  // namespace LevelGen
