#pragma once
// The setting "randomSeed" (settings file, QUENBY_RANDOM_SEED, --set
// randomSeed=N): when given, the game's shared random source starts from it,
// so a run with the same inputs draws the same offers and effects.
#include "shared/Result.h"

namespace platform {

class Settings;

class RandomSeedSetting {
public:
    // Nothing when the setting is absent; an error for text that is not a whole number.
    static Status ApplySetting(const Settings& settings);
};

}  // namespace platform
