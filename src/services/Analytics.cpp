#include "services/Analytics.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "engine/Debug.h"
#include "platform/IAnalyticsBackend.h"
#include "platform/LocalTime.h"
#include "platform/PlayerPrefs.h"
#include "platform/StoredMoment.h"
#include "services/Events.h"
#include "shared/Bank.h"

namespace Scripts::Telemetry {

namespace {

using platform::AnalyticsParameter;
using platform::PlayerPrefs;

// Wall-clock seconds of a moment's local fields, so that a difference counts
// calendar time the way the clock on the wall shows it.
long long WallSeconds(platform::LocalTime::TimePoint moment) {
    const auto wall = platform::LocalTime::AsUtc(platform::LocalTime::ToLocal(moment));
    return std::chrono::duration_cast<std::chrono::seconds>(wall.time_since_epoch()).count();
}

AnalyticsParameter Text(Params p, std::string value) { return {NameOf(p), std::move(value)}; }
AnalyticsParameter Number(Params p, long long value) { return {NameOf(p), static_cast<std::int64_t>(value)}; }

}  // namespace

Analytics::Analytics(std::shared_ptr<platform::IAnalyticsBackend> backend) : _backend(std::move(backend)) {}

void Analytics::Initialize() {
    if (!PlayerPrefs::GetString(InstallKey, "").empty()) return;
    platform::StoredMoment::Store(InstallKey, platform::LocalTime::Now());
    engine::Debug::Log("User install tine set to " + PlayerPrefs::GetString(InstallKey, ""));
}

std::string Analytics::PlayDays() {
    std::string stored = PlayerPrefs::GetString(InstallKey, "");
    engine::Debug::Log("Play days: Time is " + stored);
    if (stored.empty()) platform::StoredMoment::Store(InstallKey, platform::LocalTime::Now());
    std::optional<platform::LocalTime::TimePoint> installed = platform::StoredMoment::Load(InstallKey);
    if (!installed) {
        // Nothing may stop a report: an unreadable moment starts the count again today.
        engine::Debug::LogWarning("Cant parse install time using de-DE culture; Will replace saved pref by NOW");
        installed = platform::LocalTime::Now();
        platform::StoredMoment::Store(InstallKey, *installed);
    }
    long long seconds = WallSeconds(platform::LocalTime::Now()) - WallSeconds(*installed);
    // A clock set back to before the install has played no days, not fewer than none.
    return std::to_string(std::max(seconds, 0LL) / 86400);  // whole days
}

std::string Analytics::MaxLevel() { return _database.GlobalDatabase()->GetMaxLevel().ToString(); }

void Analytics::LogLevelStart(const LevelData& data) {
    _backend->LogEvent(NameOf(Events::QUENBY_START), {Text(Params::QUENBY_lvl, data.ToString()), Text(Params::QUENBY_days, PlayDays())});
}

void Analytics::LogLevelEnd(const LevelData& data, NavigationType type, int usedHints, int restartBtnClick, int candyChange,
                            int spedSeconds) {
    // The balance is read at the moment of the report, so a change to the wallet counts only if it
    // was made before this call. The used hints come from the caller and are not checked against
    // it.
    const int hints = _database.LocalDatabase()->UserDataContainer().GetCurrencyValue(Bank::Currency::Hint);
    _backend->LogEvent(NameOf(Events::QUENBY_FINISH), {
                                                          Text(Params::QUENBY_lvl, data.ToString()),
                                                          Text(Params::QUENBY_end_lvl, AnalyticsAccessor::NameOf(type)),
                                                          Text(Params::QUENBY_hint, std::to_string(usedHints)),
                                                          Text(Params::QUENBY_max_lvl, MaxLevel()),
                                                          Text(Params::QUENBY_drop, std::to_string(restartBtnClick)),
                                                          Number(Params::QUENBY_candy_change, candyChange),
                                                          Text(Params::QUENBY_days, PlayDays()),
                                                          Text(Params::QUENBY_hint_balance, std::to_string(hints)),
                                                          Text(Params::QUENBY_time, std::to_string(spedSeconds)),
                                                      });
}

void Analytics::LogFurnaceStart() {
    _backend->LogEvent(NameOf(Events::QUENBY_BAKE_START), {Text(Params::QUENBY_max_lvl, MaxLevel()), Text(Params::QUENBY_days, PlayDays())});
}

// The time is passed on as it comes, so its format is the caller's choice.
void Analytics::LogFurnaceEnd(const std::string& time) {
    _backend->LogEvent(NameOf(Events::QUENBY_BAKE_FINISH),
                       {Text(Params::QUENBY_bake_time, time), Text(Params::QUENBY_max_lvl, MaxLevel()), Text(Params::QUENBY_days, PlayDays())});
}

// The pack is named by its id; the level and day count are worked out at the moment of the unlock.
void Analytics::LogBonusUnlock(const std::string& packId) {
    _backend->LogEvent(NameOf(Events::QUENBY_BONUS_PACK),
                       {Text(Params::QUENBY_pack, packId), Text(Params::QUENBY_max_lvl, MaxLevel()), Text(Params::QUENBY_days, PlayDays())});
}

namespace {
std::vector<AnalyticsParameter> FreshParameters(const FreshLevelData& data) {
    std::vector<AnalyticsParameter> p{Text(Params::QUENBY_fresh_kind, data.kind), Text(Params::QUENBY_fresh_lvl, data.level)};
    if (data.streak) p.push_back(Number(Params::QUENBY_streak, *data.streak));
    if (data.late) p.push_back(Number(Params::QUENBY_late, *data.late ? 1 : 0));
    return p;
}
}  // namespace

void Analytics::LogFreshStart(const FreshLevelData& data) {
    std::vector<AnalyticsParameter> p = FreshParameters(data);
    p.push_back(Text(Params::QUENBY_days, PlayDays()));
    _backend->LogEvent(NameOf(Events::QUENBY_FRESH_START), p);
}

// As a pack level's end, without the catalog's furthest level: these levels are not in it.
void Analytics::LogFreshEnd(const FreshLevelData& data, NavigationType type, int usedHints, int restartBtnClick, int candyChange,
                            int spedSeconds) {
    const int hints = _database.LocalDatabase()->UserDataContainer().GetCurrencyValue(Bank::Currency::Hint);
    std::vector<AnalyticsParameter> p = FreshParameters(data);
    p.push_back(Text(Params::QUENBY_end_lvl, AnalyticsAccessor::NameOf(type)));
    p.push_back(Text(Params::QUENBY_hint, std::to_string(usedHints)));
    p.push_back(Text(Params::QUENBY_drop, std::to_string(restartBtnClick)));
    p.push_back(Number(Params::QUENBY_candy_change, candyChange));
    p.push_back(Text(Params::QUENBY_days, PlayDays()));
    p.push_back(Text(Params::QUENBY_hint_balance, std::to_string(hints)));
    p.push_back(Text(Params::QUENBY_time, std::to_string(spedSeconds)));
    _backend->LogEvent(NameOf(Events::QUENBY_FRESH_FINISH), p);
}

}  // namespace Scripts::Telemetry
