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

// SDL's software renderer takes two triangles in a row that share two corners
// of an upright rectangle for a plain copy of the texture, whatever way their
// texture coordinates turn (a rope running down the screen comes out with its
// texture lying across it). Puts a triangle of nothing, all three corners the
// spare vertex `spare` (one past the vertices, where the caller adds it), between
// every such pair, so each is drawn as the triangles it is. False when no pair
// needed it (and `out` is left empty).
bool KeepTrianglesApart(const std::vector<int>& indices, int spare, std::vector<int>& out);

}  // namespace platform::sdl
