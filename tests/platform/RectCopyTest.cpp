/*
 * Tests FindRectCopies, which turns a list of textured triangles into plain rectangle copies when
 * that gives the same picture. Most inputs are quads of four corners, each with a position and
 * texture coordinates, drawn through an index list. A command is converted as a whole or refused
 * as a whole, and a refusal leaves the output empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/sdl/RectCopy.h"

namespace {

using engine::Color;
using engine::Vertex;
using platform::sdl::FindRectCopies;
using platform::sdl::RectCopy;

struct Corner {
    float x, y, u, v;
};

// Corners given in order round the quad, as two triangles (0,1,2) and (0,2,3).
std::vector<Vertex> Quad(std::initializer_list<Corner> corners, Color color = Color::White()) {
    std::vector<Vertex> v;
    for (const Corner& c : corners) v.push_back({c.x, c.y, color, c.u, c.v});
    return v;
}
// Both triangles share the diagonal from corner 0 to corner 2.
const std::vector<int> Fan = {0, 1, 2, 0, 2, 3};

// The rectangle 10..50 x 20..40 showing a 64 x 32 texture upright, its corners starting anywhere.
std::vector<Vertex> Upright(int firstCorner, bool clockwise) {
    // Each corner carries its own texture coordinates, so reversing and rotating the ring changes
    // the order but not the picture. Clockwise with firstCorner 1, the list starts at (50, 20)
    // with u 1 and v 0.
    std::vector<Corner> ring = {{10, 20, 0, 0}, {50, 20, 1, 0}, {50, 40, 1, 1}, {10, 40, 0, 1}};
    if (!clockwise) std::reverse(ring.begin(), ring.end());
    std::rotate(ring.begin(), ring.begin() + firstCorner, ring.end());
    return Quad({ring[0], ring[1], ring[2], ring[3]});
}

TEST(RectCopy, UprightQuadIsFoundWhateverItsCornerOrder) {
    for (bool clockwise : {true, false})
        for (int first = 0; first < 4; ++first) {
            SCOPED_TRACE("first corner " + std::to_string(first) + (clockwise ? " clockwise" : " anticlockwise"));
            std::vector<RectCopy> copies;
            ASSERT_TRUE(FindRectCopies(Upright(first, clockwise), Fan, 64, 32, copies));
            ASSERT_EQ(copies.size(), 1u);
            const RectCopy& c = copies[0];
            // All eight orders must give the same result, with the smaller coordinates first and
            // no mirroring: the winding of the triangles is no flip.
            EXPECT_EQ(std::vector<float>({c.x0, c.y0, c.x1, c.y1}), std::vector<float>({10, 20, 50, 40}));
            EXPECT_EQ(std::vector<int>({c.srcX, c.srcY, c.srcW, c.srcH}), std::vector<int>({0, 0, 64, 32}));
            EXPECT_FALSE(c.flipX);
            EXPECT_FALSE(c.flipY);
        }
    // The other diagonal.
    std::vector<RectCopy> copies;
    EXPECT_TRUE(FindRectCopies(Upright(0, true), {0, 1, 3, 1, 2, 3}, 64, 32, copies));
}

TEST(RectCopy, MirrorsAndTexelPartsBecomeSourceRectangles) {
    // As a sprite is sent: bottom-left corner first, v growing downwards on the screen.
    std::vector<RectCopy> copies;
    // Here u falls from 1 to 0 as x grows from 10 to 50, which is a mirrored width, while v still
    // grows with y.
    ASSERT_TRUE(FindRectCopies(Quad({{10, 40, 1, 1}, {50, 40, 0, 1}, {50, 20, 0, 0}, {10, 20, 1, 0}}), Fan, 64, 32, copies));
    EXPECT_TRUE(copies[0].flipX);
    EXPECT_FALSE(copies[0].flipY);

    // Now u runs with x, but v is 1 at y 20 and 0 at y 40, so only the height is mirrored.
    ASSERT_TRUE(FindRectCopies(Quad({{10, 40, 0, 0}, {50, 40, 1, 0}, {50, 20, 1, 1}, {10, 20, 0, 1}}), Fan, 64, 32, copies));
    EXPECT_FALSE(copies[0].flipX);
    EXPECT_TRUE(copies[0].flipY);

    // Two cells of a nine-slice in one command: texels 0..16 and 16..48 of the width.
    std::vector<Vertex> cells = Quad({{0, 10, 0, 1}, {8, 10, 0.25f, 1}, {8, 0, 0.25f, 0}, {0, 0, 0, 0}});
    for (const Vertex& v : Quad({{8, 10, 0.25f, 1}, {30, 10, 0.75f, 1}, {30, 0, 0.75f, 0}, {8, 0, 0.25f, 0}})) cells.push_back(v);
    ASSERT_TRUE(FindRectCopies(cells, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}, 64, 32, copies));
    // The vector still held the copy from the call before, so a size of two shows that the output
    // is replaced and not added to.
    ASSERT_EQ(copies.size(), 2u);
    // On a texture 64 wide, u 0.25 is texel 16 and 0.75 is texel 48, so the second source starts
    // at 16 and is 32 wide.
    EXPECT_EQ(std::vector<int>({copies[1].srcX, copies[1].srcY, copies[1].srcW, copies[1].srcH}),
              std::vector<int>({16, 0, 32, 32}));
    EXPECT_EQ(copies[1].x0, 8);
    EXPECT_EQ(copies[1].x1, 30);
}

TEST(RectCopy, AnythingElseStaysTriangles) {
    const Color red(1, 0, 0);
    struct Case {
        const char* what;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        int width = 64, height = 32;
    };
    std::vector<Vertex> tinted = Upright(0, true);
    tinted[2].color = red;
    std::vector<Vertex> second = Upright(0, true);
    // The turned quad follows the upright one as vertices 4 to 7. Its neighbour could be copied,
    // yet one quad that cannot is enough to refuse the whole command.
    for (const Vertex& v : Quad({{0, 0, 0, 0}, {10, 1, 1, 0}, {9, 11, 1, 1}, {-1, 10, 0, 1}})) second.push_back(v);
    // Two of these turn on numbers: u 0.3 of 64 texels is 19.2, which is no whole texel, and u 3
    // would reach texel 192, far outside the texture.
    const Case cases[] = {
        {"turned a little", Quad({{10, 20, 0, 0}, {50, 21, 1, 0}, {49, 41, 1, 1}, {9, 40, 0, 1}}), Fan},
        {"turned a quarter (u follows y)", Quad({{10, 20, 0, 1}, {50, 20, 0, 0}, {50, 40, 1, 0}, {10, 40, 1, 1}}), Fan},
        {"sheared texture", Quad({{10, 20, 0, 0}, {50, 20, 1, 0}, {50, 40, 0.5f, 1}, {10, 40, 0, 1}}), Fan},
        {"between texels", Quad({{10, 20, 0, 0}, {50, 20, 0.3f, 0}, {50, 40, 0.3f, 1}, {10, 40, 0, 1}}), Fan},
        {"texture repeated", Quad({{10, 20, 0, 0}, {50, 20, 3, 0}, {50, 40, 3, 1}, {10, 40, 0, 1}}), Fan},
        {"one corner of another colour", tinted, Fan},
        {"no width", Quad({{10, 20, 0, 0}, {10, 20, 1, 0}, {10, 40, 1, 1}, {10, 40, 0, 1}}), Fan},
        {"triangles not on a diagonal", Upright(0, true), {0, 1, 2, 0, 1, 3}},
        {"a triangle with a corner twice", Upright(0, true), {0, 1, 1, 0, 2, 3}},
        {"a triangle list", Upright(0, true), {}},
        {"one of two quads turned", second, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}},
    };
    for (const Case& c : cases) {
        // Starts with one element, so finding it empty proves that a refusal clears the output.
        std::vector<RectCopy> copies(1);
        EXPECT_FALSE(FindRectCopies(c.vertices, c.indices, c.width, c.height, copies)) << c.what;
        EXPECT_TRUE(copies.empty()) << c.what;
    }
}

TEST(RectCopy, OneTexelTextureIsTheSameWhateverItsCoordinates) {
    // Plain colour shapes use a one-texel white texture with any coordinates inside it.
    std::vector<RectCopy> copies;
    // With all four coordinates equal the source would have no extent, but a single texel looks
    // the same everywhere, so the whole 1 x 1 texture is the source.
    ASSERT_TRUE(FindRectCopies(Quad({{0, 0, 0, 0}, {5, 0, 0, 0}, {5, 5, 0, 0}, {0, 5, 0, 0}}, Color(0, 0, 1, 0.5f)), Fan, 1, 1, copies));
    EXPECT_EQ(std::vector<int>({copies[0].srcX, copies[0].srcY, copies[0].srcW, copies[0].srcH}), std::vector<int>({0, 0, 1, 1}));
    // The colour shared by the corners travels with the copy, its alpha included.
    EXPECT_FLOAT_EQ(copies[0].color.a, 0.5f);
}

}  // namespace
