#pragma once
// A smooth polyline through given points (a cubic through each coordinate,
// with tangents from the neighbouring points).
#include <vector>

#include "shared/Types.h"

class LineSmoother {
public:
    // For each point: the point, then (if a next one exists) n - 1 curve points
    // towards it, n = distance / segmentSize truncated.
    static std::vector<Vec3> SmoothLine(const std::vector<Vec3>& points, float segmentSize);
};
