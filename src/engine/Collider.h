#pragma once
// Colliders make an object hittable by the pointer. Shapes are given in the
// object's local coordinates. Nearer objects (smaller z) are hit first; among
// equals the one whose shape's middle (a circle's or box's centre, a band's
// line) is closest to the pointer, and then the one enabled last. So where the
// bands of two ropes overlap, the press goes to the rope under the finger.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Collider2D : public Component {
public:
    bool OverlapPoint(Vec2 world) const;
    // Distance from the point to the shape's middle, in local units.
    float DistanceToMiddle(Vec2 world) const;
    static const std::vector<Collider2D*>& Enabled();
    std::uint64_t order() const { return _order; }

protected:
    virtual bool ContainsLocal(Vec2 local) const = 0;
    virtual float MiddleDistanceLocal(Vec2 local) const = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _order = 0;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    Vec2 offset;

protected:
    bool ContainsLocal(Vec2 local) const override;
    float MiddleDistanceLocal(Vec2 local) const override { return (local - offset).Magnitude(); }
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    Vec2 offset;

protected:
    bool ContainsLocal(Vec2 local) const override;
    float MiddleDistanceLocal(Vec2 local) const override { return (local - offset).Magnitude(); }
};

class PolygonCollider2D : public Collider2D {
public:
    // One or more closed outlines; a point inside any of them hits.
    std::vector<std::vector<Vec2>> paths;

    void SetPath(std::vector<Vec2> points) {
        paths = {std::move(points)};
        _line.clear();
    }
    // The band a polyline of the given width covers (world points), as outlines.
    void SetFromLineBand(const std::vector<Vec3>& worldPoints, float width);
    void Clear() {
        paths.clear();
        _line.clear();
    }

protected:
    bool ContainsLocal(Vec2 local) const override;
    // A band: distance to its line; other outlines: to their first point's centroid.
    float MiddleDistanceLocal(Vec2 local) const override;

private:
    std::vector<Vec2> _line;  // local points of the line a band was made from
};

// Distance from p to the segment a-b.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b);

// The band a line of `width` covers: one rectangle per segment and a disc-like
// octagon at every joint, so bends and ends are covered too.
std::vector<std::vector<Vec2>> LineBand(const std::vector<Vec2>& points, float width);
bool PointInPolygon(Vec2 p, const std::vector<Vec2>& polygon);

}  // namespace engine
