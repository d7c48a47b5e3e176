#include "puzzle/FreshLevels.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "puzzle/BoardRules.h"
#include "puzzle/FigureShape.h"
#include "puzzle/LevelGenerator.h"
#include "puzzle/LevelRandom.h"
#include "puzzle/LevelSolver.h"
#include "puzzle/ShippedLevels.h"
#include "puzzle/Utilities.h"

namespace LevelGen {

namespace {

bool SamePoints(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

bool Clash(const Rope& a, const Rope& b) {
    return Utilities::IsBlockedBy(a.start, a.end, b) || Utilities::IsBlockedBy(b.start, b.end, a);
}

bool AnyClash(const std::vector<Rope>& ropes) {
    for (std::size_t i = 0; i < ropes.size(); ++i) {
        for (std::size_t j = i + 1; j < ropes.size(); ++j) {
            if (Clash(ropes[i], ropes[j])) return true;
        }
    }
    return false;
}

}  // namespace

const char* RopeFault(const std::vector<Rope>& ropes) {
    for (const Rope& r : ropes) {
        if (!BoardRules::IsFieldPeg(r.start) || !BoardRules::IsFieldPeg(r.end)) return Refusal::OffField;
        if (Rope::SameCoordinates(r.start, r.end)) return Refusal::NoLength;
    }
    for (std::size_t i = 0; i < ropes.size(); ++i) {
        for (std::size_t j = i + 1; j < ropes.size(); ++j) {
            if (ropes[i].IsSameAs(ropes[j])) return Refusal::Twice;
        }
    }
    return nullptr;
}

namespace {

// How candidates are drawn for one solution length: starting ropes and walk
// lengths that often end on a figure of that length, and the figure's least
// width and height.
struct Tier {
    int startRopes;
    int walkMoves;
    int minSpan;
};

const std::vector<Tier>& TiersFor(int moves) {
    static const std::vector<std::vector<Tier>> tiers = {
        {{1, 3, 2}, {2, 3, 2}, {1, 4, 2}},                        // 3 moves
        {{1, 4, 2}, {2, 4, 2}, {3, 4, 2}, {1, 5, 2}},             // 4
        {{1, 5, 3}, {2, 5, 3}, {3, 5, 3}, {1, 6, 3}},             // 5
        {{1, 6, 3}, {2, 6, 3}, {3, 6, 3}, {1, 7, 3}, {2, 7, 3}},  // 6
        {{1, 7, 3}, {2, 7, 3}, {3, 7, 3}, {1, 8, 3}},             // 7
        {{1, 8, 3}, {1, 9, 3}},                                   // 8
    };
    if (moves < 3 || moves > 8) throw std::invalid_argument("no fresh levels of " + std::to_string(moves) + " moves");
    return tiers[static_cast<std::size_t>(moves - 3)];
}

// Enough that a miss is never seen: the rarest length passes about one draw in two hundred.
constexpr int MaxDraws = 200'000;

struct Drawn {
    BoardLevel level;
    std::uint64_t fingerprint = 0;
};

// The first candidate of the stream whose shortest solution lies in the range,
// whose figure no shipped level has and that taken(fingerprint) does not refuse.
template <typename Taken>
Result<Drawn> Draw(std::uint64_t stream, MoveRange moves, Taken&& taken) {
    std::vector<Tier> tiers;
    for (int m = moves.fewest; m <= moves.most; ++m) {
        const auto& t = TiersFor(m);
        tiers.insert(tiers.end(), t.begin(), t.end());
    }
    for (int k = 0; k < MaxDraws; ++k) {
        LevelRandom draw(LevelRandom::Mix(stream, static_cast<std::uint64_t>(k)));
        const Tier& tier = draw.Pick(tiers);
        CandidatePlan plan;
        plan.startRopes = tier.startRopes;
        plan.walkMoves = tier.walkMoves;
        plan.shape.minSpan = tier.minSpan;
        plan.shape.wholeNumbers = true;
        plan.maxStates = BoardStateLimit;
        const auto c = LevelGenerator::MakeCandidate(draw.Next(), plan);
        if (!c || c->solve.shortest < moves.fewest || c->solve.shortest > moves.most) continue;
        if (ShippedLevels::WithFigure(c->figure)) continue;
        const std::uint64_t fingerprint = FigureFingerprint(c->figure);
        if (taken(fingerprint)) continue;
        auto level = MakeBoardLevel(LevelSolver::Canonical(c->start), LevelSolver::Canonical(c->figure));
        if (!level || level->Moves() != c->solve.shortest) {
            throw std::logic_error("a drawn level changed when its ropes were put in order");
        }
        return Drawn{std::move(*level), fingerprint};
    }
    return Error("no level found in " + std::to_string(MaxDraws) + " draws");
}

constexpr std::uint64_t DailySalt = 0x5175656E62794431ull;    // "QuenbyD1"
constexpr std::uint64_t EndlessSalt = 0x5175656E62794531ull;  // "QuenbyE1"

}  // namespace

bool BoardLevel::operator==(const BoardLevel& other) const {
    return SamePoints(map.starts, other.map.starts) && SamePoints(map.ends, other.map.ends) &&
           SamePoints(map.defStarts, other.map.defStarts) && SamePoints(map.defEnds, other.map.defEnds) &&
           SamePoints(solution.starts, other.solution.starts) && SamePoints(solution.ends, other.solution.ends) &&
           SamePoints(solution.points, other.solution.points);
}

Result<BoardLevel> MakeBoardLevel(const std::vector<Rope>& start, const std::vector<Rope>& figure) {
    if (start.empty()) return Error(Refusal::NoStart);
    if (const char* fault = RopeFault(start)) return Error(fault);
    if (const char* fault = RopeFault(figure)) return Error(fault);
    if (figure.empty()) return Error(Refusal::NoFigure);
    if (AnyClash(start)) return Error(Refusal::StartClash);
    // A field never holds two such ropes, so no field could show this figure as drawn.
    if (AnyClash(figure)) return Error(Refusal::FigureClash);

    SolveOptions options;
    options.maxStates = BoardStateLimit;
    const SolveResult solved = LevelSolver::Solve(start, figure, options);
    if (solved.startComplete) return Error(Refusal::Finished);
    if (solved.gaveUp) return Error(Refusal::TooBig);
    if (!solved.solved) return Error(Refusal::CannotBeMade);

    BoardLevel level;
    for (const Rope& r : figure) {
        level.map.starts.push_back(r.start);
        level.map.ends.push_back(r.end);
    }
    for (const Rope& r : start) {
        level.map.defStarts.push_back(r.start);
        level.map.defEnds.push_back(r.end);
    }
    for (const SolutionMove& m : solved.moves) {
        level.solution.starts.push_back(m.rope.start);
        level.solution.ends.push_back(m.rope.end);
        level.solution.points.push_back(m.peg);
    }
    return level;
}

Result<CalendarDate> CalendarDate::Make(int year, int month, int day) {
    if (year < 1 || year > 9999) return Error("the year must be 1 to 9999");
    if (month < 1 || month > 12) return Error("the month must be 1 to 12");
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = Days[month - 1] + (month == 2 && leap ? 1 : 0);
    if (day < 1 || day > last) return Error("the month has no day " + std::to_string(day));
    return CalendarDate{year, month, day};
}

Result<CalendarDate> CalendarDate::Parse(std::string_view text) {
    auto digits = [&](std::size_t from, std::size_t count) {
        int v = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return Error("a date is written YYYY-MM-DD");
    const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
    if (y < 0 || m < 0 || d < 0) return Error("a date is written YYYY-MM-DD");
    return Make(y, m, d);
}

std::int64_t CalendarDate::DayNumber() const {
    // Days from the civil date, counted in 400-year eras from 1 March.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CalendarDate CalendarDate::FromDayNumber(std::int64_t dayNumber) {
    // The civil date of a day, counted in 400-year eras from 1 March.
    const std::int64_t z = dayNumber + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    auto date = Make(year, month, day);
    if (!date) throw std::out_of_range("day " + std::to_string(dayNumber) + " lies outside years 1 to 9999");
    return *date;
}

CalendarDate CalendarDate::Plus(int days) const { return FromDayNumber(DayNumber() + days); }

int CalendarDate::Weekday() const {
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((DayNumber() % 7) + 7 + 3) % 7) + 1;
}

std::string CalendarDate::ToString() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

Result<DailyLevel> DailyPuzzle::For(const CalendarDate& date) {
    const int moves = MovesOn(date);
    const std::uint64_t stream = LevelRandom::Mix(DailySalt, static_cast<std::uint64_t>(date.DayNumber()));
    auto drawn = Draw(stream, {moves, moves}, [](std::uint64_t) { return false; });
    if (!drawn) return Error("no daily puzzle for " + date.ToString() + ": " + drawn.Reason());
    return DailyLevel{date, std::move(drawn->level)};
}

MoveRange MovesOf(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return {3, 4};
        case Difficulty::Medium: return {5, 6};
        case Difficulty::Hard: return {7, 8};
    }
    throw std::invalid_argument("no such difficulty");
}

std::string_view NameOf(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return "easy";
        case Difficulty::Medium: return "medium";
        case Difficulty::Hard: return "hard";
    }
    throw std::invalid_argument("no such difficulty");
}

