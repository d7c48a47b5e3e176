#include "engine/ImageBlur.h"

#include <algorithm>

namespace engine {

void ImageBlur::Halve(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (width < 2 && height < 2) return;
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    const int sx = width >= 2 ? 2 : 1, sy = height >= 2 ? 2 : 1;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* r0 = &rgba[static_cast<std::size_t>(y * sy) * width * 4];
        const std::uint8_t* r1 = &rgba[static_cast<std::size_t>(y * sy + sy - 1) * width * 4];
        std::uint8_t* o = &out[static_cast<std::size_t>(y) * w * 4];
        for (int x = 0; x < w; ++x) {
            const int a = x * sx * 4, b = (x * sx + sx - 1) * 4;
            for (int c = 0; c < 4; ++c) o[x * 4 + c] = static_cast<std::uint8_t>((r0[a + c] + r0[b + c] + r1[a + c] + r1[b + c] + 2) / 4);
        }
    }
    rgba = std::move(out);
    width = w;
    height = h;
}

void ImageBlur::Box(std::vector<std::uint8_t>& rgba, int width, int height, int radius, int passes) {
    if (radius <= 0 || passes <= 0 || width <= 0 || height <= 0) return;
    if (rgba.size() != static_cast<std::size_t>(width) * height * 4) return;
    const int span = 2 * radius + 1;
    const std::uint32_t half = static_cast<std::uint32_t>(span / 2);
    std::vector<std::uint8_t> tmp(rgba.size());
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(width) * 4);
    auto px = [](std::vector<std::uint8_t>& v, int w, int x, int y) { return &v[(static_cast<std::size_t>(y) * w + x) * 4]; };

    for (int pass = 0; pass < passes; ++pass) {
        // Along the rows, into tmp.
        for (int y = 0; y < height; ++y) {
            std::uint32_t s[4] = {0, 0, 0, 0};
            for (int i = -radius; i <= radius; ++i) {
                const std::uint8_t* p = px(rgba, width, std::clamp(i, 0, width - 1), y);
                for (int c = 0; c < 4; ++c) s[c] += p[c];
            }
            for (int x = 0; x < width; ++x) {
                std::uint8_t* o = px(tmp, width, x, y);
                for (int c = 0; c < 4; ++c) o[c] = static_cast<std::uint8_t>((s[c] + half) / span);
                const std::uint8_t* in = px(rgba, width, std::min(x + radius + 1, width - 1), y);
                const std::uint8_t* outp = px(rgba, width, std::max(x - radius, 0), y);
                for (int c = 0; c < 4; ++c) s[c] += in[c] - outp[c];
            }
        }
        // Down the columns, a row at a time (kind to the cache), back into rgba.
        std::fill(sums.begin(), sums.end(), 0u);
        for (int i = -radius; i <= radius; ++i) {
            const std::uint8_t* row = px(tmp, width, 0, std::clamp(i, 0, height - 1));
            for (int k = 0; k < width * 4; ++k) sums[static_cast<std::size_t>(k)] += row[k];
        }
        for (int y = 0; y < height; ++y) {
            std::uint8_t* o = px(rgba, width, 0, y);
            for (int k = 0; k < width * 4; ++k) o[k] = static_cast<std::uint8_t>((sums[static_cast<std::size_t>(k)] + half) / span);
            const std::uint8_t* in = px(tmp, width, 0, std::min(y + radius + 1, height - 1));
            const std::uint8_t* outp = px(tmp, width, 0, std::max(y - radius, 0));
            for (int k = 0; k < width * 4; ++k) sums[static_cast<std::size_t>(k)] += in[k] - outp[k];
        }
    }
}

}  // namespace engine
