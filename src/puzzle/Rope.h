#pragma once
// One rope on the board: a straight segment between two pegs. Direction matters
// for == (the undo and the hints look ropes up as they are stored).
#include <optional>
#include <string>

#include "base/Vectors.h"

struct Rope {
    Vec2 start;
    Vec2 end;

    Rope() = default;
    Rope(Vec2 start_, Vec2 end_) : start(start_), end(end_) {}

    // Coordinates are equal when they differ by less than this.
    static constexpr float CoordinateTolerance = 0.001f;

    // Same start and same end, each coordinate within the tolerance.
    friend bool operator==(const Rope& a, const Rope& b);
    friend bool operator!=(const Rope& a, const Rope& b) { return !(a == b); }

    // Equal in either direction.
    bool IsSameAs(const Rope& another) const;

    // The rope itself when it runs neither horizontally nor vertically; nothing otherwise.
    std::optional<Rope> IsDiagonal() const;

    std::string ToString() const;

    static bool SameCoordinates(Vec2 a, Vec2 b);
};
