/*
 * Paints the oven in code with cairo, one picture for each state, and hands the painting to a
 * picture book as a callback. Furnace picks the name and size and passes the state on to
 * PaintFurnace, which draws back to front: glow, steam, chimney, body, door, window and finally
 * the badges. TrayCake adds the cake inside the window. Later shapes cover earlier ones, so the
 * order of the drawing steps is part of the picture.
 */
#include "economy/FurnaceArt.h"

#include <cairo.h>

#include <cmath>

#include "economy/FurnaceArtHash.h"
#include "platform/CairoCanvas.h"
#include "platform/CandyBrush.h"
#include "platform/IconBrush.h"
#include "platform/Palette.h"

namespace {

using engine::Color;
using platform::CairoCanvas;
using namespace platform::brush;
namespace palette = platform::palette;

// A little round cake on a dish, for the oven's window (grid units, centred on x).
void TrayCake(Grid& g, double x, double y, double w, bool iced) {
    // All sizes derive from the width w, and y is the height of the cake's base. The dish goes
    // first so that the cake covers its middle.
    cairo_t* cr = g.c.cr();
    Ellipse(cr, x, y + w * 0.02, w * 0.62, w * 0.1);
    Fill(g.c, Color::Hex(0xe9e4f2));
    // An iced cake is taller: w = 26 gives 13, while a plain one of w = 24 gives 8.64.
    const double h = w * (iced ? 0.5 : 0.36);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - w / 2, y - h);
    cairo_line_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 2, y + w * 0.12, x + w / 2, y + w * 0.12, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y - h);
    cairo_close_path(cr);
    g.Linear(x - w / 2, 0, x + w / 2, 0, {{0, Color::Hex(0xf8cf8a)}, {1, Color::Hex(0xd79a52)}});
    cairo_fill(cr);
    Ellipse(cr, x, y - h, w / 2, w * 0.12);
    Fill(g.c, iced ? Color::Hex(0xfff0f6) : Color::Hex(0xffe0a8));
    if (iced) {
        cairo_move_to(cr, x - w / 2, y - h);
        // Five drips, each w / 5 wide, run from the left edge to the right one. For w = 26 around
        // x = 50 they start at 37 and advance 5.2 each to end at 63. Closing the path draws the
        // straight top edge, which the next ellipse covers.
        for (int k = 0; k < 5; ++k) {
            double x0 = x - w / 2 + k * w / 5;
            cairo_curve_to(cr, x0 + w * 0.05, y - h + w * 0.16, x0 + w * 0.15, y - h + w * 0.16, x0 + w / 5, y - h);
        }
        cairo_close_path(cr);
        Fill(g.c, Color::Hex(0xff9cc5));
        Ellipse(cr, x, y - h - w * 0.01, w / 2, w * 0.11);
        Fill(g.c, Color::Hex(0xffb3cf));
        Circle(cr, x, y - h - w * 0.08, w * 0.09);
        g.Radial(x - w * 0.03, y - h - w * 0.11, 0.5, w * 0.1, {{0, Color::Hex(0xff8f9c)}, {1, Color::Hex(0xc81f3c)}});
        cairo_fill(cr);
    }
}

