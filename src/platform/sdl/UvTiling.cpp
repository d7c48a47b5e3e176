/*
 * Rebuilds triangles whose texture coordinates run past 0..1 as smaller ones that stay inside it.
 * Each triangle is cut by u into columns and each column by v into cells; a cell's polygon is then
 * shifted back by its cell number and written as a triangle fan. Cut corners get interpolated
 * positions and colours, so the shape and shading are kept.
 */
#include "platform/sdl/UvTiling.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

// Tolerance for rounding in the coordinates: 1.00005 neither counts as outside nor opens a second
// cell.
constexpr float Slack = 1e-4f;

engine::Vertex Lerp(const engine::Vertex& a, const engine::Vertex& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, engine::Color::Lerp(a.color, b.color, t),
            a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

// Keeps the part of a convex polygon where sign * (coordinate - limit) >= 0.
void Clip(std::vector<engine::Vertex>& poly, bool onU, float limit, float sign, std::vector<engine::Vertex>& scratch) {
    scratch.clear();
    auto side = [&](const engine::Vertex& p) { return sign * ((onU ? p.u : p.v) - limit); };
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const engine::Vertex& a = poly[i];
        const engine::Vertex& b = poly[(i + 1) % poly.size()];
        float sa = side(a), sb = side(b);
        if (sa >= 0) scratch.push_back(a);
        // One side is negative and the other is not, so the divisor cannot be zero. Sides of 0.25
        // and -0.75 put the new corner a quarter of the way from a to b.
        if ((sa >= 0) != (sb >= 0)) scratch.push_back(Lerp(a, b, sa / (sa - sb)));
    }
    poly.swap(scratch);
}

void Emit(Geometry& out, std::vector<engine::Vertex>& poly, float du, float dv) {
    if (poly.size() < 3) return;
    int base = static_cast<int>(out.vertices.size());
    for (auto p : poly) {
        // After a cut the clamp only removes rounding residue; for an uncut triangle with too many
        // repeats it does all the limiting.
        p.u = std::clamp(p.u - du, 0.0f, 1.0f);
        p.v = std::clamp(p.v - dv, 0.0f, 1.0f);
        out.vertices.push_back(p);
    }
    // A fan suffices because cutting a triangle by straight lines leaves it convex. Four corners
    // from base 10 give 10, 11, 12 and 10, 12, 13.
    for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k) {
        out.indices.push_back(base);
        out.indices.push_back(base + k);
        out.indices.push_back(base + k + 1);
    }
}

// Whole-number cells a range of coordinates covers; a range on one whole number still has one.
std::pair<int, int> Cells(float lo, float hi) {
    // 0.2 to 2.5 gives {0, 3}, cells 0, 1 and 2, as the end is exclusive. A range of exactly 1 to
    // 1 gives {1, 2}.
    int first = static_cast<int>(std::floor(lo + Slack));
    int last = std::max(first + 1, static_cast<int>(std::ceil(hi - Slack)));
    return {first, last};
}

}  // namespace

bool NeedsTiling(const std::vector<engine::Vertex>& vertices) {
    return std::any_of(vertices.begin(), vertices.end(), [](const engine::Vertex& p) {
        return p.u < -Slack || p.u > 1 + Slack || p.v < -Slack || p.v > 1 + Slack;
    });
}

Geometry TileTextureCoordinates(const std::vector<engine::Vertex>& vertices, const std::vector<int>& indices,
                                int maxCells) {
    Geometry out;
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    std::vector<engine::Vertex> strip, cell, scratch;
    // One or two leftover entries that make no full triangle are ignored.
    for (std::size_t t = 0; t + 2 < count; t += 3) {
        engine::Vertex tri[3];
        for (int k = 0; k < 3; ++k)
            tri[k] = vertices[indices.empty() ? t + k : static_cast<std::size_t>(indices[t + k])];
        float uLo = std::min({tri[0].u, tri[1].u, tri[2].u}), uHi = std::max({tri[0].u, tri[1].u, tri[2].u});
        float vLo = std::min({tri[0].v, tri[1].v, tri[2].v}), vHi = std::max({tri[0].v, tri[1].v, tri[2].v});
        // Infinite or NaN bounds cannot be converted to int, so such a triangle is dropped.
        if (!std::isfinite(uLo) || !std::isfinite(uHi) || !std::isfinite(vLo) || !std::isfinite(vHi)) continue;
        auto [u0, u1] = Cells(uLo, uHi);
        auto [v0, v1] = Cells(vLo, vHi);
        // Multiplied as double because the product of two large cell counts could overflow an int.
        if (static_cast<double>(u1 - u0) * (v1 - v0) > maxCells) {
            std::vector<engine::Vertex> clamped(tri, tri + 3);
            Emit(out, clamped, 0, 0);
            continue;
        }
        for (int i = u0; i < u1; ++i) {
            strip.assign(tri, tri + 3);
            Clip(strip, true, static_cast<float>(i), 1, scratch);
            Clip(strip, true, static_cast<float>(i + 1), -1, scratch);
            if (strip.size() < 3) continue;
            for (int j = v0; j < v1; ++j) {
                // Copied because the column is cut afresh for every v cell.
                cell = strip;
                Clip(cell, false, static_cast<float>(j), 1, scratch);
                Clip(cell, false, static_cast<float>(j + 1), -1, scratch);
                Emit(out, cell, static_cast<float>(i), static_cast<float>(j));
            }
        }
    }
    return out;
}

}  // namespace platform::sdl
