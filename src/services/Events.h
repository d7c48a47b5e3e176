#pragma once
// The analytics events and their parameters; the names are what the back-end receives.
namespace Scripts::Telemetry {

enum class Events { QUENBY_START, QUENBY_FINISH, QUENBY_BAKE_START, QUENBY_BAKE_FINISH, QUENBY_BONUS_PACK, QUENBY_FRESH_START, QUENBY_FRESH_FINISH };

enum class Params {
    QUENBY_days,
    QUENBY_lvl,
    QUENBY_max_lvl,
    QUENBY_hint,
    QUENBY_drop,
    QUENBY_start_lvl,  // never sent
    QUENBY_end_lvl,
    QUENBY_bake_time,
    QUENBY_pack,
    QUENBY_candy_change,
    QUENBY_time,
    QUENBY_hint_balance,
    QUENBY_fresh_kind,
    QUENBY_fresh_lvl,
    QUENBY_streak,
    QUENBY_late,
};

const char* NameOf(Events event);
const char* NameOf(Params param);

}  // namespace Scripts::Telemetry
