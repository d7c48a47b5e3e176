#include "economy/DailyRules.h"

#include <algorithm>

#include "database/FreshLevelsStore.h"
#include "database/SaveCommit.h"
#include "database/UserDataContainer.h"
#include "engine/Format.h"
#include "platform/LocalTime.h"
#include "platform/Localization.h"
#include "shared/Bundle.h"

namespace {

using LevelGen::CalendarDate;
using Scripts::Database::FreshLevelsRecord;

bool Has(const std::vector<std::int64_t>& days, std::int64_t day) { return std::binary_search(days.begin(), days.end(), day); }

void Insert(std::vector<std::int64_t>& days, std::int64_t day) { days.insert(std::upper_bound(days.begin(), days.end(), day), day); }

// The latest day solved at all, on the day or late.
std::optional<std::int64_t> Newest(const FreshLevelsRecord& r) {
    std::optional<std::int64_t> newest;
    if (!r.solvedOnTheDay.empty()) newest = r.solvedOnTheDay.back();
    if (!r.solvedLate.empty()) newest = std::max(newest.value_or(r.solvedLate.back()), r.solvedLate.back());
    return newest;
}

// Which of the table's forms a count takes in a language ("One", "Few" or "Other").
const char* PluralForm(int n, const std::string& language) {
    if (language == "Russian") {
        const int tens = n % 100, ones = n % 10;
        if (ones == 1 && tens != 11) return "One";
        if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) return "Few";
        return "Other";
    }
    if (language == "French") return n <= 1 ? "One" : "Other";
    return n == 1 ? "One" : "Other";
}

}  // namespace

LevelReward DailyRules::Reward() { return LevelReward(LevelReward::BonusPackCandies, 0, 0, -1); }

DailyRules::DailyRules(Scripts::Database::FreshLevelsStore& store, Scripts::Database::Containers::UserDataContainer& wallet)
    : _store(store), _wallet(wallet) {}

CalendarDate DailyRules::Today() {
    const platform::LocalTime::Fields now = platform::LocalTime::ToLocal(platform::LocalTime::Now());
    return *CalendarDate::Make(now.year, now.month, now.day);
}

DailyRules::Status DailyRules::StatusOf(const CalendarDate& date) const {
    const FreshLevelsRecord& r = _store.Record();
    const std::int64_t day = date.DayNumber();
    if (Has(r.solvedOnTheDay, day)) return Status::Solved;
    if (Has(r.solvedLate, day)) return Status::SolvedLate;
    return Status::Open;
}

std::vector<DailyRules::Day> DailyRules::Days() const {
    const CalendarDate today = Today();
    const std::optional<std::int64_t> newest = Newest(_store.Record());
    std::vector<Day> days;
    for (int back = 0; back <= LateDays; ++back) {
        Day d{today.Plus(-back), Status::Open, false};
        d.status = StatusOf(d.date);
        d.pays = back == 0 && d.status == Status::Open && (!newest || *newest < d.date.DayNumber());
        days.push_back(d);
    }
    return days;
}

bool DailyRules::CanPlay(const CalendarDate& date) const {
    const std::int64_t day = date.DayNumber(), today = Today().DayNumber();
    return day <= today && day >= today - LateDays;
}

int DailyRules::Streak() const {
    const std::vector<std::int64_t>& solved = _store.Record().solvedOnTheDay;
    if (solved.empty()) return 0;
    // A missed day ends it; a clock moved back before its last day keeps it.
    if (Today().DayNumber() > solved.back() + 1) return 0;
    int streak = 1;
    for (std::size_t i = solved.size() - 1; i > 0 && solved[i - 1] == solved[i] - 1; --i) ++streak;
    return streak;
}

std::string DailyRules::StreakText(int days, const std::string& language) {
    if (days <= 0) return {};
    const std::string pattern = platform::Localization::Instance().Get(std::string("daily_streak") + PluralForm(days, language), language);
    return engine::Format(pattern, days);
}

int DailyRules::DaysSolved() const { return static_cast<int>(_store.Record().solvedOnTheDay.size()); }

std::optional<CalendarDate> DailyRules::LastPlayed() const {
    const auto& last = _store.Record().lastPlayed;
    return last ? std::optional(CalendarDate::FromDayNumber(*last)) : std::nullopt;
}

std::optional<CalendarDate> DailyRules::LastSolved() const {
    const auto& solved = _store.Record().solvedOnTheDay;
    return solved.empty() ? std::nullopt : std::optional(CalendarDate::FromDayNumber(solved.back()));
}

void DailyRules::Opened(const CalendarDate& date) {
    FreshLevelsRecord& r = _store.Record();
    const std::int64_t day = date.DayNumber();
    if (!_store.Usable() || day != Today().DayNumber() || (r.lastPlayed && *r.lastPlayed >= day)) return;
    r.lastPlayed = day;
    _store.Save();
}

Result<DailyRules::Solve> DailyRules::Solved(const CalendarDate& date) {
    if (!_store.Usable()) return Error(NotReadNow);
    const std::int64_t day = date.DayNumber(), today = Today().DayNumber();
    if (day > today) return Error(NotYet);
    if (day < today - LateDays) return Error(TooLate);
    FreshLevelsRecord& r = _store.Record();
    if (StatusOf(date) != Status::Open) return Solve{Solve::Kind::AlreadySolved, LevelReward::CompletedReward, Streak()};
    if (day < today) {
        Insert(r.solvedLate, day);
        _store.Save();
        return Solve{Solve::Kind::Late, LevelReward::CompletedReward, Streak()};
    }
    if (const auto newest = Newest(r); newest && *newest > day) return Solve{Solve::Kind::ClockBehind, LevelReward::CompletedReward, Streak()};
    const LevelReward reward = Reward();
    {
        // The day booked and its reward paid are saved as one: a kill keeps both or neither.
        Scripts::Database::SaveCommit commit("daily puzzle solved");
        r.solvedOnTheDay.push_back(day);
        r.lastPlayed = std::max(r.lastPlayed.value_or(day), day);
        _store.Save();
        _wallet.UseBundle(Bundle(reward.cake, reward.candie, reward.hints));
    }
    return Solve{Solve::Kind::Paid, reward, Streak()};
}
