// The daily puzzle's rules over the player's real files and a device clock the
// test moves: the reward paid once per day across restarts and a clock moved
// back, the streak over a missed day, the late days, and what the entry shows.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "database/FreshLevelsStore.h"
#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "economy/DailyRules.h"
#include "economy/EconomyWorld.h"
#include "platform/LocalTime.h"
#include "support/FaultyFileDevice.h"
#include "support/TimeZone.h"

namespace {

using LevelGen::CalendarDate;
using Scripts::Database::FreshLevelsStore;
using Kind = DailyRules::Solve::Kind;
using Status = DailyRules::Status;

CalendarDate Dec(int day) { return *CalendarDate::Make(2026, 12, day); }

// One run of the game: the world's data with the fresh levels' file read at its start.
class DailyGame {
public:
    DailyGame() {
        world.Start();
        Open();
    }
    void Restart() {
        rules.reset();
        world.Restart();
        Open();
    }
    // Noon of a day of December 2026, local time.
    void At(int day) { world.clock.Set(econtest::LocalMoment(12, 0, 0, day)); }
    int Candies() const { return world.User().GetCurrencyValue(Bank::Currency::Candies); }
    Kind Solve(const CalendarDate& date) {
        auto solve = rules->Solved(date);
        EXPECT_TRUE(solve) << solve.Reason();
        return solve ? solve->kind : Kind::AlreadySolved;
    }

    econtest::EconomyWorld world;
    std::unique_ptr<FreshLevelsStore> store;
    std::unique_ptr<DailyRules> rules;

private:
    void Open() {
        store = std::make_unique<FreshLevelsStore>();
        store->Load();
        rules = std::make_unique<DailyRules>(*store, world.User());
    }
};

TEST(DailyRules, TodaysPuzzleIsTheOneOfThePlayersLocalDate) {
    econtest::EconomyWorld world;
    // 20:00 on 22 December at UTC is the 23rd in Tokyo, still the 22nd in New York.
    world.clock.Set(platform::LocalTime::AsUtc({2026, 12, 22, 20, 0, 0}));
    testsupport::TimeZone zone(testsupport::Tokyo);
    EXPECT_EQ(DailyRules::Today(), Dec(23));
    zone.Set(testsupport::NewYork);
    EXPECT_EQ(DailyRules::Today(), Dec(22));
}

TEST(DailyRules, TodaysPuzzlePaysOnceAcrossRestartsAndAClockMovedBack) {
    DailyGame game;
    const int start = game.Candies();
    const LevelReward paid = DailyRules::Reward();
    EXPECT_EQ(paid, LevelReward(50, 0, 0, -1)) << "a bonus pack level's reward";

    game.At(22);
    EXPECT_TRUE(game.rules->Days()[0].pays);
    auto first = game.rules->Solved(Dec(22));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind, Kind::Paid);
    EXPECT_EQ(first->reward, paid);
    EXPECT_EQ(game.Candies(), start + 50);
    auto again = game.rules->Solved(Dec(22));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->kind, Kind::AlreadySolved);
    EXPECT_EQ(again->reward, LevelReward::CompletedReward);

    game.Restart();
    EXPECT_EQ(game.Candies(), start + 50);
    EXPECT_FALSE(game.rules->Days()[0].pays);
    EXPECT_EQ(game.Solve(Dec(22)), Kind::AlreadySolved);

    game.At(23);
    EXPECT_EQ(game.Solve(Dec(23)), Kind::Paid);
    EXPECT_EQ(game.Candies(), start + 100);

    // The clock moved back, to a paid day and to one never solved: neither pays, in this run or the next.
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart ? "after a restart" : "in the same run");
        game.At(22);
        EXPECT_EQ(game.Solve(Dec(22)), Kind::AlreadySolved);
        game.At(20);
        EXPECT_FALSE(game.rules->Days()[0].pays);
        EXPECT_EQ(game.Solve(Dec(20)), Kind::ClockBehind);
        EXPECT_EQ(game.rules->StatusOf(Dec(20)), Status::Open);
        game.Restart();
    }
    EXPECT_EQ(game.Candies(), start + 100);
    // Back on the real date the next day pays as ever.
    game.At(24);
    EXPECT_EQ(game.Solve(Dec(24)), Kind::Paid);
    EXPECT_EQ(game.Candies(), start + 150);
    EXPECT_EQ(game.rules->DaysSolved(), 3);
}

