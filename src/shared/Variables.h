#pragma once
// Shared flags and numbers. The bus events are declared in frame/Events.h.
#include <string>

struct Variables {
    static inline std::string selectedPackId = "1";  // the pack being played
    static inline bool isTutorial = false;           // the first-move lesson runs
    static inline bool isBlockRopeInput = false;     // ropes cannot be grabbed
    static inline bool isBuyCompleted = false;       // something was obtained in the shop since it opened

    static constexpr int BaseLevelCount = 40;
    static constexpr int BonusLevelCount = 8;
    static constexpr int LootBoxPrice = 100;  // candies for a priced lootbox box
};
