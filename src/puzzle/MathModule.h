#pragma once
// Segment predicates of the puzzle, in 32-bit floats. A point is on a segment
// when its distance from it is below epsilon.
#include "base/Vectors.h"

class MathModule {
public:
    static constexpr float epsilon = 0.000001f;

    // Distance of (x3, y3) from the segment (x1, y1)-(x2, y2); not-a-number for a zero-length segment.
    static double shortestDistance(float x1, float y1, float x2, float y2, float x3, float y3);

    // One segment lies on the other (equal segments, either direction, included).
    static bool IsLineInLine(Vec2 start1, Vec2 end1, Vec2 start2, Vec2 end2);

    // The segments share a stretch where each has an end inside the other.
    static bool IsOnlyPartInLine(Vec2 start1, Vec2 end1, Vec2 start2, Vec2 end2);

    // The segments cross at one inner point; touching and parallel segments do not.
    static bool LineCollision(Vec2 A1, Vec2 A2, Vec2 B1, Vec2 B2);

    static bool IsPointOnSegment(Vec2 p, Vec2 a, Vec2 b);
};
