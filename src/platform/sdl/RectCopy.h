#pragma once
// Most of what a frame draws is upright rectangles showing a whole texture, or
// a whole-pixel part of one, maybe mirrored: sprites, cards, nine-slice cells.
// A software renderer copies such a rectangle several times faster than it
// fills two textured triangles, so they are recognised here, whatever order
// their corners come in, and drawn as copies.
#include <vector>

#include "engine/Render.h"

namespace platform::sdl {

struct RectCopy {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // screen pixels, x0 < x1, y0 < y1
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // texture pixels
    bool flipX = false;  // the texture runs right to left
    bool flipY = false;  // bottom to top
    engine::Color color;  // the same at every corner
};

// Fills `out` with one copy per quad (four vertices, two triangles sharing a
// diagonal, one colour, texture coordinates that scale or mirror the texture
// onto whole pixels) when the whole command is made of such quads; false
// otherwise, leaving the triangles to be drawn as they are. Indices must be valid.
bool FindRectCopies(const std::vector<engine::Vertex>& vertices, const std::vector<int>& indices, int textureWidth,
                    int textureHeight, std::vector<RectCopy>& out);

}  // namespace platform::sdl
