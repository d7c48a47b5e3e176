/*
 * Builds one fixed frame and checks the pixels of a picture made from it. DemoFrame's coordinates
 * and the sample points in ExpectDemoPixels belong together: move a shape and its samples have to
 * move too. A renderer saves the frame as a PNG, LoadPng turns that into packed RGB bytes, and
 * Image::At reads them. The caller passes in the measured title size, since that depends on the
 * fonts.
 */
#include "RenderScene.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/CairoCanvas.h"

namespace rendertest {

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::Vertex;

// Corners run clockwise from the top left. A u1 or v1 above 1 repeats the texture, as the rope
// does: u1 = 4 over 80 pixels gives 20 pixels a repeat.
DrawCommand Quad(std::string source, engine::TexturePtr texture, float x0, float y0, float x1, float y1,
                 Color color = Color::White(), float u1 = 1, float v1 = 1) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Triangles;
    c.source = std::move(source);
    c.texture = std::move(texture);
    c.vertices = {{x0, y0, color, 0, 0}, {x1, y0, color, u1, 0}, {x1, y1, color, u1, v1}, {x0, y1, color, 0, v1}};
    c.indices = {0, 1, 2, 0, 2, 3};
    return c;
}

DrawCommand Text(std::string text, float pixels, bool bold, Color color, engine::Rect rect, engine::TextAlign align,
                 bool wrap = false) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.source = "label";
    c.text = std::move(text);
    c.fontPixels = pixels;
    c.bold = bold;
    c.color = color;
    c.rect = rect;
    c.align = align;
    c.wrap = wrap;
    return c;
}

}  // namespace

engine::RenderFrame DemoFrame() {
    engine::RenderFrame f;
    f.width = Width;
    f.height = Height;
    f.clearColor = Color(0.1f, 0.12f, 0.15f);

    // Four texels: red, green / blue, white.
    auto checker = engine::Texture::Create(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255},
                                           "checker");
    f.commands.push_back(Quad("quad", checker, 20, 20, 100, 100));

    DrawCommand tri;
    tri.source = "triangle";
    tri.texture = engine::Texture::White();
    const Color yellow(1, 0.9f, 0);
    // The slanting edge is x + y = 230: the sample at (140, 30) adds up to 170 and is inside,
    // (200, 90) adds up to 290 and is outside.
    tri.vertices = {{130, 20, yellow, 0, 0}, {210, 20, yellow, 1, 0}, {130, 100, yellow, 0, 1}};
    f.commands.push_back(tri);

    // Half alpha over the clear colour (26, 31, 38) should come out near (140, 15, 19).
    f.commands.push_back(Quad("glass", engine::Texture::White(), 230, 20, 270, 60, Color(1, 0, 0, 0.5f)));

    // A rope-like strip: a black/white texture repeated four times along it.
    std::vector<std::uint8_t> stripePixels;
    for (int x = 0; x < 32; ++x) {
        std::uint8_t c = x < 16 ? 0 : 255;
        stripePixels.insert(stripePixels.end(), {c, c, c, 255});
    }
    auto stripes = engine::Texture::Create(32, 1, std::move(stripePixels), "stripes");
    f.commands.push_back(Quad("rope", stripes, 230, 70, 310, 90, Color::White(), 4, 1));

    platform::CairoCanvas panel(120, 80);
    // The canvas is drawn at its own size, so this rectangle lands on x 230 to 330 and y 118 to
    // 174 of the screen, which the panel and shadow samples rely on.
    panel.FillRoundedRectangleWithShadow(engine::Rect(10, 8, 100, 56), 12, Color::Hex(0xF4E9D8),
                                         platform::Shadow{engine::Vec2(0, 6), 8, Color(0, 0, 0, 0.6f)});
    f.commands.push_back(Quad("panel", panel.ToTexture("panel"), 220, 110, 340, 190));

    // The renderer tests measure this same text, size and weight to get titleSize, so a change
    // here must be made there too.
    f.commands.push_back(Text("Cake \xF0\x9F\x8D\xB0", 28, true, Color::White(), engine::Rect(20, 120, 180, 50),
                              engine::TextAlign::MiddleLeft));
    f.commands.push_back(Text("one two three four", 16, false, Color(0.4f, 0.8f, 1.0f),
                              engine::Rect(20, 180, 100, 56), engine::TextAlign::UpperLeft, true));
    return f;
}

// Rows are packed without padding: (5, 5) in a picture 360 pixels wide starts at byte (5 * 360 +
// 5) * 3 = 5415. The point has to be inside the picture.
Image::Pixel Image::At(int x, int y) const {
    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
}

Image LoadPng(const std::string& path) {
    Image image;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // Cairo hands back a surface object even when reading fails, so the status has to be asked,
    // and the object is destroyed on this path too. The caller sees ok still false.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return image;
    }
    image.width = cairo_image_surface_get_width(s);
    image.height = cairo_image_surface_get_height(s);
    auto rgba = platform::CairoToRgba(s);
    for (std::size_t i = 0; i < rgba.size(); i += 4) image.rgb.insert(image.rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    cairo_surface_destroy(s);
    image.ok = true;
    return image;
}

