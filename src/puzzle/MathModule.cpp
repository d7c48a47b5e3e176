/*
 * Answers how two segments lie to each other. The collinear tests are built from IsPointOnSegment,
 * which rests on shortestDistance, while LineCollision works with cross products alone. Touching
 * at an end is kept apart from sharing a stretch or crossing.
 */
#include "puzzle/MathModule.h"

#include <cmath>

double MathModule::shortestDistance(float x1, float y1, float x2, float y2, float x3, float y3) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // u is the place of the nearest point along the line, 0 at the start and 1 at the end. For
    // (0,0)-(4,0) and the point (6,3), u is 24/16 = 1.5, clamped to 1, so the distance is measured
    // from (4,0).
    float u = (dx * (x3 - x1) + dy * (y3 - y1)) / (dx * dx + dy * dy);
    if (u > 1.0f) {
        u = 1.0f;
    } else if (u < 0.0f) {
        u = 0.0f;
    }
    const float px = x1 + u * dx - x3;
    const float py = y1 + u * dy - y3;
    return static_cast<double>(std::sqrt(px * px + py * py));
}

bool MathModule::IsPointOnSegment(Vec2 p, Vec2 a, Vec2 b) {
    // NaN from a zero-length segment fails the comparison, as it should.
    return std::fabs(shortestDistance(a.x, a.y, b.x, b.y, p.x, p.y)) < static_cast<double>(epsilon);
}

bool MathModule::IsLineInLine(Vec2 start1, Vec2 end1, Vec2 start2, Vec2 end2) {
    return (IsPointOnSegment(start2, start1, end1) && IsPointOnSegment(end2, start1, end1)) ||
           (IsPointOnSegment(start1, start2, end2) && IsPointOnSegment(end1, start2, end2));
}

// The inequality in each case rules out segments that merely meet: (0,0)-(2,0) and (1,0)-(3,0)
// pass, (0,0)-(2,0) and (2,0)-(3,0) do not. Equal segments pass too.
bool MathModule::IsOnlyPartInLine(Vec2 s1, Vec2 e1, Vec2 s2, Vec2 e2) {
    // Vec2 == is the "same point" test.
    if (IsPointOnSegment(s2, s1, e1) && IsPointOnSegment(e1, s2, e2) && s2 != e1) return true;
    if (IsPointOnSegment(e2, s1, e1) && IsPointOnSegment(e1, s2, e2) && e2 != e1) return true;
    if (IsPointOnSegment(e2, s1, e1) && IsPointOnSegment(s1, s2, e2) && e2 != s1) return true;
    if (IsPointOnSegment(s2, s1, e1) && IsPointOnSegment(s1, s2, e2) && s2 != s1) return true;
    return false;
}

bool MathModule::LineCollision(Vec2 A1, Vec2 A2, Vec2 B1, Vec2 B2) {
    const Vec2 dA = A2 - A1;
    const Vec2 dB = B2 - B1;
    const float den = dA.y * dB.x - dA.x * dB.y;
    if (std::fabs(den) < epsilon) return false;
    const Vec2 w = B2 - A2;
    const float ua = dB.y * w.x - dB.x * w.y;
    const float ub = dA.y * w.x - dA.x * w.y;
    // ua and ub are the crossing's fractions times den, which saves a division but needs a case
    // for each sign. For (0,0)-(2,2) and (0,2)-(2,0), den is 8 and both are 4, the middle of each.
    if (den > 0.0f) return 0.0f < ua && ua < den && 0.0f < ub && ub < den;
    return den < ua && ua < 0.0f && den < ub && ub < 0.0f;
}