TEST(DailyRules, TheStreakCountsDaysInARowSolvedOnTheirDayAndEndsOverAMissedDay) {
    DailyGame game;
    struct Step {
        int today;
        int solve;  // 0: none
        int streak;
        const char* shown;
    } steps[] = {
        {14, 14, 1, "1 day"},
        {15, 15, 2, "2 days"},
        {16, 0, 2, "2 days"},  // today not solved yet: the streak stands
        {17, 0, 0, ""},        // the 16th was missed
        {17, 16, 0, ""},       // solved late: no streak
        {17, 17, 1, "1 day"},  // not in a row with the 15th
        {18, 18, 2, "2 days"},
        {19, 19, 3, "3 days"},
        {21, 0, 0, ""},
        {21, 21, 1, "1 day"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("on the " + std::to_string(s.today) + ", solving the " + std::to_string(s.solve));
        game.At(s.today);
        if (s.solve) {
            EXPECT_EQ(game.Solve(Dec(s.solve)), s.solve == s.today ? Kind::Paid : Kind::Late);
        }
        EXPECT_EQ(game.rules->Streak(), s.streak);
        EXPECT_EQ(DailyRules::StreakText(game.rules->Streak(), "English"), s.shown);
        game.Restart();
        EXPECT_EQ(game.rules->Streak(), s.streak) << "after a restart";
    }
    EXPECT_EQ(game.rules->DaysSolved(), 6);
    EXPECT_EQ(game.rules->LastSolved(), Dec(21));
    EXPECT_EQ(game.rules->LastPlayed(), Dec(21));
}

TEST(DailyRules, EachOfTheLastSevenDaysCanBePlayedLateForNoRewardAndNoStreak) {
    DailyGame game;
    game.At(22);
    const int start = game.Candies();
    for (int day = 13; day <= 23; ++day) EXPECT_EQ(game.rules->CanPlay(Dec(day)), day >= 15 && day <= 22) << day;
    auto early = game.rules->Solved(Dec(14));
    ASSERT_FALSE(early);
    EXPECT_EQ(early.Reason(), DailyRules::TooLate);
    auto ahead = game.rules->Solved(Dec(23));
    ASSERT_FALSE(ahead);
    EXPECT_EQ(ahead.Reason(), DailyRules::NotYet);

    std::vector<DailyRules::Day> open;
    for (int back = 0; back <= 7; ++back) open.push_back({Dec(22 - back), Status::Open, back == 0});
    EXPECT_EQ(game.rules->Days(), open);

    auto late = game.rules->Solved(Dec(15));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->kind, Kind::Late);
    EXPECT_EQ(late->reward, LevelReward::CompletedReward);
    EXPECT_EQ(game.Solve(Dec(15)), Kind::AlreadySolved);
    EXPECT_EQ(game.Candies(), start);
    EXPECT_EQ(game.rules->Streak(), 0);
    // A late day solved leaves today's reward as it was.
    EXPECT_TRUE(game.rules->Days()[0].pays);
    EXPECT_EQ(game.Solve(Dec(22)), Kind::Paid);
    EXPECT_EQ(game.Solve(Dec(19)), Kind::Late);
    EXPECT_EQ(game.Candies(), start + 50);

    game.Restart();
    std::vector<DailyRules::Day> after = open;
    after[0] = {Dec(22), Status::Solved, false};
    after[3].status = Status::SolvedLate;
    after[7].status = Status::SolvedLate;
    EXPECT_EQ(game.rules->Days(), after);
    EXPECT_EQ(game.rules->Streak(), 1);
    EXPECT_EQ(game.rules->DaysSolved(), 1);

    // A late day is no day to pay when the clock is moved back to it, nor one before it.
    game.At(19);
    EXPECT_EQ(game.Solve(Dec(19)), Kind::AlreadySolved);
    game.At(16);
    EXPECT_EQ(game.Solve(Dec(16)), Kind::ClockBehind);
    EXPECT_EQ(game.Candies(), start + 50);
}

TEST(DailyRules, OpeningTodaysPuzzleIsKeptAsTheLastDayPlayed) {
    DailyGame game;
    game.At(20);
    EXPECT_EQ(game.rules->LastPlayed(), std::nullopt);
    game.rules->Opened(Dec(18));  // a late day
    EXPECT_EQ(game.rules->LastPlayed(), std::nullopt);
    game.rules->Opened(Dec(20));
    game.Restart();
    EXPECT_EQ(game.rules->LastPlayed(), Dec(20));
    game.At(19);
    game.rules->Opened(Dec(19));
    EXPECT_EQ(game.rules->LastPlayed(), Dec(20)) << "the latest day, whatever the clock says later";
}

TEST(DailyRules, TheStreakReadsInEachLanguageWithItsPluralForms) {
    struct Case {
        const char* language;
        int days;
        const char* shown;
    } cases[] = {
        {"English", 0, ""},       {"English", 1, "1 day"},    {"English", 3, "3 days"},   {"English", 11, "11 days"},
        {"German", 1, "1 Tag"},   {"German", 2, "2 Tage"},    {"Spanish", 1, "1 día"},    {"Spanish", 21, "21 días"},
        {"French", 1, "1 jour"},  {"French", 2, "2 jours"},   {"Russian", 1, "1 день"},   {"Russian", 3, "3 дня"},
        {"Russian", 5, "5 дней"}, {"Russian", 11, "11 дней"}, {"Russian", 12, "12 дней"}, {"Russian", 21, "21 день"},
        {"Russian", 22, "22 дня"}, {"Russian", 111, "111 дней"}, {"Russian", 104, "104 дня"},
    };
    for (const Case& c : cases) EXPECT_EQ(DailyRules::StreakText(c.days, c.language), c.shown) << c.language << " " << c.days;
}

// A file that could not be read just now keeps what it holds; nothing is paid
// or booked over it in that run.
TEST(DailyRules, NothingIsPaidWhileTheFileCouldNotBeReadJustNow) {
    DailyGame game;
    game.At(22);
    EXPECT_EQ(game.Solve(Dec(22)), Kind::Paid);
    game.Restart();
    const int paid = game.Candies();
    FreshLevelsStore store;
    {
        testsupport::FaultyFileDevice::Scope device;
        device->failOpenOf = Scripts::Database::FreshLevelsFile::FileName;
        store.Load();
    }
    DailyRules rules(store, game.world.User());
    game.At(23);
    auto solve = rules.Solved(Dec(23));
    ASSERT_FALSE(solve);
    EXPECT_EQ(solve.Reason(), DailyRules::NotReadNow);
    EXPECT_EQ(game.Candies(), paid);
    Scripts::Database::CheckedFile::LeaveAlone(store.Path(), false);
    game.Restart();
    EXPECT_EQ(game.rules->StatusOf(Dec(22)), Status::Solved);
    EXPECT_EQ(game.Solve(Dec(23)), Kind::Paid);
}

}  // namespace
