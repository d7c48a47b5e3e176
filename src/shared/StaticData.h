#pragma once
// The older level tables (the board's own flags are board/BoardFlags.h).
#include <map>
#include <string>
#include <vector>

struct StaticData {
    // Older level tables, read by the older level grid and the game screen's title.
    static inline int currentPack = 0;
    static inline int lvlsInPack = 0;
    static inline int currentLvl = 0;
    static inline std::string lastMenuScreenTag = "screen1";
    static inline std::vector<int> LvlsAmountArray;
    static inline std::vector<int> LvlsAmountInBonusArray;
    static const std::map<int, std::string> naming;
};
