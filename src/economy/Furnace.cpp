#include "economy/Furnace.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "database/DatabaseBridge.h"
#include "database/LocalDatabase.h"
#include "database/SaveCommit.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "platform/LocalTime.h"
#include "platform/PlayerPrefs.h"

namespace {

using platform::PlayerPrefs;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kDaysFrom0001To1970 = 719162;

}  // namespace

// Turns local calendar fields, not UTC, into 100 ns ticks. Whole days since 1970 are shifted by
// the days from year 1, then the time of day and the sub-second part (nanoseconds / 100) are
// added.
std::int64_t Furnace::NowTicks() {
    using namespace std::chrono;
    const auto now = platform::LocalTime::Now();
    const auto f = platform::LocalTime::ToLocal(now);
    const auto days = sys_days{year_month_day{year{f.year}, month{static_cast<unsigned>(f.month)}, day{static_cast<unsigned>(f.day)}}}
                          .time_since_epoch()
                          .count();
    const auto subSecond = duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1'000'000'000;
    return (days + kDaysFrom0001To1970) * 86400 * kTicksPerSecond +
           (static_cast<std::int64_t>(f.hour) * 3600 + f.minute * 60 + f.second) * kTicksPerSecond + (subSecond < 0 ? 0 : subSecond / 100);
}

void Furnace::ReadLastBake() {
    const std::string text = PlayerPrefs::GetString(LastBake, "0");
    std::int64_t value = 0;
    // Text that doesn't parse leaves the previous value in place.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc()) lastBonusGetted = value;
}

void Furnace::Show(int state) {
    _shown = state;
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (screens[i]) screens[i]->SetActive(static_cast<int>(i) == state);
}

void Furnace::Store(int state) {
    if (state == _stored) return;
    _stored = state;
    PlayerPrefs::SetInt(BakeState, state);
}

void Furnace::OnEnable() {
    ReadLastBake();
    _stored = PlayerPrefs::GetInt(BakeState, 0);
    Show(_stored);
    if (_stored == 1 && bakeBtn) bakeBtn->interactable = false;
}

void Furnace::Update() {
    if (!bakeBtn || bakeBtn->interactable) return;
    // Baking, then ready to claim. Stored and shown only when that changes, so
    // a panel that waits writes nothing and wakes once a second for its time.
    ReadLastBake();
    // Ticks / 10000 are milliseconds. With 300000 to wait and 900,000,000 ticks passed, (300000 -
    // 90000) / 1000 leaves 210 seconds, shown as 0:03:30.
    const double remaining = (msToWait - static_cast<double>(NowTicks() - lastBonusGetted) / 10000.0) / 1000.0;
    const int state = remaining < 0 ? 2 : 1;
    Store(state);
    if (_shown != state) Show(state);
    if (state == 2) {
        if (timeLeft) timeLeft->gameObject()->SetActive(false);
        return;
    }
    if (!timeLeft) return;
    const long long whole = static_cast<long long>(std::floor(remaining));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    timeLeft->gameObject()->SetActive(true);
    if (timeLeft->text != text) {
        timeLeft->text = text;
        engine::Engine::Current().RequestFrame();
    }
    // Wakes just after the shown second runs out: 12.4 left waits 0.41 s, then shows 11.
    engine::Engine::Current().RequestFrameIn(remaining - static_cast<double>(whole) + 0.01);
}

void Furnace::ClaimCake() {
    {
        Scripts::Database::SaveCommit commit("bake claimed");
        Store(0);
        Scripts::Database::DatabaseBridge database;
        if (auto* local = database.LocalDatabase()) local->UserDataContainer().AddCurrencyValue(Bank::Currency::Cake, 1);
    }
    Show(0);
    if (bakeBtn) bakeBtn->interactable = true;
}
