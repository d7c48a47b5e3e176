#pragma once
// The daily puzzle's rules, by the player's local date (the device's clock and
// time zone): today's puzzle pays a level reward once, the first time it is
// solved on its own day; days in a row solved on their own day make the
// streak, which a missed day ends; each of the 7 days before today can be
// played late, which pays nothing and counts for no streak.
//
// The clock may be moved back: a day pays only when it is later than every day
// solved before, so a day already paid never pays again and moving the clock
// back reopens nothing. What is booked lives in the store's file; a reward and
// the file's change are saved as one (SaveCommit).
#include <optional>
#include <string>
#include <vector>

#include "economy/LevelReward.h"
#include "puzzle/FreshLevels.h"
#include "base/Result.h"

namespace Scripts::Database {
class FreshLevelsStore;
}
namespace Scripts::Database::Containers {
class UserDataContainer;
}

class DailyRules {
public:
    // How many days before today can still be played.
    static constexpr int LateDays = 7;

    // Why a solve is refused (fixed texts, so that a screen can tell them apart).
    static constexpr const char* NotReadNow = "the daily puzzles' progress could not be read just now";
    static constexpr const char* NotYet = "that day's puzzle has not come yet";
    static constexpr const char* TooLate = "that day's puzzle can no longer be played";

    // What solving today's puzzle pays: the reward of a bonus pack's level.
    static LevelReward Reward();

    DailyRules(Scripts::Database::FreshLevelsStore& store, Scripts::Database::Containers::UserDataContainer& wallet);

    // The player's local date now.
    static LevelGen::CalendarDate Today();

    enum class Status { Open, Solved, SolvedLate };
    struct Day {
        LevelGen::CalendarDate date;
        Status status = Status::Open;
        bool pays = false;  // solving it now pays Reward()
        bool operator==(const Day&) const = default;
    };
    // Today, then each of the LateDays days before it.
    std::vector<Day> Days() const;
    Status StatusOf(const LevelGen::CalendarDate& date) const;
    // Today or one of the late days.
    bool CanPlay(const LevelGen::CalendarDate& date) const;

    // Days in a row solved on their own day, the last of them today or
    // yesterday; 0 once a day was missed.
    int Streak() const;
    // What the daily entry shows for a streak, "3 days" in that language of
    // the text table; empty without one.
    static std::string StreakText(int days, const std::string& language);
    // Days solved on their own day, ever.
    int DaysSolved() const;
    // The last day whose puzzle was opened on that day, and the last solved on it.
    std::optional<LevelGen::CalendarDate> LastPlayed() const;
    std::optional<LevelGen::CalendarDate> LastSolved() const;

    // The player opened that day's puzzle (kept when it is today's).
    void Opened(const LevelGen::CalendarDate& date);

    struct Solve {
        enum class Kind {
            Paid,           // today's, the first time: Reward() paid, the streak grows
            Late,           // a late day, the first time: nothing paid, no streak
            AlreadySolved,  // that day was solved before: nothing changes
            ClockBehind,    // today's by the clock, but a later day was solved before: nothing changes
        } kind = Kind::AlreadySolved;
        LevelReward reward = LevelReward::CompletedReward;  // what was paid
        int streak = 0;  // after the solve
    };
    // Books the puzzle of that day as solved now.
    Result<Solve> Solved(const LevelGen::CalendarDate& date);

private:
    Scripts::Database::FreshLevelsStore& _store;
    Scripts::Database::Containers::UserDataContainer& _wallet;
};
