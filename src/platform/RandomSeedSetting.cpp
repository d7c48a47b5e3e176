/*
 * Parses the seed text from the settings strictly as a decimal number, seeds the shared random
 * source with it and remembers it for Applied().
 */
#include "platform/RandomSeedSetting.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "engine/Random.h"
#include "platform/Settings.h"

namespace platform {

Status RandomSeedSetting::ApplySetting(const Settings& settings) {
    // Cleared first, so a missing or bad setting leaves no earlier seed behind.
    s_applied.reset();
    auto seed = settings.Find(Settings::RandomSeed);
    if (!seed || seed->empty()) return Ok{};
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(seed->c_str(), &end, 10);
    // Text such as "12x" leaves end on the x. strtoull would accept "-1" and wrap it to a huge
    // number, hence the sign check.
    if (*end != '\0' || errno == ERANGE || (*seed)[0] == '-')
        return Error("randomSeed needs a whole number, not '" + *seed + "'");
    engine::Random::Shared().Seed(value);
    s_applied = value;
    return Ok{};
}

}  // namespace platform
