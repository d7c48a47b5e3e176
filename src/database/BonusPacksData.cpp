/*
 * Serves a fixed table from pack id to price, built on the first call and then shared read-only.
 */
#include "database/BonusPacksData.h"

namespace Scripts::Database {

const std::map<std::string, int>& BonusPacksData::PackPrices() {
    static const std::map<std::string, int> prices = {{"b1", 4}, {"b2", 4},  {"b3", 7},  {"b4", 7},
                                                      {"b5", 7}, {"b6", 13}, {"b7", 13}, {"b8", 13}};
    return prices;
}

}  // namespace Scripts::Database
