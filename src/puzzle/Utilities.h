#pragma once
// The placement tests against the field's rope list, and a distance helper.
#include <vector>

#include "puzzle/Rope.h"
#include "base/Vectors.h"

class Utilities {
public:
    // A rope among all but the last two entries (during a placement those are the
    // halves being placed) runs from start to end, in either direction.
    static bool IsSameLine(Vec2 start, Vec2 end, const std::vector<Rope>& ropes);
    static bool IsSameLine(float startX, float startY, float endX, float endY, const std::vector<Rope>& ropes);

    // Some rope of the list (all entries) blocks the new segment a-b.
    static bool IsCrossingWithSmth(Vec2 a, Vec2 b, const std::vector<Rope>& ropes);
    static bool IsCrossingWithSmth(float ax, float ay, float bx, float by, const std::vector<Rope>& ropes);

    // One rope's share of IsCrossingWithSmth: it overlaps a-b along a stretch, holds
    // it or lies in it (unless it is a-b in the same direction), or crosses it.
    static bool IsBlockedBy(Vec2 a, Vec2 b, const Rope& rope);

    // Distance over the axes whose flag is set.
    static float GetDistance(Vec3 from, Vec3 to, bool x, bool y, bool z);
};
