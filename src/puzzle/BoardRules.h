#pragma once
// The move of the puzzle as pure functions on plain data: the placement test,
// the rope splits it causes, and the level-complete test. The playing field,
// the level generator and the solver all call these, so they cannot disagree.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "puzzle/Rope.h"
#include "puzzle/Step.h"
#include "base/Vectors.h"

namespace BoardRules {

// The field's pegs are the integer points (0..FieldSize-1, 0..FieldSize-1).
inline constexpr int FieldSize = 5;
std::vector<Vec2> FieldPegs();  // row by row: (0,0), (1,0), ... (4,4)
bool IsFieldPeg(Vec2 p);

struct FieldState {
    std::vector<Rope> ropes;    // in the field's order
    std::vector<Vec2> blocked;  // positions of blocked pegs, each once, in the order they were blocked
};

// One rope replaced by others, as the undo history records it.
struct RopeReplacement {
    Rope parent;
    std::vector<Rope> children;
};

struct MoveOutcome {
    FieldState state;
    Step step;
    // parent: the grabbed rope; children: half 1, half 2, then the pieces of half 1
    // and of half 2 when a half was split at a blocked peg it runs over.
    RopeReplacement placement;
    // The ropes the pass over the whole field split at their one blocked peg, in order.
    std::vector<RopeReplacement> splits;
};

// The starting ropes after they have landed: both ends of each rope block their pegs.
FieldState StartState(const std::vector<Rope>& startingRopes);

bool IsBlocked(const std::vector<Vec2>& blocked, Vec2 peg);

// After an undo the blocked pegs are worked out afresh: the pegs (in the given
// order) on which some rope starts or ends, each axis within 0.001.
std::vector<Vec2> BlockedPegsOf(const std::vector<Vec2>& pegs, const std::vector<Rope>& ropes);
void Block(std::vector<Vec2>& blocked, Vec2 peg);

// The drop test once the pointer is over a peg: the last two entries of ropes are
// the halves as drawn; peg is where they meet. Throws std::invalid_argument when
// the list has no halves.
bool IsCanPlace(const std::vector<Rope>& ropes, Vec2 peg);

// Blocked pegs strictly inside start-end, in the order of the blocked list.
std::vector<Vec2> GetBlockedPointsOnLine(Vec2 start, Vec2 end, const std::vector<Vec2>& blocked);

// The two pieces (start -> P, P -> end) when exactly one blocked peg P lies inside the rope.
std::optional<std::pair<Rope, Rope>> CreateSublines(const Rope& rope, const std::vector<Vec2>& blocked);

// One pass over the field after a placement: every rope with exactly one blocked
// peg inside is removed and its pieces are appended; pieces are not visited again.
std::vector<RopeReplacement> RecalculateRopes(std::vector<Rope>& ropes, const std::vector<Vec2>& blocked);

// The field's ropes while ropes[ropeIndex] is held with its halves meeting at meet:
// the rope out of the list, its halves (start -> meet, meet -> end) the last two.
// Throws std::out_of_range for an index that names no rope.
std::vector<Rope> HeldRopes(const FieldState& state, std::size_t ropeIndex, Vec2 meet);

// Grab ropes[ropeIndex] and drop it on peg. Nothing when the drop is refused.
// Throws std::out_of_range for an index that names no rope.
std::optional<MoveOutcome> ApplyMove(const FieldState& state, std::size_t ropeIndex, Vec2 peg);

bool IsLevelComplete(const std::vector<Vec2>& blocked, const std::vector<Rope>& ropes,
                     const std::vector<Rope>& templateRopes);

// The first rope on the field equal to rope in the same direction.
std::optional<std::size_t> FindRope(const std::vector<Rope>& ropes, const Rope& rope);

}  // namespace BoardRules
