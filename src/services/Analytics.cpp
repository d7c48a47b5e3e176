#include "services/Analytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "engine/Debug.h"
#include "platform/IAnalyticsBackend.h"
#include "platform/PlayerPrefs.h"
#include "services/Events.h"
#include "shared/Bank.h"

namespace Scripts::Telemetry {

namespace {

using platform::AnalyticsParameter;
using platform::PlayerPrefs;

// The stored install moment: local time as "dd.MM.yyyy HH:mm:ss", the German
// culture's general form, so that it reads the same whatever the device's language.
std::string NowText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
    return text;
}

// Reads the form back (one or two digits for day, month and hour, as the
// culture allows); the local wall-clock fields, or nothing.
std::optional<std::tm> ParseText(const std::string& text) {
    int d = 0, mo = 0, y = 0, h = 0, mi = 0, s = 0, end = 0;
    if (std::sscanf(text.c_str(), "%2d.%2d.%4d %2d:%2d:%2d%n", &d, &mo, &y, &h, &mi, &s, &end) != 6 ||
        end != static_cast<int>(text.size()))
        return std::nullopt;
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > days[mo - 1] || (mo == 2 && d == 29 && !leap) || h > 23 || mi > 59 || s > 59 ||
        h < 0 || mi < 0 || s < 0)
        return std::nullopt;
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    return t;
}

// Wall-clock seconds of local fields, so that a difference counts calendar
// time the way the clock on the wall shows it.
long long WallSeconds(std::tm t) { return static_cast<long long>(timegm(&t)); }

AnalyticsParameter Text(Params p, std::string value) { return {NameOf(p), std::move(value)}; }
AnalyticsParameter Number(Params p, long long value) { return {NameOf(p), static_cast<std::int64_t>(value)}; }

}  // namespace

Analytics::Analytics(std::shared_ptr<platform::IAnalyticsBackend> backend) : _backend(std::move(backend)) {}

void Analytics::Initialize() {
    if (!PlayerPrefs::GetString(InstallKey, "").empty()) return;
    std::string now = NowText();
    PlayerPrefs::SetString(InstallKey, now);
    engine::Debug::Log("User install tine set to " + now);
}

std::string Analytics::PlayDays() {
    std::string stored = PlayerPrefs::GetString(InstallKey, "");
    engine::Debug::Log("Play days: Time is " + stored);
    if (stored.empty()) {
        stored = NowText();
        PlayerPrefs::SetString(InstallKey, stored);
    }
    std::optional<std::tm> installed = ParseText(stored);
    if (!installed) {
        // Nothing may stop a report: an unreadable moment starts the count again today.
        engine::Debug::LogWarning("Cant parse install time using de-DE culture; Will replace saved pref by NOW");
        stored = NowText();
        PlayerPrefs::SetString(InstallKey, stored);
        installed = ParseText(stored);
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    long long seconds = WallSeconds(local) - WallSeconds(*installed);
    return std::to_string(seconds / 86400);  // whole days, towards zero
}

std::string Analytics::MaxLevel() { return _database.GlobalDatabase()->GetMaxLevel().ToString(); }

void Analytics::LogLevelStart(const LevelData& data) {
    _backend->LogEvent(NameOf(Events::QUENBY_START), {Text(Params::QUENBY_lvl, data.ToString()), Text(Params::QUENBY_days, PlayDays())});
}

void Analytics::LogLevelEnd(const LevelData& data, NavigationType type, int usedHints, int restartBtnClick, int candyChange,
                            int spedSeconds) {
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

void Analytics::LogFurnaceEnd(const std::string& time) {
    _backend->LogEvent(NameOf(Events::QUENBY_BAKE_FINISH),
                       {Text(Params::QUENBY_bake_time, time), Text(Params::QUENBY_max_lvl, MaxLevel()), Text(Params::QUENBY_days, PlayDays())});
}

void Analytics::LogBonusUnlock(const std::string& packId) {
    _backend->LogEvent(NameOf(Events::QUENBY_BONUS_PACK),
                       {Text(Params::QUENBY_pack, packId), Text(Params::QUENBY_max_lvl, MaxLevel()), Text(Params::QUENBY_days, PlayDays())});
}

}  // namespace Scripts::Telemetry
