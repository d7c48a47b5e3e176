#pragma once
// One accepted placement as the field records it: the grabbed rope and the two
// halves it became (old start -> peg, peg -> old end).
#include <string>

#include "puzzle/Rope.h"

struct Step {
    Rope oldRope;
    Rope newRope1;
    Rope newRope2;

    Step() = default;
    Step(const Rope& oldRope_, const Rope& newRope1_, const Rope& newRope2_)
        : oldRope(oldRope_), newRope1(newRope1_), newRope2(newRope2_) {}

    std::string ToString() const;
};
