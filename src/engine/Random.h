#pragma once
// A seedable random source. One per use site or per game; tests seed it.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x51ed2701u) : _gen(seed) {}
    void Seed(std::uint64_t seed) { _gen.seed(seed); }
    // Uniform in [min, max] (both ends possible, as for floats in the game's engine).
    float Range(float min, float max);
    // Uniform in [min, max) for integers; min when max <= min.
    int Range(int min, int max);
    float Value() { return Range(0.0f, 1.0f); }
    bool Chance(float p) { return Value() < p; }
    std::mt19937_64& generator() { return _gen; }

    // The game-wide source (seeded from the clock at start, fixed in tests).
    static Random& Shared();

private:
    std::mt19937_64 _gen;
};

}  // namespace engine
