#pragma once
// The kinds of timed reward, as the user-data file stores them. The economy's
// InternetReward scopes this enumeration (InternetReward::TimeRewardType);
// it lives here because the stored records need it first.
#include <cstdint>
#include <string>

namespace Scripts::Database {

enum class TimeRewardType : std::int32_t { Furnace = 0, Lootbox = 1 };

inline std::string ToString(TimeRewardType type) {
    switch (type) {
        case TimeRewardType::Furnace: return "Furnace";
        case TimeRewardType::Lootbox: return "Lootbox";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Scripts::Database
