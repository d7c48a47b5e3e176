#pragma once
// What a rewarded advert is watched for; the names are also the placement names.
#include <cstdint>

enum class RewardedType : std::int32_t { AD_BOX = 0, CANDIES_OFFER = 1, MULTIPLIER = 2, FREE_HINT = 3, FREE_HINT_FROM_SHOP = 4, NONE = 5 };

inline const char* ToString(RewardedType type) {
    switch (type) {
        case RewardedType::AD_BOX: return "AD_BOX";
        case RewardedType::CANDIES_OFFER: return "CANDIES_OFFER";
        case RewardedType::MULTIPLIER: return "MULTIPLIER";
        case RewardedType::FREE_HINT: return "FREE_HINT";
        case RewardedType::FREE_HINT_FROM_SHOP: return "FREE_HINT_FROM_SHOP";
        case RewardedType::NONE: return "NONE";
    }
    return "NONE";
}
