#pragma once
// The setting "randomSeed" (settings file, QUENBY_RANDOM_SEED, --set
// randomSeed=N): when given, the game's shared random source starts from it,
// so a run with the same inputs draws the same offers and effects.
#include <cstdint>
#include <optional>

#include "base/Result.h"

namespace platform {

class Settings;

class RandomSeedSetting {
public:
    // Nothing when the setting is absent; an error for text that is not a whole number.
    static Status ApplySetting(const Settings& settings);
    // The seed last applied (none after a start without one): draws that keep a
    // source of their own start from it, so they do not follow everything else
    // the shared source is asked for.
    static std::optional<std::uint64_t> Applied() { return s_applied; }

private:
    static inline std::optional<std::uint64_t> s_applied;
};

}  // namespace platform
