#include <gtest/gtest.h>

#include "TestNames.h"

#include <set>

#include "ShippedFiles.h"
#include "puzzle/FigureShape.h"
#include "puzzle/FreshLevels.h"
#include "puzzle/LevelCode.h"

namespace {

using namespace LevelGen;
using puzzletest::ExpectProvenShortest;
using puzzletest::FigureText;
using puzzletest::Images;
using puzzletest::ShippedFigureImages;

CalendarDate Date(int y, int m, int d) { return *CalendarDate::Make(y, m, d); }

struct DateCase {
    const char* name;
    CalendarDate date;
    std::int64_t dayNumber;
    int weekday;
};

const DateCase DateCases[] = {
    {"the epoch", {1970, 1, 1}, 0, 4},
    {"the day before it", {1969, 12, 31}, -1, 3},
    {"a leap day", {2000, 2, 29}, 11016, 2},
    {"a year's last day", {2024, 12, 31}, 20088, 2},
    {"a century not leap", {2100, 3, 1}, 47541, 1},
    {"the first day of the calendar", {1, 1, 1}, -719162, 1},
};

class Dates : public ::testing::TestWithParam<DateCase> {};

TEST_P(Dates, CountDaysAndWeekdays) {
    const DateCase& c = GetParam();
    EXPECT_EQ(c.date.DayNumber(), c.dayNumber);
    EXPECT_EQ(c.date.Weekday(), c.weekday);
    EXPECT_EQ(CalendarDate::FromDayNumber(c.dayNumber), c.date);
    auto parsed = CalendarDate::Parse(c.date.ToString());
    ASSERT_TRUE(parsed) << parsed.Reason();
    EXPECT_EQ(*parsed, c.date);
}

INSTANTIATE_TEST_SUITE_P(Table, Dates, ::testing::ValuesIn(DateCases), CaseName());

TEST(Dates, FollowOneAnotherDayByDay) {
    const std::int64_t first = CalendarDate::Make(1, 1, 1)->DayNumber();
    const std::int64_t last = CalendarDate::Make(9999, 12, 31)->DayNumber();
    CalendarDate previous = CalendarDate::FromDayNumber(first);
    EXPECT_EQ(previous, Date(1, 1, 1));
    for (std::int64_t n = first + 7; n <= last; n += 7) {  // a week at a time over the whole calendar
        const CalendarDate date = CalendarDate::FromDayNumber(n);
        ASSERT_EQ(date.DayNumber(), n) << date.ToString();
        ASSERT_LT(previous.ToString(), date.ToString());
        ASSERT_EQ(date.Weekday(), previous.Weekday()) << date.ToString();
        ASSERT_EQ(previous.Plus(7), date) << date.ToString();
        previous = date;
    }
    EXPECT_EQ(Date(2024, 3, 1).Plus(-1), Date(2024, 2, 29));
    EXPECT_EQ(Date(2023, 3, 1).Plus(-1), Date(2023, 2, 28));
    EXPECT_EQ(Date(2024, 12, 31).Plus(1), Date(2025, 1, 1));
    EXPECT_EQ(Date(2025, 1, 1).Plus(-7), Date(2024, 12, 25));
    EXPECT_THROW(Date(1, 1, 1).Plus(-1), std::out_of_range);
    EXPECT_THROW(Date(9999, 12, 31).Plus(1), std::out_of_range);
}

TEST(Dates, NoneThatTheCalendarLacks) {
    EXPECT_FALSE(CalendarDate::Make(2023, 2, 29));
    EXPECT_FALSE(CalendarDate::Make(2100, 2, 29));
    EXPECT_FALSE(CalendarDate::Make(2024, 4, 31));
    EXPECT_FALSE(CalendarDate::Make(2024, 13, 1));
    EXPECT_FALSE(CalendarDate::Make(2024, 1, 0));
    EXPECT_FALSE(CalendarDate::Make(0, 1, 1));
    EXPECT_TRUE(CalendarDate::Make(2024, 2, 29));
    for (const char* text : {"2024-1-01", "2024/01/01", "2024-01-0x", "", "12024-01-01", "-024-01-01"}) {
        EXPECT_FALSE(CalendarDate::Parse(text)) << text;
    }
}

// Three days' puzzles as every device must make them, in every version.
struct PinnedDay {
    const char* name;
    CalendarDate date;
    std::vector<Rope> start;
    std::vector<Rope> figure;
    int moves;
    const char* code;
};

const PinnedDay PinnedDays[] = {
    {"a Monday",
     {2025, 1, 6},
     {Rope({0, 0}, {1, 2})},
     {Rope({0, 0}, {2, 1}), Rope({2, 1}, {2, 3}), Rope({1, 2}, {1, 3}), Rope({1, 3}, {2, 3})},
     3,
     "Z3FQ-3U2"},
    {"a Thursday",
     {2025, 7, 17},
     {Rope({2, 1}, {4, 1}), Rope({2, 1}, {2, 3}), Rope({2, 1}, {4, 3})},
     {Rope({1, 1}, {2, 1}), Rope({1, 1}, {0, 3}), Rope({2, 1}, {2, 3}), Rope({2, 1}, {4, 3}), Rope({4, 1}, {4, 3}),
      Rope({0, 3}, {1, 4}), Rope({2, 3}, {4, 3}), Rope({2, 3}, {2, 4}), Rope({1, 4}, {2, 4})},
     5,
     "RJGS-CYHG-FRY7-E"},
    {"a Sunday",
     {2026, 3, 1},
     {Rope({2, 2}, {4, 3})},
     {Rope({1, 1}, {4, 1}), Rope({1, 1}, {2, 2}), Rope({4, 1}, {3, 2}), Rope({0, 2}, {2, 2}), Rope({0, 2}, {0, 3}),
      Rope({2, 2}, {3, 2}), Rope({0, 3}, {1, 3}), Rope({1, 3}, {2, 3}), Rope({2, 3}, {2, 4}), Rope({4, 3}, {2, 4})},
     7,
     "HJCA-X8E5-STXM-4V"},
};

class DailyPins : public ::testing::TestWithParam<PinnedDay> {};

TEST_P(DailyPins, TheDayGivesItsLevel) {
    const PinnedDay& c = GetParam();
    auto daily = DailyPuzzle::For(c.date);
    ASSERT_TRUE(daily) << daily.Reason();
    EXPECT_EQ(daily->date, c.date);
    EXPECT_EQ(daily->level.map.StartingRopes(), c.start);
    EXPECT_EQ(daily->level.map.TemplateRopes(), c.figure);
    EXPECT_EQ(daily->level.Moves(), c.moves);
    auto code = LevelCode::Of(daily->level.map);
    ASSERT_TRUE(code) << code.Reason();
    EXPECT_EQ(*code, c.code);
    ExpectProvenShortest(daily->level);
}

INSTANTIATE_TEST_SUITE_P(Table, DailyPins, ::testing::ValuesIn(PinnedDays), CaseName());

TEST(DailyPuzzle, RisesOverTheWeekAndIsNoShippedLevel) {
    int previous = 0;
    for (int moves : DailyPuzzle::MovesByWeekday) {
        EXPECT_GE(moves, previous);
        previous = moves;
    }
    EXPECT_LT(DailyPuzzle::MovesByWeekday.front(), DailyPuzzle::MovesByWeekday.back());

    std::set<std::string> figures;
    for (int day = 1; day <= 14; ++day) {  // 2025-09-01 is a Monday
        const CalendarDate date = Date(2025, 9, day);
        SCOPED_TRACE(date.ToString());
        auto daily = DailyPuzzle::For(date);
        ASSERT_TRUE(daily) << daily.Reason();
        EXPECT_EQ(daily->level.Moves(), DailyPuzzle::MovesByWeekday[static_cast<std::size_t>((day - 1) % 7)]);
        ExpectProvenShortest(daily->level);
        const auto figure = daily->level.map.TemplateRopes();
        EXPECT_FALSE(ShippedFigureImages().count(FigureText(figure))) << "a shipped level's figure";
        figures.insert(FigureText(figure));
        auto again = DailyPuzzle::For(date);
        ASSERT_TRUE(again);
        EXPECT_TRUE(again->level == daily->level);
    }
    EXPECT_GE(figures.size(), 13u);
}

TEST(EndlessRun, TheSameSeedGivesTheSameLevelsAndGoesOnWhereItStopped) {
    EndlessRun run(5, Difficulty::Easy);
    std::vector<EndlessLevel> levels;
    std::set<std::string> seen;
    for (int i = 0; i < 120; ++i) {
        auto level = run.Next();
        ASSERT_TRUE(level) << level.Reason();
        EXPECT_EQ(level->number, static_cast<std::uint32_t>(i));
        EXPECT_EQ(level->difficulty, Difficulty::Easy);
        const auto figure = level->level.map.TemplateRopes();
        ASSERT_FALSE(seen.count(FigureText(figure))) << "level " << i << " repeats a figure of the run";
        for (auto& image : Images(figure)) seen.insert(std::move(image));
        EXPECT_FALSE(ShippedFigureImages().count(FigureText(figure))) << "level " << i << " has a shipped figure";
        levels.push_back(std::move(*level));
    }
    EXPECT_EQ(run.Count(), 120u);
    ASSERT_EQ(run.Given().size(), 120u);

    EndlessRun same(5, Difficulty::Easy);
    for (int i = 0; i < 30; ++i) {
        auto level = same.Next();
        ASSERT_TRUE(level);
        EXPECT_TRUE(level->level == levels[static_cast<std::size_t>(i)].level) << i;
        EXPECT_EQ(level->fingerprint, run.Given()[static_cast<std::size_t>(i)]);
    }

    // Kept after 60 levels: it goes on with the 61st.
    EndlessRun resumed(5, Difficulty::Easy, {run.Given().begin(), run.Given().begin() + 60});
    EXPECT_EQ(resumed.Count(), 60u);
    for (std::size_t i = 60; i < 80; ++i) {
        auto level = resumed.Next();
        ASSERT_TRUE(level);
        EXPECT_EQ(level->number, i);
        EXPECT_TRUE(level->level == levels[i].level) << i;
    }

    EndlessRun other(6, Difficulty::Easy);
    int differ = 0;
    for (std::size_t i = 0; i < 10; ++i) differ += other.Next()->level == levels[i].level ? 0 : 1;
    EXPECT_GE(differ, 9);
}

TEST(EndlessRun, AFingerprintIsTheSameForEveryTurnOfAFigure) {
    const std::vector<Rope> figure = {Rope({0, 0}, {2, 1}), Rope({2, 1}, {2, 3}), Rope({1, 2}, {1, 3})};
    const std::uint64_t print = FigureFingerprint(figure);
    for (int s = 1; s < 8; ++s) EXPECT_EQ(FigureFingerprint(FigureShape::Transform(figure, s)), print) << s;
    std::vector<Rope> reversed;
    for (const Rope& r : figure) reversed.insert(reversed.begin(), Rope(r.end, r.start));
    EXPECT_EQ(FigureFingerprint(reversed), print);
    EXPECT_NE(FigureFingerprint({Rope({0, 0}, {2, 1}), Rope({2, 1}, {2, 3})}), print);
}

struct DifficultyCase {
    const char* name;
    Difficulty difficulty;
    int levels;
};

const DifficultyCase DifficultyCases[] = {
    {"easy", Difficulty::Easy, 30},
    {"medium", Difficulty::Medium, 12},
    {"hard", Difficulty::Hard, 4},
};

class Difficulties : public ::testing::TestWithParam<DifficultyCase> {};

TEST_P(Difficulties, KeepToTheirMovesAndAreProvenShortest) {
    const DifficultyCase& c = GetParam();
    EXPECT_EQ(NameOf(c.difficulty), c.name);
    EXPECT_EQ(*ParseDifficulty(c.name), c.difficulty);
    const MoveRange range = MovesOf(c.difficulty);
    EndlessRun run(99, c.difficulty);
    std::set<int> lengths;
    for (int i = 0; i < c.levels; ++i) {
        auto level = run.Next();
        ASSERT_TRUE(level) << level.Reason();
        EXPECT_GE(level->level.Moves(), range.fewest);
        EXPECT_LE(level->level.Moves(), range.most);
        lengths.insert(level->level.Moves());
        ExpectProvenShortest(level->level);
    }
    if (c.levels >= 12) {
        EXPECT_EQ(lengths.size(), 2u);  // both lengths of the step come
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Difficulties, ::testing::ValuesIn(DifficultyCases), CaseName());

TEST(Difficulties, StepUpWithoutOverlapping) {
    EXPECT_LT(MovesOf(Difficulty::Easy).most, MovesOf(Difficulty::Medium).fewest);
    EXPECT_LT(MovesOf(Difficulty::Medium).most, MovesOf(Difficulty::Hard).fewest);
    EXPECT_FALSE(ParseDifficulty("Easy"));
    EXPECT_FALSE(ParseDifficulty(""));
}

// Boards the rules refuse, whoever hands them in (a code, a level maker).
struct BadBoard {
    const char* name;
    std::vector<Rope> start;
    std::vector<Rope> figure;
    const char* reason;
};

const std::vector<Rope> Zigzag = {Rope({3, 3}, {3, 1}), Rope({3, 1}, {2, 1}), Rope({2, 1}, {1, 3})};

const BadBoard BadBoards[] = {
    {"no start", {}, Zigzag, Refusal::NoStart},
    {"no figure", {Rope({3, 3}, {1, 3})}, {}, Refusal::NoFigure},
    {"an end off the field", {Rope({3, 3}, {5, 3})}, Zigzag, Refusal::OffField},
    {"an end between pegs", {Rope({3, 3}, {1.5f, 3})}, Zigzag, Refusal::OffField},
    {"a figure rope of no length", {Rope({3, 3}, {1, 3})}, {Rope({3, 3}, {3, 3}), Rope({3, 3}, {1, 3})}, Refusal::NoLength},
    {"a figure rope twice", {Rope({3, 3}, {1, 3})}, {Rope({3, 3}, {3, 1}), Rope({3, 1}, {3, 3})}, Refusal::Twice},
    {"starting ropes that cross", {Rope({0, 0}, {2, 2}), Rope({0, 2}, {2, 0})}, Zigzag, Refusal::StartClash},
    {"starting ropes that overlap", {Rope({0, 0}, {2, 0}), Rope({1, 0}, {3, 0})}, Zigzag, Refusal::StartClash},
    {"figure ropes that cross", {Rope({0, 0}, {2, 2})},
     {Rope({0, 0}, {2, 2}), Rope({0, 2}, {2, 0}), Rope({0, 0}, {0, 2})}, Refusal::FigureClash},
    {"figure ropes that lie on one another", {Rope({0, 0}, {2, 0})},
     {Rope({0, 0}, {2, 0}), Rope({0, 0}, {1, 0})}, Refusal::FigureClash},
    {"a figure that stands at the start", {Rope({0, 0}, {2, 0}), Rope({2, 0}, {2, 2})},
     {Rope({0, 0}, {2, 0}), Rope({2, 0}, {2, 2})}, Refusal::Finished},
    {"a figure that cannot be made", {Rope({4, 4}, {2, 2})}, {Rope({0, 0}, {2, 2}), Rope({2, 2}, {2, 0})},
     Refusal::CannotBeMade},
};

class BoardRefusals : public ::testing::TestWithParam<BadBoard> {};

TEST_P(BoardRefusals, SayWhy) {
    const BadBoard& c = GetParam();
    auto level = MakeBoardLevel(c.start, c.figure);
    ASSERT_FALSE(level);
    EXPECT_EQ(level.Reason(), c.reason);
}

INSTANTIATE_TEST_SUITE_P(Table, BoardRefusals, ::testing::ValuesIn(BadBoards), CaseName());

TEST(BoardLevel, KeepsTheBoardAsGivenWithAShortestSolution) {
    const std::vector<Rope> start = {Rope({3, 3}, {1, 3})};
    auto level = MakeBoardLevel(start, Zigzag);
    ASSERT_TRUE(level) << level.Reason();
    EXPECT_EQ(level->map.StartingRopes(), start);
    EXPECT_EQ(level->map.TemplateRopes(), Zigzag);
    EXPECT_EQ(level->Moves(), 2);
    ExpectProvenShortest(*level);
}

}  // namespace
