#pragma once
// The sounds the game's events play (the sound layer's table).
#include <string>

enum class SoundType {
    ButtonClick = 0,
    BandBounce = 1,
    DotPlaced = 2,
    HintBell = 3,
    RewardTaken = 4,
    CakePartAdded = 5,
    CakeLastPartAdded = 6,
    ShopEntered = 7,
    LevelCompleted = 8,
    PackEnd = 9,
};
inline constexpr int SoundTypeCount = 10;

std::string ToString(SoundType type);
