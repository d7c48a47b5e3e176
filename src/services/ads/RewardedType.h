#pragma once
// What a rewarded advert is watched for. The names are the placement names the
// ad SDK is told.
#include <cstdint>

enum class RewardedType : std::int32_t {
    AD_BOX = 0,
    CANDIES_OFFER = 1,
    MULTIPLIER = 2,
    FREE_HINT = 3,
    FREE_HINT_FROM_SHOP = 4,
    NONE = 5,
};

const char* ToString(RewardedType type);
