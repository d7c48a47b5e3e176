/*
 * Expands one 64-bit seed into four state words, steps them for raw 64-bit numbers and cuts
 * bounded integers and fractions from the top bits, so equal seeds and equal call orders give
 * equal draws.
 */
#include "puzzle/LevelRandom.h"

namespace LevelGen {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

LevelRandom::LevelRandom(std::uint64_t seed) {
    for (auto& s : _s) s = SplitMix(seed);
}

std::uint64_t LevelRandom::Next() {
    // xoshiro256**
    const std::uint64_t result = Rotl(_s[1] * 5, 7) * 9;
    const std::uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 45);
    return result;
}

// For n = 10 the limit is 4294967290, so the top 6 of the 2^32 values are drawn again; n = 0 would
// divide by zero.
std::uint32_t LevelRandom::Below(std::uint32_t n) {
    // Rejection keeps the draw unbiased.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % n);
    for (;;) {
        const std::uint64_t v = Next() >> 32;
        if (v < limit) return static_cast<std::uint32_t>(v % n);
    }
}

int LevelRandom::Range(int lo, int hi) { return lo + static_cast<int>(Below(static_cast<std::uint32_t>(hi - lo + 1))); }

double LevelRandom::Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

std::uint64_t LevelRandom::Mix(std::uint64_t a, std::uint64_t b) {
    // The rotation makes the order of a and b matter.
    std::uint64_t x = a ^ Rotl(b, 32) ^ 0x5851F42D4C957F2Dull;
    return SplitMix(x);
}

}  // namespace LevelGen
