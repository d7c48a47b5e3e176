#include "puzzle/BoardRules.h"

#include <algorithm>
#include <stdexcept>

#include "puzzle/Extention.h"
#include "puzzle/Template.h"
#include "puzzle/Utilities.h"

namespace BoardRules {

namespace {
constexpr float PegTolerance = 0.001f;
}

// Row by row with x running fastest, so peg (x, y) is at index y * FieldSize + x.
std::vector<Vec2> FieldPegs() {
    std::vector<Vec2> pegs;
    pegs.reserve(FieldSize * FieldSize);
    for (int y = 0; y < FieldSize; ++y) {
        for (int x = 0; x < FieldSize; ++x) pegs.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    return pegs;
}

bool IsFieldPeg(Vec2 p) {
    for (const Vec2& peg : FieldPegs()) {
        if (Rope::SameCoordinates(p, peg)) return true;
    }
    return false;
}

FieldState StartState(const std::vector<Rope>& startingRopes) {
    FieldState state;
    state.ropes = startingRopes;
    for (const Rope& rope : startingRopes) {
        // Block skips pegs already listed, so ropes sharing an end enter it once.
        Block(state.blocked, rope.start);
        Block(state.blocked, rope.end);
    }
    return state;
}

bool IsBlocked(const std::vector<Vec2>& blocked, Vec2 peg) {
    return std::any_of(blocked.begin(), blocked.end(), [&](Vec2 b) { return Rope::SameCoordinates(b, peg); });
}

// The result keeps the order of pegs, and a rope end that matches none of them is left out.
std::vector<Vec2> BlockedPegsOf(const std::vector<Vec2>& pegs, const std::vector<Rope>& ropes) {
    std::vector<Vec2> blocked;
    for (const Vec2& peg : pegs) {
        const bool used = std::any_of(ropes.begin(), ropes.end(), [&](const Rope& r) {
            return Rope::SameCoordinates(r.start, peg) || Rope::SameCoordinates(r.end, peg);
        });
        if (used) blocked.push_back(peg);
    }
    return blocked;
}

void Block(std::vector<Vec2>& blocked, Vec2 peg) {
    if (!IsBlocked(blocked, peg)) blocked.push_back(peg);
}

bool IsCanPlace(const std::vector<Rope>& ropes, Vec2 peg) {
    // Below two entries, the size() - 2 that follows would wrap around.
    if (ropes.size() < 2) throw std::invalid_argument("IsCanPlace needs the two halves as the last ropes");
    const Rope& half1 = ropes[ropes.size() - 2];
    const Rope& half2 = ropes[ropes.size() - 1];
    if (Utilities::IsSameLine(half1.start, half1.end, ropes) || Utilities::IsSameLine(half2.start, half2.end, ropes)) {
        return false;
    }
    if (Utilities::IsCrossingWithSmth(half1.start, peg, ropes) || Utilities::IsCrossingWithSmth(peg, half2.end, ropes)) {
        return false;
    }
    return true;
}

std::vector<Vec2> GetBlockedPointsOnLine(Vec2 start, Vec2 end, const std::vector<Vec2>& blocked) {
    std::vector<Vec2> inside;
    for (const Vec2& p : blocked) {
        // The rope's own ends are left out, since a blocked peg there does not divide it.
        if (Extention::PointOnLine2D(p, start, end, PegTolerance) && p != start && p != end) inside.push_back(p);
    }
    return inside;
}

std::optional<std::pair<Rope, Rope>> CreateSublines(const Rope& rope, const std::vector<Vec2>& blocked) {
    const std::vector<Vec2> inside = GetBlockedPointsOnLine(rope.start, rope.end, blocked);
    // With (1,0) blocked, (0,0)-(2,0) becomes (0,0)-(1,0) and (1,0)-(2,0). With two blocked pegs
    // inside, as on (0,0)-(3,0) with (1,0) and (2,0), the rope stays whole.
    if (inside.size() != 1) return std::nullopt;
    return std::make_pair(Rope(rope.start, inside[0]), Rope(inside[0], rope.end));
}

std::vector<RopeReplacement> RecalculateRopes(std::vector<Rope>& ropes, const std::vector<Vec2>& blocked) {
    std::vector<RopeReplacement> splits;
    // Walking a copy keeps the loop steady while ropes changes, and pieces added at the end are
    // not examined again.
    const std::vector<Rope> snapshot = ropes;
    // Turns a snapshot index into a current one. If A and C of A, B, C are split, removing A
    // leaves C at 2 - 1 = 1.
    std::size_t removed = 0;
    for (std::size_t k = 0; k < snapshot.size(); ++k) {
        auto pieces = CreateSublines(snapshot[k], blocked);
        if (!pieces) continue;
        // Earlier ropes of the snapshot that were split are gone; later ones have not moved.
        ropes.erase(ropes.begin() + static_cast<std::ptrdiff_t>(k - removed));
        ++removed;
        ropes.push_back(pieces->first);
        ropes.push_back(pieces->second);
        splits.push_back({snapshot[k], {pieces->first, pieces->second}});
    }
    return splits;
}

std::vector<Rope> HeldRopes(const FieldState& state, std::size_t ropeIndex, Vec2 meet) {
    if (ropeIndex >= state.ropes.size()) throw std::out_of_range("HeldRopes: no rope at this index");
    const Rope& held = state.ropes[ropeIndex];
    std::vector<Rope> ropes;
    ropes.reserve(state.ropes.size() + 4);  // room for the pieces of a placement
    for (std::size_t i = 0; i < state.ropes.size(); ++i) {
        if (i != ropeIndex) ropes.push_back(state.ropes[i]);
    }
    ropes.emplace_back(held.start, meet);
    ropes.emplace_back(meet, held.end);
    return ropes;
}

std::optional<MoveOutcome> ApplyMove(const FieldState& state, std::size_t ropeIndex, Vec2 peg) {
    if (ropeIndex >= state.ropes.size()) throw std::out_of_range("ApplyMove: no rope at this index");
    const Rope grabbed = state.ropes[ropeIndex];
    const Rope half1(grabbed.start, peg);
    const Rope half2(peg, grabbed.end);

    std::vector<Rope> ropes = HeldRopes(state, ropeIndex, peg);
    if (!IsCanPlace(ropes, peg)) return std::nullopt;

    MoveOutcome out;
    out.state.blocked = state.blocked;
    Block(out.state.blocked, peg);
    out.step = Step(grabbed, half1, half2);
    out.placement.parent = grabbed;
    out.placement.children = {half1, half2};

    // Each half in turn: it is the entry at halfIndex until a split takes it out.
    std::size_t halfIndex = ropes.size() - 2;
    for (int h = 0; h < 2; ++h) {
        const Rope half = ropes[halfIndex];
        if (auto pieces = CreateSublines(half, out.state.blocked)) {
            ropes.erase(ropes.begin() + static_cast<std::ptrdiff_t>(halfIndex));
            ropes.push_back(pieces->first);
            ropes.push_back(pieces->second);
            out.placement.children.push_back(pieces->first);
            out.placement.children.push_back(pieces->second);
        } else {
            ++halfIndex;
        }
    }

    out.splits = RecalculateRopes(ropes, out.state.blocked);
    out.state.ropes = std::move(ropes);
    return out;
}

bool IsLevelComplete(const std::vector<Vec2>& blocked, const std::vector<Rope>& ropes,
                     const std::vector<Rope>& templateRopes) {
    return Template::IsSameFigure(blocked, ropes, templateRopes);
}

// With equal ropes in the list, the first one's index is returned.
std::optional<std::size_t> FindRope(const std::vector<Rope>& ropes, const Rope& rope) {
    for (std::size_t i = 0; i < ropes.size(); ++i) {
        if (ropes[i] == rope) return i;
    }
    return std::nullopt;
}

}  // namespace BoardRules