Result<Difficulty> ParseDifficulty(std::string_view name) {
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        if (name == NameOf(d)) return d;
    }
    return Error("the difficulty is easy, medium or hard, not \"" + std::string(name) + "\"");
}

std::uint64_t FigureFingerprint(const std::vector<Rope>& figure) {
    // FNV-1a over the figure's text up to symmetry.
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (const char ch : FigureShape::SymmetryKey(figure)) {
        h ^= static_cast<unsigned char>(ch);
        h *= 0x100000001B3ull;
    }
    return h;
}

EndlessRun::EndlessRun(std::uint64_t seed, Difficulty difficulty) : EndlessRun(seed, difficulty, {}) {}

EndlessRun::EndlessRun(std::uint64_t seed, Difficulty difficulty, std::vector<std::uint64_t> given)
    : _seed(seed), _difficulty(difficulty), _given(std::move(given)), _sorted(_given) {
    std::sort(_sorted.begin(), _sorted.end());
}

Result<EndlessLevel> EndlessRun::Next() {
    const std::uint32_t number = Count();
    const std::uint64_t stream = LevelRandom::Mix(
        LevelRandom::Mix(_seed, EndlessSalt + static_cast<std::uint64_t>(_difficulty)), number);
    auto drawn = Draw(stream, MovesOf(_difficulty), [&](std::uint64_t fingerprint) {
        return std::binary_search(_sorted.begin(), _sorted.end(), fingerprint);
    });
    if (!drawn) return Error("no " + std::string(NameOf(_difficulty)) + " level: " + drawn.Reason());
    _given.push_back(drawn->fingerprint);
    _sorted.insert(std::upper_bound(_sorted.begin(), _sorted.end(), drawn->fingerprint), drawn->fingerprint);
    return EndlessLevel{_difficulty, number, drawn->fingerprint, std::move(drawn->level)};
}

}  // namespace LevelGen