// Expects a square canvas, since the width serves as both sides of the grid. The body spans x 12
// to 88, so the picture is centred on 50.
void PaintFurnace(CairoCanvas& c, FurnaceArt::State state) {
    const float size = static_cast<float>(c.width());
    Grid g(c, {0, 0, size, size});
    cairo_t* cr = c.cr();
    const bool hot = state != FurnaceArt::State::Idle;
    // A warm glow round a working oven.
    if (hot) {
        Circle(cr, 50, 58, 48);
        g.Radial(50, 58, 10, 48, {{0, Color::Hex(0xffd27f, 0.5f)}, {1, Color::Hex(0xffd27f, 0)}});
        cairo_fill(cr);
    }
    // Steam curls over the chimney while it bakes.
    if (state == FurnaceArt::State::Baking) {
        for (int k = 0; k < 3; ++k) {
            // Each curl sits further right and higher than the last, and is fainter and thinner: x
            // is 72, 77, 82 and the outer stroke's width 5.5, 4.9, 4.3.
            double x = 72 + k * 5, y = 16 - k * 5;
            // The first pass is a wide lilac stroke and the second a narrower white one over it,
            // which leaves a lilac rim that keeps the steam visible on a light background.
            for (int pass = 0; pass < 2; ++pass) {
                cairo_move_to(cr, x, y + 10);
                cairo_curve_to(cr, x - 5, y + 6, x + 5, y + 2, x, y - 2);
                Stroke(cr, pass == 0 ? Color::Hex(0xcdbff5, 0.8f - k * 0.2f) : Color(1, 1, 1, 0.9f - k * 0.2f),
                       (pass == 0 ? 5.5 : 3) - k * 0.6);
            }
        }
    }
    // The chimney.
    RoundRect(cr, 68, 16, 12, 16, 3);
    g.Linear(68, 0, 80, 0, {{0, Color::Hex(0xf4a3c4)}, {1, Color::Hex(0xd9658f)}});
    cairo_fill(cr);
    RoundRect(cr, 66, 14, 16, 5, 2.5);
    Fill(c, Color::Hex(0xe0608f));
    // The body, its feet and the band of knobs.
    for (double x : {22.0, 78.0}) {
        RoundRect(cr, x - 6, 86, 12, 8, 3);
        Fill(c, Color::Hex(0xb9a7f2));
    }
    // The outline takes its context as a parameter, so that DropShadow and the fill below share
    // one shape and stay aligned when it is changed.
    auto body = [](cairo_t* ctx) { RoundRect(ctx, 12, 26, 76, 64, 14); };
    c.DropShadow(body, g.shadow(4, 6));
    body(cr);
    g.Linear(12, 26, 88, 90, {{0, Color::Hex(0xffd6e6)}, {0.5f, Color::Hex(0xffb0cc)}, {1, Color::Hex(0xe87fa6)}});
    cairo_fill(cr);
    RoundRect(cr, 15, 28, 70, 8, 4);
    Fill(c, Color(1, 1, 1, 0.45f));
    RoundRect(cr, 16, 36, 68, 10, 5);
    Fill(c, Color::Hex(0xfff6ea));
    for (int k = 0; k < 3; ++k) {
        double x = 30 + k * 14;
        Circle(cr, x, 41, 3.6);
        g.Radial(x - 1, 40, 0.5, 4, {{0, Color::White()}, {1, Color::Hex(0xb9a7f2)}});
        cairo_fill(cr);
        cairo_move_to(cr, x, 41);
        // The pointers stand at -1.2, -0.2 and 0.8 radians, so each knob looks turned differently.
        // Their length of 2.2 stays inside the radius of 3.6.
        cairo_line_to(cr, x + 2.2 * std::cos(-1.2 + k), 41 + 2.2 * std::sin(-1.2 + k));
        Stroke(cr, Color::Hex(0x6b4a5a), 1.2);
    }
    // The lamp: red while it bakes, mint when done, dark when idle.
    Circle(cr, 74, 41, 3.4);
    Fill(c, state == FurnaceArt::State::Baking ? Color::Hex(0xff5a6e) : state == FurnaceArt::State::Done ? Color::Hex(0x5fcdb3)
                                                                                                          : Color::Hex(0xc9c0d6));
    // The halo is wider than the lamp (6 against 3.4), so it has to be painted after it to
    // brighten both the lamp and its surroundings.
    if (hot) {
        Circle(cr, 74, 41, 6);
        g.Radial(74, 41, 1, 6, {{0, Color(1, 1, 1, 0.6f)}, {1, Color(1, 1, 1, 0)}});
        cairo_fill(cr);
    }
    // The door with its window.
    RoundRect(cr, 20, 50, 60, 34, 9);
    Fill(c, Color::Hex(0xfff0f5));
    RoundRect(cr, 26, 56, 48, 24, 6);
    if (hot) g.Radial(50, 76, 4, 34, {{0, Color::Hex(0xfff2b0)}, {0.5f, Color::Hex(0xffb84d)}, {1, Color::Hex(0xe86a3a)}});
    else g.Linear(0, 56, 0, 80, {{0, Color::Hex(0x6f5d86)}, {1, Color::Hex(0x4a3d5e)}});
    cairo_fill(cr);
    // The fill consumed the window's path, so it is traced again for the clip. A cairo clip can
    // only shrink, so the save and restore pair is what lifts it before the door handle, which
    // lies above the window.
    cairo_save(cr);
    RoundRect(cr, 26, 56, 48, 24, 6);
    cairo_clip(cr);
    if (state == FurnaceArt::State::Baking) TrayCake(g, 50, 74, 24, false);
    // The larger cake still fits the window's height of 56 to 80: the cherry's top is at about
    // 57.6 and the dish's bottom at about 78.1.
    if (state == FurnaceArt::State::Done) TrayCake(g, 50, 75, 26, true);
    if (state == FurnaceArt::State::Idle) {
        // A rack, cold and empty.
        cairo_move_to(cr, 28, 72);
        cairo_line_to(cr, 72, 72);
        Stroke(cr, Color::Hex(0x8c7aa6), 1.6);
    }
    // The glass shine.
    cairo_move_to(cr, 30, 78);
    cairo_line_to(cr, 44, 58);
    cairo_line_to(cr, 52, 58);
    cairo_line_to(cr, 38, 78);
    cairo_close_path(cr);
    Fill(c, Color(1, 1, 1, hot ? 0.22f : 0.18f));
    cairo_restore(cr);
    RoundRect(cr, 38, 51.5, 24, 3, 1.5);
    Fill(c, Color::Hex(0xd9658f));
    // Heat shimmer below the cake, or the sparkle of a cake ready.
    if (state == FurnaceArt::State::Done) {
        // The two sparkles on the right half are yellow and the one on the left is white.
        for (auto [x, y, r] : {std::tuple{84.0, 28.0, 6.0}, std::tuple{14.0, 50.0, 4.5}, std::tuple{90.0, 62.0, 3.5}}) {
            Sparkle(cr, x, y, r);
            Fill(c, x > 50 ? Color::Hex(0xffe27a) : Color::White());
        }
        platform::icons::TickBadge(c, {68, 48, 24, 24}, Color::Hex(0x5fcdb3));
    }
    Gloss(c, 22, 32, 6, 2.5, 0.6);
}

}  // namespace

