/*
 * Answers whether a world point hits a shape and how far it is from the shape's middle. The base
 * class moves the point into local space and leaves the geometry to the subclass, so distances are
 * in local units and vary with the object's scale. Polygons can be built from a line, whose points
 * are kept to measure the distance to the line rather than to an outline's centroid.
 */
#include "engine/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"

namespace engine {

namespace {
std::vector<Collider2D*>& EnabledList() {
    static std::vector<Collider2D*> list;
    return list;
}
std::uint64_t g_nextOrder = 1;
}  // namespace

const std::vector<Collider2D*>& Collider2D::Enabled() { return EnabledList(); }

void Collider2D::OnEnable() {
    // Enabling again takes a new, higher number, so the order reflects the latest enable.
    _order = g_nextOrder++;
    EnabledList().push_back(this);
}

void Collider2D::OnDisable() {
    auto& v = EnabledList();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    if (!isActiveAndEnabled()) return false;
    Vec3 local = gameObject()->transform().InverseTransformPoint(Vec3{world.x, world.y, 0});
    return ContainsLocal(local.xy());
}

float Collider2D::DistanceToMiddle(Vec2 world) const {
    Vec3 local = gameObject()->transform().InverseTransformPoint(Vec3{world.x, world.y, 0});
    return MiddleDistanceLocal(local.xy());
}

// The projection is clamped to the segment's ends. For a = (0, 0), b = (10, 0) and p = (13, 4), t
// is 1.3 clamped to 1, and the distance to b is 5.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 d = b - a;
    float len2 = d.SqrMagnitude();
    // A zero-length segment uses t = 0 and so measures to a, avoiding a division by zero.
    float t = len2 > 0 ? math::Clamp01(Vec2::Dot(p - a, d) / len2) : 0;
    return Vec2::Distance(p, a + d * t);
}

float PolygonCollider2D::MiddleDistanceLocal(Vec2 local) const {
    if (_line.size() == 1) return Vec2::Distance(local, _line[0]);
    if (_line.size() >= 2) {
        float best = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i + 1 < _line.size(); ++i) best = std::min(best, DistanceToSegment(local, _line[i], _line[i + 1]));
        return best;
    }
    if (paths.empty() || paths[0].empty()) return 0;
    Vec2 c;
    for (const Vec2& q : paths[0]) c += q;
    return Vec2::Distance(local, c / static_cast<float>(paths[0].size()));
}

bool CircleCollider2D::ContainsLocal(Vec2 local) const { return (local - offset).SqrMagnitude() <= radius * radius; }

bool BoxCollider2D::ContainsLocal(Vec2 local) const {
    Vec2 d = local - offset;
    return std::fabs(d.x) <= size.x / 2 && std::fabs(d.y) <= size.y / 2;
}

bool PolygonCollider2D::ContainsLocal(Vec2 local) const {
    for (const auto& path : paths)
        if (PointInPolygon(local, path)) return true;
    return false;
}

// The width is applied after the points become local, so it is in local units although the points
// are given in world space.
void PolygonCollider2D::SetFromLineBand(const std::vector<Vec3>& worldPoints, float width) {
    std::vector<Vec2> local;
    local.reserve(worldPoints.size());
    for (const Vec3& p : worldPoints) local.push_back(gameObject()->transform().InverseTransformPoint(p).xy());
    paths = LineBand(local, width);
    _line = std::move(local);
}

// Counts the edges crossed by a ray going right from p; an odd count means inside. An empty
// outline never enters the loop and gives false.
bool PointInPolygon(Vec2 p, const std::vector<Vec2>& poly) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2& a = poly[i];
        const Vec2& b = poly[j];
        // Passes only edges with ends on different sides of p's height, so horizontal edges are
        // skipped and the division below never has a zero divisor.
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

std::vector<std::vector<Vec2>> LineBand(const std::vector<Vec2>& points, float width) {
    std::vector<std::vector<Vec2>> out;
    float h = width / 2;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 a = points[i], b = points[i + 1];
        Vec2 d = b - a;
        float len = d.Magnitude();
        if (len < 1e-6f) continue;
        // The unit normal times half the width. From (0, 0) to (10, 0) with width 2, n is (0, 1)
        // and the rectangle spans y from -1 to 1.
        Vec2 n = Vec2{-d.y, d.x} / len * h;
        out.push_back({a + n, b + n, b - n, a - n});
    }
    // Joints and ends: octagons, so a bent line has no gaps at its corners.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points.size() > 2 && i > 0 && i + 1 < points.size()) {
            Vec2 d1 = points[i] - points[i - 1], d2 = points[i + 1] - points[i];
            // The cross product is near zero when the direction does not turn or a point repeats;
            // such inner points need no octagon. Steps (1, 0) then (0, 1) give 1 and get one.
            if (std::fabs(d1.x * d2.y - d1.y * d2.x) < 1e-6f) continue;  // straight through
        } else if (points.size() <= 2) {
            break;
        }
        std::vector<Vec2> oct;
        for (int k = 0; k < 8; ++k) {
            float ang = static_cast<float>(k) * math::Pi / 4;
            oct.push_back(points[i] + Vec2{std::cos(ang), std::sin(ang)} * h);
        }
        out.push_back(std::move(oct));
    }
    return out;
}

}  // namespace engine
