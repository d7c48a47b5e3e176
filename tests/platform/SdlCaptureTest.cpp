// The SDL renderer's pictures drawn off the screen, and outlined text.
#include <gtest/gtest.h>

#include "RenderScene.h"
#include "engine/Debug.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/TextRenderer.h"
#include "support/TestPaths.h"

namespace {

using engine::Color;
using engine::DrawCommand;

// The texture is white, so the vertex colour is what appears. The two triangles share the diagonal
// from the top left to the bottom right.
DrawCommand Box(float x, float y, float w, float h, Color c) {
    DrawCommand cmd;
    cmd.texture = engine::Texture::White();
    cmd.vertices = {{x, y, c, 0, 0}, {x + w, y, c, 1, 0}, {x + w, y + h, c, 1, 1}, {x, y + h, c, 0, 1}};
    cmd.indices = {0, 1, 2, 0, 2, 3};
    return cmd;
}

struct Rgb {
    int r, g, b;
};
Rgb At(const engine::Texture& t, int x, int y) {
    const auto* p = &t.pixels()[static_cast<std::size_t>((y * t.width() + x) * 4)];
    return {p[0], p[1], p[2]};
}

}  // namespace

TEST(SdlCapture, DrawsTheGivenFrameSmallAndLeavesTheScreenAlone) {
    auto renderer = platform::sdl::SdlRenderer::CreateSoftware(200, 100);
    ASSERT_TRUE(renderer);
    engine::RenderFrame screen;
    screen.width = 200;
    screen.height = 100;
    screen.clearColor = Color(0, 0, 1);
    renderer->Render(screen);

    // Left half red, a green square at the right; clear colour white.
    engine::RenderFrame below;
    below.width = 200;
    below.height = 100;
    below.clearColor = Color::White();
    below.commands.push_back(Box(0, 0, 100, 100, Color(1, 0, 0)));
    below.commands.push_back(Box(140, 20, 40, 40, Color(0, 1, 0)));
    engine::LogCapture log;
    engine::TexturePtr shot = renderer->Capture(below, 0.25f);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(log.Entries().empty());
    ASSERT_EQ(shot->width(), 50);
    ASSERT_EQ(shot->height(), 25);
    // At a quarter scale these stand for frame points (40, 48) in the red half, (160, 40) in the
    // green square and (120, 80) on the clear colour.
    auto red = At(*shot, 10, 12), green = At(*shot, 40, 10), white = At(*shot, 30, 20);
    EXPECT_GT(red.r, 240);
    EXPECT_LT(red.g, 15);
    EXPECT_GT(green.g, 240);
    EXPECT_LT(green.r, 15);
    EXPECT_GT(white.r + white.g + white.b, 3 * 240);
    // The capture has to be opaque throughout, so each alpha byte is checked.
    for (std::size_t i = 3; i < shot->pixels().size(); i += 4) ASSERT_EQ(shot->pixels()[i], 255);

    // A second capture of another size; the screen still shows its own frame.
    EXPECT_EQ(renderer->Capture(below, 0.5f)->width(), 100);
    int w = 0, h = 0;
    std::vector<std::uint8_t> px;
    ASSERT_TRUE(renderer->ReadPixels(w, h, px));
    // The first pixel is blue, from the first frame. Had a capture been left on the screen, it
    // would be red here.
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[2], 255);
}

TEST(SdlCapture, AnOutlineRingsTheLettersWithoutMovingThem) {
    platform::sdl::TextRenderer text;
    if (!text.HasFonts()) GTEST_SKIP() << "no fonts";
    platform::sdl::TextStyle plain{40, true, Color::White(), 0, 0};
    platform::sdl::TextStyle ringed = plain;
    ringed.outlinePixels = 3;
    ringed.outlineColor = Color(0, 0, 0, 1);
    auto a = text.Render("Hi", plain);
    auto b = text.Render("Hi", ringed);
    ASSERT_GT(a.width, 0);
    // An outline of 3 adds 3 pixels on every side, so width and height each grow by 6.
    EXPECT_EQ(b.margin, 3);
    EXPECT_EQ(b.width, a.width + 6);
    EXPECT_EQ(b.height, a.height + 6);
    int dark = 0, sameLetters = 0, letters = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const auto* pa = &a.rgba[static_cast<std::size_t>((y * a.width + x) * 4)];
            // The same point of a letter sits 3 pixels further right and down in the ringed
            // picture, because of its margin.
            const auto* pb = &b.rgba[static_cast<std::size_t>(((y + 3) * b.width + x + 3) * 4)];
            // Partly covered edge pixels, with alpha from 5 to 250, are in neither group, since
            // letter and ring mix there.
            if (pa[3] > 250) {  // inside a letter: still white
                ++letters;
                sameLetters += pb[0] > 240;
            } else if (pa[3] < 5 && pb[3] > 200 && pb[0] < 40) {
                ++dark;  // beside a letter: the ring
            }
        }
    EXPECT_GT(letters, 50);
    // Every solid letter pixel has to stay white: a ring painted over the letters would lower the
    // count.
    EXPECT_EQ(sameLetters, letters);
    EXPECT_GT(dark, letters / 4);
}
