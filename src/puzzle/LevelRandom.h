#pragma once
// A small seedable generator with its own bounded draws, so a seed gives the
// same levels with any standard library.
#include <cstdint>

namespace LevelGen {

class LevelRandom {
public:
    explicit LevelRandom(std::uint64_t seed);

    std::uint64_t Next();
    // Uniform in [0, n); n > 0.
    std::uint32_t Below(std::uint32_t n);
    // Uniform in [lo, hi].
    int Range(int lo, int hi);
    // Uniform in [0, 1).
    double Unit();

    // Mixes two numbers into a seed (for one stream per candidate).
    static std::uint64_t Mix(std::uint64_t a, std::uint64_t b);

private:
    std::uint64_t _s[4];
};

}  // namespace LevelGen
