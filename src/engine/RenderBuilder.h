#pragma once
// Turns the visible world and user interface into a RenderFrame.
#include <vector>

#include "engine/Math.h"
#include "engine/Render.h"

namespace engine {

class Engine;
class GameObject;

// With `stopAt`, the frame ends where that object's subtree would start in
// drawing order (it need not be active): what lies below it, for captures.
void BuildRenderFrame(Engine& engine, RenderFrame& frame, const GameObject* stopAt = nullptr);

// A polyline as a triangle strip `width` wide (same units as the points), its
// texture repeating `repeats` times along the whole length. Appended to `cmd`.
void TessellateLine(const std::vector<Vec2>& points, float width, float repeats, Color color, int capVertices,
                    DrawCommand& cmd);

}  // namespace engine
