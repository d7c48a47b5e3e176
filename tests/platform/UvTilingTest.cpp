#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/UvTiling.h"

namespace {

using engine::Color;
using engine::Vertex;
using platform::sdl::Geometry;

double Area(const Geometry& g) {
    double a = 0;
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        const Vertex &p = g.vertices[g.indices[i]], &q = g.vertices[g.indices[i + 1]], &r = g.vertices[g.indices[i + 2]];
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
}

// The texture coordinate at a screen point, from the piece that covers it.
bool SampleAt(const Geometry& g, float x, float y, float& u, float& v) {
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        const Vertex &a = g.vertices[g.indices[i]], &b = g.vertices[g.indices[i + 1]], &c = g.vertices[g.indices[i + 2]];
        float d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
        if (std::fabs(d) < 1e-6f) continue;
        float l1 = ((b.y - c.y) * (x - c.x) + (c.x - b.x) * (y - c.y)) / d;
        float l2 = ((c.y - a.y) * (x - c.x) + (a.x - c.x) * (y - c.y)) / d;
        float l3 = 1 - l1 - l2;
        if (l1 < -1e-4f || l2 < -1e-4f || l3 < -1e-4f) continue;
        u = l1 * a.u + l2 * b.u + l3 * c.u;
        v = l1 * a.v + l2 * b.v + l3 * c.v;
        return true;
    }
    return false;
}

TEST(UvTiling, OnlyCoordinatesOutsideTheTextureNeedIt) {
    const Color w = Color::White();
    EXPECT_FALSE(platform::sdl::NeedsTiling({{0, 0, w, 0, 0}, {1, 0, w, 1, 1}, {0, 1, w, 0.5f, 1.00001f}}));
    EXPECT_TRUE(platform::sdl::NeedsTiling({{0, 0, w, 0, 0}, {1, 0, w, 2.5f, 0}, {0, 1, w, 0, 1}}));
    EXPECT_TRUE(platform::sdl::NeedsTiling({{0, 0, w, -0.5f, 0}}));
}

TEST(UvTiling, RepeatedTextureBecomesPiecesInsideTheTexture) {
    const Color w = Color::White();
    // A rope segment 100 x 10 with its texture repeated 3.5 times along it, rotated a little.
    std::vector<Vertex> quad = {{0, 0, w, 0, 0}, {100, 8, w, 3.5f, 0}, {99, 18, w, 3.5f, 1}, {-1, 10, w, 0, 1}};
    std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    Geometry tiled = platform::sdl::TileTextureCoordinates(quad, indices);
    ASSERT_FALSE(tiled.indices.empty());
    for (const auto& p : tiled.vertices) {
        EXPECT_GE(p.u, 0.0f);
        EXPECT_LE(p.u, 1.0f);
        EXPECT_GE(p.v, 0.0f);
        EXPECT_LE(p.v, 1.0f);
    }
    Geometry original{quad, indices};
    EXPECT_NEAR(Area(tiled), Area(original), 1e-2);

    // Every point samples the same texel as the repeating texture would.
    for (float t : {0.05f, 0.3f, 0.49f, 0.51f, 0.8f, 0.95f})
        for (float s : {0.2f, 0.5f, 0.8f}) {
            float x = 0 + 100 * t - 1 * s, y = 8 * t + 10 * s;
            float u = 0, v = 0, u0 = 0, v0 = 0;
            ASSERT_TRUE(SampleAt(tiled, x, y, u, v)) << t << "," << s;
            ASSERT_TRUE(SampleAt(original, x, y, u0, v0));
            EXPECT_NEAR(u, u0 - std::floor(u0), 1e-3) << t << "," << s;
            EXPECT_NEAR(v, v0, 1e-3);
        }
}

TEST(UvTiling, ColoursAreCarriedIntoThePieces) {
    std::vector<Vertex> tri = {{0, 0, Color(1, 0, 0, 1), 0, 0}, {20, 0, Color(0, 0, 1, 0), 2, 0}, {0, 10, Color(1, 0, 0, 1), 0, 1}};
    Geometry tiled = platform::sdl::TileTextureCoordinates(tri, {});
    bool foundMiddle = false;
    for (const auto& p : tiled.vertices)
        if (std::fabs(p.x - 10) < 1e-3f && std::fabs(p.y) < 1e-3f) {
            foundMiddle = true;
            EXPECT_NEAR(p.color.r, 0.5f, 1e-3f);
            EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
        }
    EXPECT_TRUE(foundMiddle);
}

TEST(UvTiling, UnboundedOrBrokenCoordinatesDoNotExplode) {
    const Color w = Color::White();
    std::vector<Vertex> huge = {{0, 0, w, 0, 0}, {10, 0, w, 1e7f, 0}, {0, 10, w, 0, 1}};
    Geometry g = platform::sdl::TileTextureCoordinates(huge, {});
    EXPECT_EQ(g.indices.size(), 3u);  // drawn clamped rather than in ten million pieces
    std::vector<Vertex> nan = {{0, 0, w, std::nanf(""), 0}, {10, 0, w, 2, 0}, {0, 10, w, 0, 1}};
    EXPECT_TRUE(platform::sdl::TileTextureCoordinates(nan, {}).indices.empty());
    // A whole-number coordinate on every vertex is one cell, not none.
    std::vector<Vertex> flat = {{0, 0, w, 2, 0}, {10, 0, w, 2, 0}, {0, 10, w, 2, 1}};
    Geometry f = platform::sdl::TileTextureCoordinates(flat, {});
    ASSERT_EQ(f.indices.size(), 3u);
    EXPECT_FLOAT_EQ(f.vertices[0].u, 0.0f);
}

}  // namespace
