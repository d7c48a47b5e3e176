#pragma once
// SDL2 samples textures only inside 0..1 (coordinates outside are refused),
// but lines repeat their texture along their length. This cuts triangles
// along the whole-number lines of their texture coordinates and moves every
// piece back into 0..1, which draws the same as a repeating texture.
#include <vector>

#include "engine/Render.h"

namespace platform::sdl {

struct Geometry {
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
};

// True when some texture coordinate lies outside 0..1.
bool NeedsTiling(const std::vector<engine::Vertex>& vertices);

// Indices must be valid (empty: the vertices are a triangle list). Triangles
// spanning more than maxCells repeats are clamped instead of cut.
Geometry TileTextureCoordinates(const std::vector<engine::Vertex>& vertices, const std::vector<int>& indices,
                                int maxCells = 4096);

}  // namespace platform::sdl
