#pragma once
// Small value types of the engine: points, vectors, colours, rectangles.
// The vectors are shared with the pure puzzle code, which has no engine.
#include <cmath>
#include <string>

#include "base/Vectors.h"

namespace engine {

using ::Vec2;
using ::Vec3;

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // 0xRRGGBB with an optional alpha.
    static constexpr Color Hex(unsigned rgb, float a = 1.0f) {
        // Hex(0xFF8000) gives r = 1, g = 128/255, about 0.502, and b = 0. Bits above the low 24
        // are masked off, so alpha comes only from the second argument.
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    // White with no alpha, so fading between this and White() changes alpha alone.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    friend bool operator==(Color x, Color y) {
        // The tolerance is far below one 8-bit step (1/255, about 0.0039), so distinct Hex colours
        // stay distinct.
        return std::fabs(x.r - y.r) < 1e-4f && std::fabs(x.g - y.g) < 1e-4f && std::fabs(x.b - y.b) < 1e-4f &&
               std::fabs(x.a - y.a) < 1e-4f;
    }
};

// Axis-aligned rectangle: position of the lower-left (world, UI) or upper-left (screen) corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so a point on a shared edge lies in both neighbours.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

namespace math {
constexpr float Pi = 3.14159265358979323846f;
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Counter-clockwise where y points up: (1, 0) turned by 90 degrees becomes (0, 1).
inline Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * Pi / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace math

}  // namespace engine
