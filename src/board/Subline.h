#pragma once
// Splits a field rope at the one blocked peg it runs over.
#include <optional>
#include <utility>

#include "engine/LineRenderer.h"

class RopeField;

class Subline {
public:
    // With exactly one blocked peg strictly inside the rope: two new pieces
    // (start -> peg, peg -> end) on the field and the rope taken off it.
    static std::optional<std::pair<engine::LineRenderer*, engine::LineRenderer*>> CreateSublines(
        engine::LineRenderer* rope, RopeField& field);
};
