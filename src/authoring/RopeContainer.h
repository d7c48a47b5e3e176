#pragma once
// Collects a starting rope from two clicked pegs: the first fixes its start,
// the second (another peg) its end, and the finished rope is handed on.
#include <array>
#include <cmath>

#include "engine/Signal.h"
#include "puzzle/Rope.h"
#include "base/Vectors.h"

namespace Scripts::Generator {

// A point that may be unset; unset is both coordinates at negative infinity.
struct ValueVec2 {
    Vec2 value = Vec2::NegativeInfinity();
    bool IsEmpty() const { return std::isinf(value.x) && value.x < 0 && std::isinf(value.y) && value.y < 0; }
    void Clear() { value = Vec2::NegativeInfinity(); }
};

class RopeContainer {
public:
    std::array<ValueVec2, 2> points;  // start, end
    engine::Signal<Rope> OnContainerIsFull;

    void Add(Vec2 point);
    // The rope and an empty container; a programming fault while start or end is unset.
    Rope GetRope();
    // Unsets the end if set, else the start.
    void Back();
    bool IsFullDataFilled() const { return !points[0].IsEmpty() && !points[1].IsEmpty(); }
    void Reset();

    const ValueVec2& start() const { return points[0]; }
};

}  // namespace Scripts::Generator
