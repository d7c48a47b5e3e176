/*
 * Shrinks and blurs RGBA pictures in place, with each of the four channels treated alike. Halve
 * replaces the buffer and updates the caller's width and height, which can then be passed on to
 * Box. Box makes each pass in two steps, along the rows into a scratch buffer and down the columns
 * back into the picture, and slides a window sum along instead of adding up the window for each
 * pixel.
 */
#include "engine/ImageBlur.h"

#include <algorithm>

namespace engine {

void ImageBlur::Halve(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (width < 2 && height < 2) return;
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    // A side of length 1 is stepped by 1, so both samples along it are the same pixel and the
    // divisor stays 4. A 5 x 1 picture becomes 2 x 1.
    const int sx = width >= 2 ? 2 : 1, sy = height >= 2 ? 2 : 1;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* r0 = &rgba[static_cast<std::size_t>(y * sy) * width * 4];
        const std::uint8_t* r1 = &rgba[static_cast<std::size_t>(y * sy + sy - 1) * width * 4];
        std::uint8_t* o = &out[static_cast<std::size_t>(y) * w * 4];
        for (int x = 0; x < w; ++x) {
            const int a = x * sx * 4, b = (x * sx + sx - 1) * 4;
            // Adding 2 before dividing rounds to nearest: 10, 10, 11 and 11 sum to 42 and give 11.
            for (int c = 0; c < 4; ++c) o[x * 4 + c] = static_cast<std::uint8_t>((r0[a + c] + r0[b + c] + r1[a + c] + r1[b + c] + 2) / 4);
        }
    }
    rgba = std::move(out);
    width = w;
    height = h;
}

void ImageBlur::Box(std::vector<std::uint8_t>& rgba, int width, int height, int radius, int passes) {
    if (radius <= 0 || passes <= 0 || width <= 0 || height <= 0) return;
    // A buffer that does not match the given size is left untouched, since the loops below index
    // it without further checks.
    if (rgba.size() != static_cast<std::size_t>(width) * height * 4) return;
    const std::uint32_t span = static_cast<std::uint32_t>(2 * radius + 1);
    // Dividing by the span as a multiply and a shift; a flat picture stays exactly flat.
    const std::uint32_t inv = (65536u + span / 2) / span;
    auto mean = [inv](std::uint32_t sum) { return static_cast<std::uint8_t>((sum * inv + 32768u) >> 16); };
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> tmp(rgba.size());
    std::vector<std::uint32_t> sums(rowBytes);

    for (int pass = 0; pass < passes; ++pass) {
        // Along the rows, into tmp.
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* in = rgba.data() + static_cast<std::size_t>(y) * rowBytes;
            std::uint8_t* out = tmp.data() + static_cast<std::size_t>(y) * rowBytes;
            std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
            for (int i = -radius; i <= radius; ++i) {
                // Clamping repeats the edge pixel: with radius 2 the first window counts pixel 0
                // three times, then pixels 1 and 2.
                const std::uint8_t* p = in + static_cast<std::size_t>(std::clamp(i, 0, width - 1)) * 4;
                s0 += p[0], s1 += p[1], s2 += p[2], s3 += p[3];
            }
            for (int x = 0; x < width; ++x) {
                std::uint8_t* o = out + static_cast<std::size_t>(x) * 4;
                o[0] = mean(s0), o[1] = mean(s1), o[2] = mean(s2), o[3] = mean(s3);
                const std::uint8_t* add = in + static_cast<std::size_t>(std::min(x + radius + 1, width - 1)) * 4;
                const std::uint8_t* sub = in + static_cast<std::size_t>(std::max(x - radius, 0)) * 4;
                // The window moves on after the pixel is written: one pixel enters on the right
                // and one leaves on the left. A negative difference wraps in unsigned arithmetic,
                // and the sum still comes out right.
                s0 += add[0] - sub[0], s1 += add[1] - sub[1], s2 += add[2] - sub[2], s3 += add[3] - sub[3];
            }
        }
        // Down the columns a row at a time (kind to the cache), back into rgba.
        std::fill(sums.begin(), sums.end(), 0u);
        // sums holds one running total for each byte position of a row, so whole rows can be added
        // and dropped.
        for (int i = -radius; i <= radius; ++i) {
            const std::uint8_t* row = tmp.data() + static_cast<std::size_t>(std::clamp(i, 0, height - 1)) * rowBytes;
            for (std::size_t k = 0; k < rowBytes; ++k) sums[k] += row[k];
        }
        for (int y = 0; y < height; ++y) {
            std::uint8_t* out = rgba.data() + static_cast<std::size_t>(y) * rowBytes;
            const std::uint8_t* add = tmp.data() + static_cast<std::size_t>(std::min(y + radius + 1, height - 1)) * rowBytes;
            const std::uint8_t* sub = tmp.data() + static_cast<std::size_t>(std::max(y - radius, 0)) * rowBytes;
            // Reading from tmp while writing to rgba keeps the rows that later windows still need
            // unblurred by this step.
            for (std::size_t k = 0; k < rowBytes; ++k) {
                out[k] = mean(sums[k]);
                sums[k] += static_cast<std::uint32_t>(add[k]) - sub[k];
            }
        }
    }
}

}  // namespace engine