namespace {

void ExpectColour(const Image& img, int x, int y, Image::Pixel want, int tolerance, const char* what) {
    auto p = img.At(x, y);
    EXPECT_NEAR(p.r, want.r, tolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(p.g, want.g, tolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(p.b, want.b, tolerance) << what << " at " << x << "," << y;
}

// The 60 is tied to Bright: three channels above 200 differ by at most 54, so no pixel counts as
// both. White and the background (a spread of 12) are not saturated either.
bool Saturated(Image::Pixel p) { return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60; }
bool Bright(Image::Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; }

}  // namespace

void ExpectDemoPixels(const Image& img, engine::Vec2 titleSize) {
    // These stop the function before At is asked for pixels that a missing or smaller picture does
    // not have.
    ASSERT_TRUE(img.ok);
    ASSERT_EQ(img.width, Width);
    ASSERT_EQ(img.height, Height);
    const Image::Pixel background{26, 31, 38};
    ExpectColour(img, 5, 5, background, 2, "background");
    ExpectColour(img, 350, 230, background, 2, "background");

    // Each texel fills a quarter of the quad.
    ExpectColour(img, 40, 40, {255, 0, 0}, 12, "red texel");
    ExpectColour(img, 80, 40, {0, 255, 0}, 12, "green texel");
    ExpectColour(img, 40, 80, {0, 0, 255}, 12, "blue texel");
    ExpectColour(img, 80, 80, {255, 255, 255}, 12, "white texel");
    ExpectColour(img, 110, 60, background, 2, "right of the quad");

    ExpectColour(img, 140, 30, {255, 230, 0}, 3, "triangle");
    ExpectColour(img, 200, 90, background, 2, "beyond the triangle's slope");

    // Half-transparent red over the background.
    ExpectColour(img, 250, 40, {(255 + 26) / 2, 31 / 2, 38 / 2}, 4, "blended quad");

    // Four repeats of 20 pixels: black, then white.
    for (int k = 0; k < 4; ++k) {
        EXPECT_LT(img.At(230 + 20 * k + 4, 80).r, 70) << "black stripe " << k;
        EXPECT_GT(img.At(230 + 20 * k + 15, 80).r, 185) << "white stripe " << k;
    }

    ExpectColour(img, 280, 140, {0xF4, 0xE9, 0xD8}, 3, "panel");
    auto underPanel = img.At(280, 180);  // the shadow's soft edge below the panel
    EXPECT_LT(underPanel.r, background.r - 5) << "shadow below the panel";
    ExpectColour(img, 280, 113, background, 6, "little shadow above the panel");

    // The title: white glyphs, then a colour emoji, all inside the measured width.
    int bright = 0, coloured = 0, firstColouredX = Width, outside = 0;
    for (int y = 120; y < 170; ++y)
        for (int x = 0; x < 215; ++x) {
            auto p = img.At(x, y);
            // The title's rectangle starts at x = 20; two pixels of slack are allowed on each
            // side.
            bool inText = x >= 18 && x <= 22 + titleSize.x;
            if (Bright(p)) (inText ? ++bright : ++outside);
            if (Saturated(p)) {
                inText ? ++coloured : ++outside;
                firstColouredX = std::min(firstColouredX, x);
            }
        }
    EXPECT_GT(bright, 100) << "white title glyphs";
    EXPECT_GT(coloured, 60) << "colour emoji";
    // With no coloured pixel at all this would pass, as firstColouredX stays at Width; the count
    // above catches that case.
    EXPECT_GT(firstColouredX, 20 + titleSize.x / 2) << "the emoji comes after the word";
    EXPECT_EQ(outside, 0) << "nothing drawn beyond the measured title";

    // The wrapped label needs at least two lines in its 100 pixels.
    auto labelRow = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 20; x < 130; ++x) {
                auto p = img.At(x, y);
                // The label's colour is (102, 204, 255), which passes; the background's blue of 38
                // does not.
                if (p.b > 150 && p.r < 140) ++n;
            }
        return n;
    };
    EXPECT_GT(labelRow(180, 198), 20) << "first line";
    EXPECT_GT(labelRow(199, 217), 20) << "second line";
    // x = 125 is five pixels past the label's right edge at 120.
    for (int y = 180; y < 236; ++y)
        EXPECT_LT(img.At(125, y).b, 60) << "wrapped text stays within its width, row " << y;
}

// Failures end up in ec and are dropped, so a folder that cannot be written does not fail the
// test. An unset or empty variable means no copy.
void Keep(const std::string& path, const std::string& name) {
    const char* dir = std::getenv("QUENBY_SCREENSHOT_DIR");
    if (!dir || !*dir) return;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::filesystem::copy_file(path, std::filesystem::path(dir) / name,
                               std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace rendertest
