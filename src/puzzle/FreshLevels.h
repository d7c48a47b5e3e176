#pragma once
// Levels beyond the packs: the daily puzzle, made from a calendar date alone,
// and endless levels at a chosen difficulty, made from a player's seed and a
// running number. Each is proven shortest by the solver and its figure is none
// of the shipped levels' figures, turned, mirrored or as it is. Whatever decides
// them is whole-number arithmetic (LevelRandom, the whole-number shape checks,
// the solver's rules on integer pegs), so every device makes the same ones.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/MapDataRopes.h"
#include "puzzle/Rope.h"
#include "puzzle/SolvedMap.h"
#include "base/Result.h"

namespace LevelGen {

// A level to play that belongs to no pack: its board, and a shortest way to
// solve it (what the hints play). The daily, endless and decoded boards list
// their ropes in one fixed order, each from its lower peg to its higher one
// (pegs counted row by row), so equal boards are equal maps.
struct BoardLevel {
    MapDataRopes map;
    SolvedMap solution;

    int Moves() const { return static_cast<int>(solution.MoveCount()); }
    bool operator==(const BoardLevel& other) const;
};

// Why a board is refused, as MakeBoardLevel and the level codes say it (fixed
// texts, so that a screen can tell them apart).
namespace Refusal {
inline constexpr const char* OffField = "a rope end is not a peg of the field";
inline constexpr const char* NoLength = "a rope has no length";
inline constexpr const char* Twice = "a rope lies on the board twice";
inline constexpr const char* NoStart = "the level has no starting rope";
inline constexpr const char* NoFigure = "the level has no figure";
inline constexpr const char* StartClash = "starting ropes overlap or cross";
inline constexpr const char* FigureClash = "the figure's ropes overlap or cross";
inline constexpr const char* Finished = "the figure stands before any move";
inline constexpr const char* CannotBeMade = "the figure cannot be made from the start";
inline constexpr const char* TooBig = "the level is too big to check";
}  // namespace Refusal

// The most positions the solver searches for one board of these levels (the
// hardest shipped level takes about 70,000): bounds the time and memory a
// board can cost a phone.
inline constexpr std::size_t BoardStateLimit = 400'000;

// The first fault of a list of ropes, or nullptr: an end off the field, a rope of
// no length, a rope twice.
const char* RopeFault(const std::vector<Rope>& ropes);

// The board as given, checked against the rules, with a shortest solution the
// solver finds for it.
Result<BoardLevel> MakeBoardLevel(const std::vector<Rope>& start, const std::vector<Rope>& figure);

// A day of the player's own calendar (the proleptic Gregorian one).
struct CalendarDate {
    int year = 2000;
    int month = 1;
    int day = 1;

    // Years 1 to 9999.
    static Result<CalendarDate> Make(int year, int month, int day);
    // "YYYY-MM-DD".
    static Result<CalendarDate> Parse(std::string_view text);

    // The date of a day number; the day must lie in years 1 to 9999.
    static CalendarDate FromDayNumber(std::int64_t dayNumber);

    std::int64_t DayNumber() const;  // days since 1970-01-01 (negative before)
    int Weekday() const;             // 1 Monday ... 7 Sunday
    CalendarDate Plus(int days) const;  // days later (earlier when negative)
    std::string ToString() const;    // "YYYY-MM-DD"
    bool operator==(const CalendarDate&) const = default;
};

struct DailyLevel {
    CalendarDate date;
    BoardLevel level;
};

class DailyPuzzle {
public:
    // The solution length of each weekday's puzzle, Monday first: short at the
    // start of the week, long on Sunday.
    static constexpr std::array<int, 7> MovesByWeekday = {3, 4, 4, 5, 5, 6, 7};

    static int MovesOn(const CalendarDate& date) { return MovesByWeekday[static_cast<std::size_t>(date.Weekday() - 1)]; }

    // The same level for the same date on every device and in every version.
    static Result<DailyLevel> For(const CalendarDate& date);
};

enum class Difficulty { Easy, Medium, Hard };

struct MoveRange {
    int fewest;
    int most;
};

// By the solver's shortest length: easy 3-4 moves, medium 5-6, hard 7-8.
MoveRange MovesOf(Difficulty difficulty);
std::string_view NameOf(Difficulty difficulty);  // "easy", "medium", "hard"
Result<Difficulty> ParseDifficulty(std::string_view name);

// A figure's fingerprint, the same for every turn or mirror image of it.
std::uint64_t FigureFingerprint(const std::vector<Rope>& figure);

struct EndlessLevel {
    Difficulty difficulty = Difficulty::Easy;
    std::uint32_t number = 0;      // its place in the run, from 0
    std::uint64_t fingerprint = 0;  // of its figure; the run keeps these so as never to repeat one
    BoardLevel level;
};

// One player's endless levels of one difficulty: the same seed gives the same
// levels in the same order, and no figure comes twice in a run (turned or
// mirrored or not).
class EndlessRun {
public:
    EndlessRun(std::uint64_t seed, Difficulty difficulty);
    // A run that has given the levels with these fingerprints already, in order:
    // it goes on where it stopped.
    EndlessRun(std::uint64_t seed, Difficulty difficulty, std::vector<std::uint64_t> given);

    // The level at the running number; the run then moves on past it.
    Result<EndlessLevel> Next();

    std::uint64_t Seed() const { return _seed; }
    Difficulty GetDifficulty() const { return _difficulty; }
    // The running number of the next level.
    std::uint32_t Count() const { return static_cast<std::uint32_t>(_given.size()); }
    // What a stored run keeps to go on later (with the seed and difficulty).
    const std::vector<std::uint64_t>& Given() const { return _given; }

private:
    std::uint64_t _seed;
    Difficulty _difficulty;
    std::vector<std::uint64_t> _given;
    std::vector<std::uint64_t> _sorted;  // _given, for look-ups
};

}  // namespace LevelGen
