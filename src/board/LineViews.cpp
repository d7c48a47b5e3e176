/*
 * Translates between drawn lines and the puzzle's ropes, using just the first and last positions
 * of a line. Points between them, as in a bent rope, are ignored throughout.
 */
#include "board/LineViews.h"

#include <cmath>

#include "puzzle/Extention.h"

namespace Extention {

Vec2 GetStart(const engine::LineRenderer& line) { return line.GetPosition(0).xy(); }

// The line needs at least one position, or the index becomes -1.
Vec2 GetEnd(const engine::LineRenderer& line) { return line.GetPosition(line.positionCount() - 1).xy(); }

void SetStart(engine::LineRenderer& line, Vec2 p) { line.SetPosition(0, Vec3{p.x, p.y, 0}); }

void SetEnd(engine::LineRenderer& line, Vec2 p) { line.SetPosition(line.positionCount() - 1, Vec3{p.x, p.y, 0}); }

bool IsSameAs(const engine::LineRenderer& line, Vec2 start, Vec2 end) {
    return Rope::SameCoordinates(GetStart(line), start) && Rope::SameCoordinates(GetEnd(line), end);
}

Rope ToRope(const engine::LineRenderer& line) { return Rope(GetStart(line), GetEnd(line)); }

// Empty handles are skipped, so the result can be shorter than the input and its indexes need not
// match.
std::vector<Rope> LinesToRopes(const std::vector<engine::Handle<engine::LineRenderer>>& lines) {
    std::vector<Rope> out;
    out.reserve(lines.size());
    for (const auto& l : lines)
        if (l) out.push_back(ToRope(*l));
    return out;
}

Vec2 GetQuarterPoint(const engine::LineRenderer& line, int i) { return GetQuarterPoint(GetStart(line), GetEnd(line), i); }

// Measured straight from end to end: a rope of length 3 with multiplier 2 repeats its texture 6
// times.
void TileTexture(engine::LineRenderer& line, float multiplier) {
    Vec3 a = line.GetPosition(0), b = line.GetPosition(line.positionCount() - 1);
    line.textureScale = {Vec3::Distance(a, b) * multiplier, 1};
}

}  // namespace Extention
