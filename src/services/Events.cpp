#include "services/Events.h"

namespace Scripts::Telemetry {

const char* NameOf(Events event) {
    switch (event) {
        case Events::QUENBY_START: return "QUENBY_START";
        case Events::QUENBY_FINISH: return "QUENBY_FINISH";
        case Events::QUENBY_FRESH_START: return "QUENBY_FRESH_START";
        case Events::QUENBY_FRESH_FINISH: return "QUENBY_FRESH_FINISH";
        case Events::QUENBY_BAKE_START: return "QUENBY_BAKE_START";
        case Events::QUENBY_BAKE_FINISH: return "QUENBY_BAKE_FINISH";
        case Events::QUENBY_BONUS_PACK: return "QUENBY_BONUS_PACK";
    }
    return "?";
}

const char* NameOf(Params param) {
    switch (param) {
        case Params::QUENBY_days: return "QUENBY_days";
        case Params::QUENBY_lvl: return "QUENBY_lvl";
        case Params::QUENBY_max_lvl: return "QUENBY_max_lvl";
        case Params::QUENBY_hint: return "QUENBY_hint";
        case Params::QUENBY_drop: return "QUENBY_drop";
        case Params::QUENBY_start_lvl: return "QUENBY_start_lvl";
        case Params::QUENBY_end_lvl: return "QUENBY_end_lvl";
        case Params::QUENBY_bake_time: return "QUENBY_bake_time";
        case Params::QUENBY_pack: return "QUENBY_pack";
        case Params::QUENBY_candy_change: return "QUENBY_candy_change";
        case Params::QUENBY_time: return "QUENBY_time";
        case Params::QUENBY_hint_balance: return "QUENBY_hint_balance";
        case Params::QUENBY_fresh_kind: return "QUENBY_fresh_kind";
        case Params::QUENBY_fresh_lvl: return "QUENBY_fresh_lvl";
        case Params::QUENBY_streak: return "QUENBY_streak";
        case Params::QUENBY_late: return "QUENBY_late";
    }
    return "?";
}

}  // namespace Scripts::Telemetry
