/*
 * Maps a reward kind to its text through a switch; a value outside the enumeration matches no case
 * and comes out as "NONE".
 */
#include "services/ads/RewardedType.h"

const char* ToString(RewardedType type) {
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
