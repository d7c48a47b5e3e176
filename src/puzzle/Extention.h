#pragma once
// Geometry helpers shared by everything that reads or moves a rope. The
// functions that work on line views are in the same namespace, in board/LineViews.h.
#include "base/Vectors.h"

namespace Extention {

// p lies on segment a-b within t (0.001 in every use).
bool PointOnLine2D(Vec2 p, Vec2 a, Vec2 b, float t);

// With M the middle of start-end: index 0 is the middle of start and M, index 1
// the middle of M and end, any other index (0, 0).
Vec2 GetQuarterPoint(Vec2 start, Vec2 end, int i);

}  // namespace Extention
