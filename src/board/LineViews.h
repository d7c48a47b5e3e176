#pragma once
// Reading and moving ropes through their line views: position 0 is the rope's
// start, the last position its end, both at z = 0.
#include <vector>

#include "engine/LineRenderer.h"
#include "engine/Object.h"
#include "puzzle/Rope.h"
#include "shared/Types.h"

namespace Extention {

Vec2 GetStart(const engine::LineRenderer& line);
Vec2 GetEnd(const engine::LineRenderer& line);
void SetStart(engine::LineRenderer& line, Vec2 p);
void SetEnd(engine::LineRenderer& line, Vec2 p);
// Start and end equal the points within 0.001, same direction only.
bool IsSameAs(const engine::LineRenderer& line, Vec2 start, Vec2 end);
Rope ToRope(const engine::LineRenderer& line);
std::vector<Rope> LinesToRopes(const std::vector<engine::Handle<engine::LineRenderer>>& lines);
Vec2 GetQuarterPoint(const engine::LineRenderer& line, int i);
// Repeats the texture along the rope: length x multiplier across, once down.
void TileTexture(engine::LineRenderer& line, float multiplier);

}  // namespace Extention
