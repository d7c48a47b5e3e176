#pragma once
// Board flags shared by grab, undo and hints, and the older level tables.
#include <map>
#include <string>
#include <vector>

#include "puzzle/Rope.h"
#include "shared/Types.h"

namespace engine {
class LineRenderer;
}

struct StaticData {
    // The hint mode: undo and restart are refused, and only the expected move is accepted.
    static inline bool isHintActive = false;
    static inline Vec2 mustBePoint;
    static inline Rope mustBeRope1;
    static inline Rope mustBeRope2;
    // A rope wobble runs: the step-list back-step waits.
    static inline bool moonwalkerBlocker = false;

    // Older level tables, read by the older level grid and the game screen's title.
    static inline int currentPack = 0;
    static inline int lvlsInPack = 0;
    static inline int currentLvl = 0;
    static inline std::string lastMenuScreenTag = "screen1";
    static inline std::vector<int> LvlsAmountArray;
    static inline std::vector<int> LvlsAmountInBonusArray;
    static const std::map<int, std::string> naming;

    // The two halves are the hint's expected ropes, in either order (each in its own direction).
    static bool IsPresettedRopes(const Rope& rope1, const Rope& rope2);
    static bool IsPresettedRopes(const engine::LineRenderer& line1, const engine::LineRenderer& line2);
};
