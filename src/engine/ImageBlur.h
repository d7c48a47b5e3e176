#pragma once
// Blurs for pictures of the screen, in straight RGBA bytes: halve the picture,
// then box-blur it. Each box pass is separable and keeps running sums, so its
// cost does not grow with the radius.
#include <cstdint>
#include <vector>

namespace engine {

class ImageBlur {
public:
    // Averages 2 x 2 blocks; an odd last row or column is dropped (never below 1 x 1).
    static void Halve(std::vector<std::uint8_t>& rgba, int& width, int& height);
    // `passes` box blurs `radius` pixels each way; the edges repeat outwards.
    static void Box(std::vector<std::uint8_t>& rgba, int width, int height, int radius, int passes = 3);
};

}  // namespace engine