FurnaceArt::FurnaceArt(std::filesystem::path cacheFile) : _book(std::move(cacheFile), CacheKey()) {}

FurnaceArt& FurnaceArt::Get() {
    // Built at the first call and shared by later ones, so the cache file's path is settled then.
    static FurnaceArt art(platform::PictureBook::FileFor("furnace"));
    return art;
}

// The key joins the art's hash with the version of the cairo library in use, so a change in either
// gives a different key.
std::string FurnaceArt::CacheKey() { return std::string("furnace-art ") + QUENBY_FURNACE_ART_HASH + " cairo " + cairo_version_string(); }

engine::SpritePtr FurnaceArt::Furnace(State state) {
    // Indexed by the value of State, so the names must stay in the enum's order.
    const char* names[] = {"furnaceIdle", "furnaceBaking", "furnaceDone"};
    const auto i = static_cast<std::size_t>(state);
    // A value outside the enum gets no sprite instead of a read past the names; a negative one
    // becomes huge in the cast and is caught too.
    if (i >= 3) return nullptr;
    // 1.5 * 420 gives a picture of 630 by 630 pixels.
    constexpr int px = static_cast<int>(1.5f * Units);
    return _book.Sprite(names[i], px, px, 150, [state](CairoCanvas& c) { PaintFurnace(c, state); });
}
