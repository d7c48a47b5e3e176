/*
 * Checks a new segment against the ropes on the field, using the MathModule predicates. IsSameLine
 * finds an equal rope in either direction, and IsCrossingWithSmth asks IsBlockedBy about each rope
 * until one blocks. The float overloads only pack their arguments into vectors.
 */
#include "puzzle/Utilities.h"

#include <cmath>

#include "puzzle/MathModule.h"

bool Utilities::IsSameLine(Vec2 start, Vec2 end, const std::vector<Rope>& ropes) {
    const Rope line(start, end);
    // Written as i + 2 because size() is unsigned: size() - 2 would wrap for a list of fewer than
    // two ropes.
    for (std::size_t i = 0; i + 2 < ropes.size(); ++i) {
        if (ropes[i].IsSameAs(line)) return true;
    }
    return false;
}

bool Utilities::IsSameLine(float startX, float startY, float endX, float endY, const std::vector<Rope>& ropes) {
    return IsSameLine(Vec2(startX, startY), Vec2(endX, endY), ropes);
}

bool Utilities::IsBlockedBy(Vec2 a, Vec2 b, const Rope& rope) {
    const Vec2 s = rope.start;
    const Vec2 e = rope.end;
    const bool overlap = MathModule::IsOnlyPartInLine(a, b, s, e);
    const bool inside = MathModule::IsLineInLine(a, b, s, e);
    const bool cross = MathModule::LineCollision(a, b, s, e);
    // Both collinear tests are true for equal segments, so without this a new half already in the
    // list would block itself. == respects direction, so the reversed rope still blocks.
    const bool identical = Rope(a, b) == rope;
    return (overlap && !identical) || (inside && !identical) || cross;
}

bool Utilities::IsCrossingWithSmth(Vec2 a, Vec2 b, const std::vector<Rope>& ropes) {
    for (const Rope& rope : ropes) {
        if (IsBlockedBy(a, b, rope)) return true;
    }
    return false;
}

bool Utilities::IsCrossingWithSmth(float ax, float ay, float bx, float by, const std::vector<Rope>& ropes) {
    return IsCrossingWithSmth(Vec2(ax, ay), Vec2(bx, by), ropes);
}

float Utilities::GetDistance(Vec3 from, Vec3 to, bool x, bool y, bool z) {
    const float dx = x ? to.x - from.x : 0.0f;
    const float dy = y ? to.y - from.y : 0.0f;
    const float dz = z ? to.z - from.z : 0.0f;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
