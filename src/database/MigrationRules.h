#pragma once
// Legacy pack numbers to today's pack ids.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Scripts::Database {

class MigrationRules {
public:
    // In this order; the bonus pairs appear twice and the first match wins.
    static const std::vector<std::pair<std::int32_t, std::string>>& ids();
    // The pack id of the first pair with that number; nothing when there is none.
    static std::optional<std::string> GetNewID(std::int32_t id);
};

}  // namespace Scripts::Database
