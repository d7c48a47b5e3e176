/*
 * Draws uniform numbers from the object's own generator; an empty or reversed range returns min
 * without advancing it.
 */
#include "engine/Random.h"

#include <chrono>

namespace engine {

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // The distribution excludes its upper bound, so the next float above makes max reachable.
    std::uniform_real_distribution<float> d(min, std::nextafter(max, max + 1.0f));
    float v = d(_gen);
    return v > max ? max : v;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(_gen);
}

Random& Random::Shared() {
    static Random shared(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return shared;
}

}  // namespace engine
