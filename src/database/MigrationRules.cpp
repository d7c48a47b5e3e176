/*
 * Translates legacy pack numbers to pack ids by a front-to-back search of a table that is built on
 * the first call and shared by later ones.
 */
#include "database/MigrationRules.h"

namespace Scripts::Database {

const std::vector<std::pair<std::int32_t, std::string>>& MigrationRules::ids() {
    static const std::vector<std::pair<std::int32_t, std::string>> table = [] {
        std::vector<std::pair<std::int32_t, std::string>> t;
        for (std::int32_t i = 0; i <= 9; ++i) t.emplace_back(i, std::to_string(i + 1));
        // The bonus ids restart at one: 10 gives "b1" and 17 gives "b8".
        for (std::int32_t i = 10; i <= 17; ++i) t.emplace_back(i, "b" + std::to_string(i - 9));
        t.emplace_back(18, "19");
        t.emplace_back(19, "20");
        for (std::int32_t i = 10; i <= 17; ++i) t.emplace_back(i, "b" + std::to_string(i - 9));
        return t;
    }();
    return table;
}

std::optional<std::string> MigrationRules::GetNewID(std::int32_t id) {
    for (const auto& [number, packId] : ids())
        if (number == id) return packId;
    return std::nullopt;
}

}  // namespace Scripts::Database
