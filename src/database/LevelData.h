#pragma once
// A pack and a level index in it: what analytics reports (AnalyticsAccessor's
// LevelData) and what the catalog answers for the furthest level reached.
#include <string>

namespace Scripts::Database {

struct LevelData {
    std::string pack;
    int level = 0;

    std::string ToString() const { return pack + "_" + std::to_string(level); }
    bool operator==(const LevelData&) const = default;
};

}  // namespace Scripts::Database
