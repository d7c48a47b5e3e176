/*
 * Draws small images through platform::CairoCanvas and checks single pixels of the result. Most
 * tests draw with the canvas's own methods or straight on its cairo context, call ToRgba and read
 * the bytes back with At. The round trip and the blur work on bare Cairo surfaces instead.
 * Expected colours are straight RGBA, although Cairo's ARGB32 surfaces hold colour multiplied by
 * alpha, so the conversion between the two is under test throughout.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/CairoCanvas.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using Pixel = std::array<int, 4>;

// Rows follow each other without padding, four bytes per pixel: in an image 2 wide, pixel (0, 1)
// starts at byte 8. The coordinates are not range-checked.
Pixel At(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void ExpectNear(Pixel actual, Pixel expected, int tolerance, const char* where) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << where << " channel " << i;
}

TEST(CairoCanvas, BytesAreStraightRgbaInThatOrder) {
    platform::CairoCanvas canvas(4, 1);
    struct Case { Color color; Pixel expected; };
    const Case cases[] = {
        {{1, 0, 0, 1}, {255, 0, 0, 255}},
        {{0, 0, 1, 1}, {0, 0, 255, 255}},
        {{1, 0.5f, 0, 0.5f}, {255, 128, 0, 128}},  // not darkened by premultiplication
        {{0.2f, 0.4f, 0.6f, 0}, {0, 0, 0, 0}},
    };
    for (int i = 0; i < 4; ++i) {
        canvas.SetColor(cases[i].color);
        // The source operator replaces colour and alpha instead of blending, and each one-pixel
        // rectangle lies on whole pixels, so neighbouring cases do not mix.
        cairo_set_operator(canvas.cr(), CAIRO_OPERATOR_SOURCE);
        cairo_rectangle(canvas.cr(), i, 0, 1, 1);
        cairo_fill(canvas.cr());
    }
    auto rgba = canvas.ToRgba();
    // Half-transparent red is stored as about 128 and must come back as 255. At alpha 0 the stored
    // colour is 0 and cannot be recovered, hence the all-zero expectation.
    for (int i = 0; i < 4; ++i) ExpectNear(At(rgba, 4, i, 0), cases[i].expected, 1, "case");

    auto texture = canvas.ToTexture("swatch");
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 1);
    EXPECT_EQ(texture->name(), "swatch");
    EXPECT_EQ(texture->pixels(), rgba);
}

TEST(CairoCanvas, RgbaRoundTripsThroughCairo) {
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 10, 200, 30, 128, 0, 0, 0, 0, 90, 80, 70, 255};
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 2);
    platform::RgbaToCairo(rgba.data(), 2, 2, s);
    auto back = platform::CairoToRgba(s);
    cairo_surface_destroy(s);
    ASSERT_EQ(back.size(), rgba.size());
    // Multiplying by alpha and dividing again loses precision: 200 at alpha 128 is stored as 100
    // and returns as about 199.
    for (std::size_t i = 0; i < rgba.size(); ++i) EXPECT_NEAR(back[i], rgba[i], 2) << i;
}

TEST(CairoCanvas, RoundedRectangleHasRoundCornersAndClampsTheRadius) {
    platform::CairoCanvas canvas(100, 60);
    canvas.FillRoundedRectangle(Rect(10, 10, 80, 40), 15, Color::Hex(0x3366CC));
    auto rgba = canvas.ToRgba();
    EXPECT_EQ(At(rgba, 100, 50, 30)[3], 255);  // inside
    // The corner arc is centred on (25, 25) with radius 15; this pixel's centre is about 19 away,
    // outside it.
    EXPECT_EQ(At(rgba, 100, 11, 11)[3], 0);    // cut off by the corner arc
    EXPECT_EQ(At(rgba, 100, 50, 11)[3], 255);  // straight top edge
    EXPECT_EQ(At(rgba, 100, 5, 30)[3], 0);     // outside
    ExpectNear(At(rgba, 100, 50, 30), {0x33, 0x66, 0xCC, 255}, 1, "fill colour");

    // A radius larger than half the height gives a capsule, not a broken path.
    platform::CairoCanvas capsule(100, 40);
    // The radius is held to half the height, 20. Pixel (1, 1) is then about 26 from the arc's
    // centre and stays empty, while (1, 20) lies within 20 and is filled.
    capsule.FillRoundedRectangle(Rect(0, 0, 100, 40), 500, Color::White());
    auto c = capsule.ToRgba();
    EXPECT_EQ(At(c, 100, 50, 20)[3], 255);
    EXPECT_EQ(At(c, 100, 20, 20)[3], 255);
    EXPECT_EQ(At(c, 100, 1, 1)[3], 0);
    EXPECT_EQ(At(c, 100, 1, 20)[3], 255);
}

TEST(CairoCanvas, DropShadowIsSoftOffsetAndUnderTheShape) {
    platform::CairoCanvas canvas(120, 120);
    // The shape covers rows 30 to 90, and the offset moves its shadow to 40 to 100. The samples at
    // 92, 100 and 115 thus lie inside the shadow's edge, at it and beyond it.
    platform::Shadow shadow{Vec2(0, 10), 12, Color(0, 0, 0, 0.5f)};
    canvas.FillRoundedRectangleWithShadow(Rect(30, 30, 60, 60), 8, Color::White(), shadow);
    auto rgba = canvas.ToRgba();

    ExpectNear(At(rgba, 120, 60, 60), {255, 255, 255, 255}, 0, "the shape covers its shadow");
    // Below the shape the shadow fades out with distance...
    int near = At(rgba, 120, 60, 92)[3], mid = At(rgba, 120, 60, 100)[3], far = At(rgba, 120, 60, 115)[3];
    EXPECT_GT(near, mid);
    EXPECT_GT(mid, far);
    EXPECT_GT(near, 40);
    // An alpha of 0.5 is 127.5 in bytes, so 128 is the ceiling after rounding.
    EXPECT_LE(near, 128);  // never darker than the shadow's own alpha
    // ...and it is offset downwards: less of it shows above the shape.
    EXPECT_LT(At(rgba, 120, 60, 26)[3], At(rgba, 120, 60, 94)[3]);
    EXPECT_EQ(At(rgba, 120, 2, 2)[3], 0);
    EXPECT_EQ(At(rgba, 120, 60, 92)[0], 0);  // shadow colour is black
}

TEST(CairoCanvas, BlurSpreadsAlphaWithoutChangingTheTotalMuch) {
    cairo_surface_t* a8 = cairo_image_surface_create(CAIRO_FORMAT_A8, 64, 64);
    cairo_t* cr = cairo_create(a8);
    // The square leaves 24 pixels free on each side, so the blur does not push alpha over the
    // border and the sum can be compared.
    cairo_rectangle(cr, 24, 24, 16, 16);
    cairo_fill(cr);
    cairo_destroy(cr);
    auto total = [&] {
        // Cairo requires a flush before the pixel data is read directly, or pending drawing may be
        // missing. Rows are addressed by stride because Cairo may pad them.
        cairo_surface_flush(a8);
        long sum = 0;
        const int stride = cairo_image_surface_get_stride(a8);
        const std::uint8_t* d = cairo_image_surface_get_data(a8);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) sum += d[y * stride + x];
        return sum;
    };
    long before = total();
    platform::CairoCanvas::BlurAlpha(a8, 6);
    long after = total();
    EXPECT_NEAR(static_cast<double>(after), static_cast<double>(before), before * 0.02);
    const std::uint8_t* d = cairo_image_surface_get_data(a8);
    const int stride = cairo_image_surface_get_stride(a8);
    EXPECT_LT(d[32 * stride + 32], 255);  // the centre is softened
    EXPECT_GT(d[32 * stride + 20], 0);    // alpha reached outside the square
    EXPECT_EQ(d[32 * stride + 2], 0);     // but not far
    // The square fills columns 24 to 39, so columns 20 and 43 are both four pixels outside it.
    EXPECT_EQ(d[32 * stride + 20], d[32 * stride + 43]);  // symmetric
    cairo_surface_destroy(a8);
}

TEST(CairoCanvas, GradientsRunBetweenTheirStops) {
    platform::CairoCanvas canvas(101, 101);
    // With 101 columns, the centre of column 50 is at 50.5, exactly halfway. The end columns are
    // sampled half a pixel inside the stops, which the tolerance allows for.
    canvas.SetLinearGradient(Vec2(0, 0), Vec2(101, 0), {{0, Color::Red()}, {1, Color(0, 0, 1, 1)}});
    cairo_paint(canvas.cr());
    auto rgba = canvas.ToRgba();
    ExpectNear(At(rgba, 101, 0, 50), {255, 0, 0, 255}, 3, "left");
    ExpectNear(At(rgba, 101, 100, 50), {0, 0, 255, 255}, 3, "right");
    ExpectNear(At(rgba, 101, 50, 50), {128, 0, 128, 255}, 4, "middle");

    // The radial gradient is partly transparent and would otherwise blend with the linear one
    // still on the canvas.
    canvas.Clear();
    canvas.SetRadialGradient(Vec2(50, 50), 0, 50, {{0, Color::White()}, {1, Color::White().WithAlpha(0)}});
    cairo_paint(canvas.cr());
    rgba = canvas.ToRgba();
    EXPECT_GT(At(rgba, 101, 50, 50)[3], 250);
    // This pixel's centre is about 25.5 from the middle, just over half the radius of 50, so its
    // alpha is a little under 128. Column 100 lies past the radius and takes the last stop's zero
    // alpha.
    EXPECT_NEAR(At(rgba, 101, 75, 50)[3], 128, 8);
    EXPECT_EQ(At(rgba, 101, 100, 50)[3], 0);
    EXPECT_EQ(At(rgba, 101, 75, 50)[0], 255);  // straight colour even where faint
}

}  // namespace
