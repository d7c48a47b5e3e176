#pragma once
// The wallet's currencies. Bank itself holds nothing; it scopes the enumeration,
// whose values are stored in the user-data file and so never change.
#include <cstdint>
#include <string>

#include "engine/Component.h"

class Bank : public engine::Component {
public:
    enum class Currency : std::int32_t { Candies = 0, Cake = 1, Hint = 2, NONE = 3 };

    // The enumeration's name, as log lines show it; a value outside the
    // enumeration (a damaged file) shows as its number.
    static std::string ToString(Currency currency) {
        switch (currency) {
            case Currency::Candies: return "Candies";
            case Currency::Cake: return "Cake";
            case Currency::Hint: return "Hint";
            case Currency::NONE: return "NONE";
        }
        return std::to_string(static_cast<std::int32_t>(currency));
    }
};
