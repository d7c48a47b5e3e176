#include "puzzle/LevelGenerator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <stdexcept>
#include <thread>

#include "puzzle/BoardRules.h"
#include "puzzle/LevelRandom.h"
#include "puzzle/Utilities.h"

namespace LevelGen {

namespace {

Vec2 RandomPeg(LevelRandom& rng) {
    return Vec2(static_cast<float>(rng.Below(BoardRules::FieldSize)),
                static_cast<float>(rng.Below(BoardRules::FieldSize)));
}

bool Clash(const Rope& a, const Rope& b) {
    return a.IsSameAs(b) || Utilities::IsBlockedBy(a.start, a.end, b) || Utilities::IsBlockedBy(b.start, b.end, a);
}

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
        std::vector<Rope> with = ropes;
        with.push_back(r);
        if (!FigureShape::JudgeStart(with, ShapeLimits{}).empty()) continue;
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
    auto start = fixedStart.empty() ? RandomStart(rng, plan.startRopes) : std::optional(fixedStart);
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
    options.maxStates = 1'500'000;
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
// dearer to solve, but the last packs need them.
const std::vector<Tier>& Tiers() {
    static const std::vector<Tier> tiers = {
        {1, 2, 1000, 10, 2}, {1, 3, 1400, 10, 2}, {2, 2, 800, 10, 2},   {1, 4, 1800, 10, 2},
        {2, 3, 1500, 10, 2}, {1, 5, 2000, 10, 3}, {2, 4, 2400, 10, 3},  {3, 3, 1200, 10, 3},
        {1, 6, 2500, 10, 3}, {2, 5, 3000, 10, 3}, {3, 4, 2000, 10, 3},  {1, 7, 3200, 10, 3},
        {2, 6, 4800, 10, 3}, {3, 5, 3200, 10, 3}, {1, 8, 3600, 10, 3},  {2, 7, 6000, 10, 3},
        {3, 6, 3600, 10, 3}, {1, 9, 3000, 10, 3}, {2, 8, 4500, 10, 3},  {3, 7, 3000, 10, 3},
    };
    return tiers;
}

constexpr int LessonDraws = 300;

}  // namespace

std::vector<std::pair<std::string, int>> LevelGenerator::Packs() {
    std::vector<std::pair<std::string, int>> packs;
    for (int p = 1; p <= 15; ++p) packs.emplace_back(std::to_string(p), 40);
    for (int b = 1; b <= 8; ++b) packs.emplace_back("b" + std::to_string(b), 8);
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
    std::vector<std::thread> pool;
    for (int i = 1; i < std::max(1, threads); ++i) pool.emplace_back(work, false);
    work(true);
    for (auto& t : pool) t.join();
    if (progress) progress(jobs.size(), jobs.size());

    // Distinct figures only, the first drawn of each kept.
    std::vector<Candidate> pool_;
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
        pool_.push_back(std::move(*results[j]));
    }
    if (lessons.empty()) throw std::runtime_error("no lesson level could be made");
    // The lesson: the plainest two-move figure from the lesson rope.
    std::stable_sort(lessons.begin(), lessons.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    Candidate lesson;
    for (const Candidate& c : lessons) {
        if (!figures.count(c.figureKey)) {
            lesson = c;
            break;
        }
    }
    if (lesson.figure.empty()) throw std::runtime_error("no lesson level with a fresh figure");
    figures.insert(lesson.figureKey);

    const auto packs = Packs();
    std::size_t slots = 0;
    for (const auto& p : packs) slots += static_cast<std::size_t>(p.second);
    const std::size_t picks = slots - 1;  // the lesson is placed by hand
    if (pool_.size() < picks) throw std::runtime_error("too few distinct levels drawn");
    if (stats) {
        stats->tried = jobs.size();
        stats->accepted = accepted;
        stats->distinct = pool_.size() + 1;
    }

    // Pick along a rise of the difficulty score from the easiest to the hardest
    // drawn, each time the unused candidate nearest the target. The rise is a
    // little steeper at first, so the opening packs do not linger on two moves.
    std::stable_sort(pool_.begin(), pool_.end(), [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
    const double lo = pool_.front().score;
    const double hi = pool_[pool_.size() - std::min<std::size_t>(pool_.size(), 4)].score;
    std::vector<bool> used(pool_.size(), false);
    std::vector<Candidate> chosen;
    chosen.reserve(picks);
    for (std::size_t i = 0; i < picks; ++i) {
        const double target = lo + (hi - lo) * std::pow(static_cast<double>(i) / static_cast<double>(picks - 1), 0.85);
        std::size_t best = pool_.size();
        double bestGap = 0.0;
        for (std::size_t k = 0; k < pool_.size(); ++k) {
            if (used[k]) continue;
            const double gap = std::fabs(pool_[k].score - target);
            if (best == pool_.size() || gap < bestGap) {
                best = k;
                bestGap = gap;
            }
        }
        used[best] = true;
        chosen.push_back(pool_[best]);
    }
    std::stable_sort(chosen.begin(), chosen.end(), [](const Candidate& a, const Candidate& b) { return a.score < b.score; });

    // Bonus packs take picks from the middle to the top; the rest go to the regular packs in order.
    std::vector<bool> taken(chosen.size(), false);
    std::vector<GeneratedLevel> levels;
    int bonusSeen = 0;
    const int bonusTotal = 64;
    std::vector<GeneratedLevel> bonus;
    for (const auto& [pack, count] : packs) {
        if (pack[0] != 'b') continue;
        for (int j = 0; j < count; ++j, ++bonusSeen) {
            const double q = 0.45 + 0.53 * bonusSeen / (bonusTotal - 1);
            std::size_t at = static_cast<std::size_t>(std::lround(q * static_cast<double>(chosen.size() - 1)));
            while (at < chosen.size() && taken[at]) ++at;
            if (at >= chosen.size()) {
                at = chosen.size() - 1;
                while (taken[at]) --at;
            }
            taken[at] = true;
            bonus.push_back({pack, j, chosen[at]});
        }
    }
    std::vector<Candidate> regular;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (!taken[i]) regular.push_back(chosen[i]);
    }
    regular.insert(regular.begin(), lesson);
    std::size_t next = 0;
    for (const auto& [pack, count] : packs) {
        if (pack[0] == 'b') continue;
        std::vector<Candidate> inPack(regular.begin() + static_cast<std::ptrdiff_t>(next),
                                      regular.begin() + static_cast<std::ptrdiff_t>(next + static_cast<std::size_t>(count)));
        next += static_cast<std::size_t>(count);
        // Now and then an easier level: one from a few places back moves forward.
        for (int d : {9, 17, 25, 33}) {
            if (d < count) std::rotate(inPack.begin() + d - 5, inPack.begin() + d - 4, inPack.begin() + d + 1);
        }
        for (int i = 0; i < count; ++i) levels.push_back({pack, i, inPack[static_cast<std::size_t>(i)]});
    }
    levels.insert(levels.end(), bonus.begin(), bonus.end());
    return levels;
}

}  // namespace LevelGen
