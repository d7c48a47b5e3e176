/*
 * Turns a sound type into its enumerator's name.
 */
#include "screens/SoundType.h"

std::string ToString(SoundType type) {
    switch (type) {
        case SoundType::ButtonClick: return "ButtonClick";
        case SoundType::BandBounce: return "BandBounce";
        case SoundType::DotPlaced: return "DotPlaced";
        case SoundType::HintBell: return "HintBell";
        case SoundType::RewardTaken: return "RewardTaken";
        case SoundType::CakePartAdded: return "CakePartAdded";
        case SoundType::CakeLastPartAdded: return "CakeLastPartAdded";
        case SoundType::ShopEntered: return "ShopEntered";
        case SoundType::LevelCompleted: return "LevelCompleted";
        case SoundType::PackEnd: return "PackEnd";
    }
    // Reached only by a value outside the enumerators, such as one cast from 12, which comes out
    // as "12" rather than an empty name.
    return std::to_string(static_cast<int>(type));
}
