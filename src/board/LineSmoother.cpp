/*
 * Turns a few points into a smooth polyline. SmoothLine splits the points into separate
 * coordinates, and for each gap blends the two end points with their tangents. The given points
 * stay in the result unchanged.
 */
#include "board/LineSmoother.h"

#include <cmath>

namespace {
// Slope of key i of one coordinate, from its neighbours (one-sided at the ends).
float Tangent(const std::vector<float>& v, std::size_t i) {
    if (v.size() < 2) return 0;
    if (i == 0) return v[1] - v[0];
    if (i + 1 == v.size()) return v[i] - v[i - 1];
    return (v[i + 1] - v[i - 1]) / 2;
}

// At t = 0 this gives p0 and at t = 1 it gives p1; m0 and m1 are the slopes there, so neighbouring
// pieces join without a kink.
float Hermite(float p0, float m0, float p1, float m1, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1;
}
}  // namespace

std::vector<Vec3> LineSmoother::SmoothLine(const std::vector<Vec3>& points, float segmentSize) {
    std::vector<Vec3> out;
    if (points.empty()) return out;
    std::vector<float> xs, ys, zs;
    for (const Vec3& p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
        zs.push_back(p.z);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        out.push_back(points[i]);
        // The last point has no gap after it, and a size of zero or less must not reach the
        // division.
        if (i + 1 >= points.size() || segmentSize <= 0) continue;
        // A gap of 1 with size 0.3 gives n = 3, so points at t = 1/3 and 2/3 are added. With n
        // below 2 nothing is added.
        int n = static_cast<int>(Vec3::Distance(points[i], points[i + 1]) / segmentSize);
        for (int s = 1; s < n; ++s) {
            float t = static_cast<float>(s) / static_cast<float>(n);
            out.push_back({Hermite(xs[i], Tangent(xs, i), xs[i + 1], Tangent(xs, i + 1), t),
                           Hermite(ys[i], Tangent(ys, i), ys[i + 1], Tangent(ys, i + 1), t),
                           Hermite(zs[i], Tangent(zs, i), zs[i + 1], Tangent(zs, i + 1), t)});
        }
    }
    return out;
}
