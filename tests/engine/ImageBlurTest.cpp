// The cheap blur of screen pictures: halving and box passes.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/ImageBlur.h"

using engine::ImageBlur;

namespace {
std::vector<std::uint8_t> Flat(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {r, g, b, 255});
    return px;
}
int Red(const std::vector<std::uint8_t>& px, int w, int x, int y) { return px[static_cast<std::size_t>((y * w + x) * 4)]; }
}  // namespace

TEST(ImageBlur, HalvingAveragesBlocksAndBoxPassesSpreadWithoutLosingLight) {
    // 2 x 2 blocks become their average; an odd last column is dropped.
    std::vector<std::uint8_t> px = Flat(5, 2, 0, 0, 0);
    px[0] = 200;            // (0,0)
    px[(1 * 5 + 1) * 4] = 100;  // (1,1)
    int w = 5, h = 2;
    ImageBlur::Halve(px, w, h);
    ASSERT_EQ(w, 2);
    ASSERT_EQ(h, 1);
    EXPECT_EQ(Red(px, w, 0, 0), 75);
    EXPECT_EQ(Red(px, w, 1, 0), 0);

    // A flat picture stays flat, edges included.
    px = Flat(16, 9, 40, 120, 200);
    auto flat = px;
    ImageBlur::Box(px, 16, 9, 3, 3);
    EXPECT_EQ(px, flat);

    // One bright point in the middle spreads evenly both ways and keeps its light.
    const int n = 41;
    px = Flat(n, n, 0, 0, 0);
    px[static_cast<std::size_t>((20 * n + 20) * 4)] = 255;
    std::vector<std::uint8_t> single = px;
    ImageBlur::Box(single, n, n, 2, 1);
    EXPECT_EQ(Red(single, n, 22, 20), Red(single, n, 20, 22));
    EXPECT_EQ(Red(single, n, 23, 20), 0);  // one pass reaches exactly its radius
    ImageBlur::Box(px, n, n, 2, 3);
    EXPECT_EQ(Red(px, n, 14, 20), Red(px, n, 26, 20));
    EXPECT_EQ(Red(px, n, 20, 14), Red(px, n, 20, 26));
    EXPECT_GT(Red(px, n, 20, 20), Red(px, n, 22, 20));
    int sum = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) sum += Red(px, n, x, y);
    EXPECT_NEAR(sum, 255, 40);  // rounding of a point spread thin, no more
}
