/*
 * Compares ropes by their end coordinates within a tolerance, with == respecting direction and
 * IsSameAs accepting both.
 */
#include "puzzle/Rope.h"

#include <cmath>

bool Rope::SameCoordinates(Vec2 a, Vec2 b) {
    return std::fabs(a.x - b.x) < CoordinateTolerance && std::fabs(a.y - b.y) < CoordinateTolerance;
}

bool operator==(const Rope& a, const Rope& b) {
    return Rope::SameCoordinates(a.start, b.start) && Rope::SameCoordinates(a.end, b.end);
}

bool Rope::IsSameAs(const Rope& another) const {
    return (SameCoordinates(start, another.start) && SameCoordinates(end, another.end)) ||
           (SameCoordinates(start, another.end) && SameCoordinates(end, another.start));
}

std::optional<Rope> Rope::IsDiagonal() const {
    // Both axes must differ by more than the tolerance: (0,0)-(2,1) counts as diagonal,
    // (0,0)-(0,3) does not.
    if (std::fabs(start.x - end.x) > CoordinateTolerance && std::fabs(start.y - end.y) > CoordinateTolerance) {
        return *this;
    }
    return std::nullopt;
}

std::string Rope::ToString() const { return "Rope start " + start.ToString() + " end " + end.ToString(); }
