#pragma once
// The legacy level grid's stored keys: per legacy pack number, the 0-based
// index of its last completed level ("pack_<n>_lastCompleted", -1 when absent).
// The grid itself (buttons, locks, tint) belongs to the selection screens.
#include <string>

#include "engine/Component.h"

class LvlSelectorControl : public engine::Component {
public:
    static std::string Key(int legacyPack);
    // Stores lvlNum for the current legacy pack when it is further than the stored one.
    static void SaveLastCompleted(int lvlNum);
    static int GetLastCompletedInCurrentPack();
};
