/*
 * Tests whether a point lies on a segment and finds points a quarter of the way in from either
 * end.
 */
#include "puzzle/Extention.h"

#include <algorithm>
#include <cmath>

namespace Extention {

bool PointOnLine2D(Vec2 p, Vec2 a, Vec2 b, float t) {
    // c is p's distance from the line times the length of a-b, so longer segments get a tighter
    // tolerance.
    const float c = (p.y - a.y) * (b.x - a.x) - (p.x - a.x) * (b.y - a.y);
    if (c > t || c < -t) return false;
    if (std::fabs(a.x - b.x) > t) {
        return std::min(a.x, b.x) < p.x + t && p.x - t < std::max(a.x, b.x);
    }
    return std::min(a.y, b.y) < p.y + t && p.y - t < std::max(a.y, b.y);
}

Vec2 GetQuarterPoint(Vec2 start, Vec2 end, int i) {
    const Vec2 middle = (start + end) / 2.0f;
    if (i == 0) return (start + middle) / 2.0f;
    if (i == 1) return (middle + end) / 2.0f;
    return Vec2(0.0f, 0.0f);
}

}  // namespace Extention
