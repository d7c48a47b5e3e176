#pragma once
// What each bonus pack costs, in cake pieces.
#include <map>
#include <string>

namespace Scripts::Database {

class BonusPacksData {
public:
    static const std::map<std::string, int>& PackPrices();
};

}  // namespace Scripts::Database
