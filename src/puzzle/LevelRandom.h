#pragma once
// The levels' own random numbers: xoshiro256** seeded through SplitMix64, with
// bounded draws, picks and shuffles of its own in whole numbers. A seed gives
// the same numbers with any compiler, standard library or platform (the web
// build too), which the daily puzzle relies on: every player meets the same
// level on the same day.
#include <cstdint>
#include <utility>
#include <vector>

namespace LevelGen {

class LevelRandom {
public:
    explicit LevelRandom(std::uint64_t seed);

    std::uint64_t Next();
    // Uniform in [0, n); n > 0.
    std::uint32_t Below(std::uint32_t n);
    // Uniform in [lo, hi].
    int Range(int lo, int hi);
    // Uniform in [0, 1): 53 drawn bits times a power of two, so exact everywhere.
    double Unit();

    // One element, uniformly; the list must not be empty.
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(static_cast<std::uint32_t>(items.size()))];
    }

    // Every order equally likely (Fisher-Yates, from the back).
    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[Below(static_cast<std::uint32_t>(i))]);
        }
    }

    // Mixes two numbers into a seed (for one stream per candidate).
    static std::uint64_t Mix(std::uint64_t a, std::uint64_t b);

private:
    std::uint64_t _s[4];
};

}  // namespace LevelGen
