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

// The family's colours, the look's tokens at their root.
namespace tone {

inline constexpr Color TrayPlate = Color::Hex(0xe9e4f2);
inline constexpr Color SpongeLight = Color::Hex(0xf8cf8a);
inline constexpr Color SpongeDark = Color::Hex(0xd79a52);
inline constexpr Color IcingWhite = Color::Hex(0xfff0f6);
inline constexpr Color SpongeTop = Color::Hex(0xffe0a8);
inline constexpr Color IcingPink = Color::Hex(0xff9cc5);
inline constexpr Color IcingPinkLight = Color::Hex(0xffb3cf);
inline constexpr Color CherryLight = Color::Hex(0xff8f9c);
inline constexpr Color CherryDark = Color::Hex(0xc81f3c);
inline constexpr Color Glow = palette::Lemon;
inline constexpr Color SteamLilac = Color::Hex(0xcdbff5);
inline constexpr Color ChimneyLight = Color::Hex(0xf4a3c4);
inline constexpr Color ChimneyDark = Color::Hex(0xd9658f);
inline constexpr Color PinkDeep = Color::Hex(0xe0608f);
inline constexpr Color BodyLight = Color::Hex(0xffd6e6);
inline constexpr Color Body = Color::Hex(0xffb0cc);
inline constexpr Color BodyDark = Color::Hex(0xe87fa6);
inline constexpr Color LampBaking = Color::Hex(0xff5a6e);
inline constexpr Color LampDone = Color::Hex(0x5fcdb3);
inline constexpr Color DoorFrame = Color::Hex(0xfff0f5);
inline constexpr Color FireLight = Color::Hex(0xfff2b0);
inline constexpr Color Fire = Color::Hex(0xffb84d);
inline constexpr Color FireDark = Color::Hex(0xe86a3a);
inline constexpr Color WindowCold = Color::Hex(0x6f5d86);
inline constexpr Color WindowColdDark = Color::Hex(0x4a3d5e);
inline constexpr Color WindowRim = Color::Hex(0x8c7aa6);
inline constexpr Color SparkleYellow = Color::Hex(0xffe27a);

}  // namespace tone

// A little round cake on a dish, for the oven's window (grid units, centred on x).
void TrayCake(Grid& g, double x, double y, double w, bool iced) {
    cairo_t* cr = g.c.cr();
    Ellipse(cr, x, y + w * 0.02, w * 0.62, w * 0.1);
    Fill(g.c, tone::TrayPlate);
    const double h = w * (iced ? 0.5 : 0.36);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - w / 2, y - h);
    cairo_line_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 2, y + w * 0.12, x + w / 2, y + w * 0.12, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y - h);
    cairo_close_path(cr);
    g.Linear(x - w / 2, 0, x + w / 2, 0, {{0, tone::SpongeLight}, {1, tone::SpongeDark}});
    cairo_fill(cr);
    Ellipse(cr, x, y - h, w / 2, w * 0.12);
    Fill(g.c, iced ? tone::IcingWhite : tone::SpongeTop);
    if (iced) {
        cairo_move_to(cr, x - w / 2, y - h);
        for (int k = 0; k < 5; ++k) {
            double x0 = x - w / 2 + k * w / 5;
            cairo_curve_to(cr, x0 + w * 0.05, y - h + w * 0.16, x0 + w * 0.15, y - h + w * 0.16, x0 + w / 5, y - h);
        }
        cairo_close_path(cr);
        Fill(g.c, tone::IcingPink);
        Ellipse(cr, x, y - h - w * 0.01, w / 2, w * 0.11);
        Fill(g.c, tone::IcingPinkLight);
        Circle(cr, x, y - h - w * 0.08, w * 0.09);
        g.Radial(x - w * 0.03, y - h - w * 0.11, 0.5, w * 0.1, {{0, tone::CherryLight}, {1, tone::CherryDark}});
        cairo_fill(cr);
    }
}

void PaintFurnace(CairoCanvas& c, FurnaceArt::State state) {
    const float size = static_cast<float>(c.width());
    Grid g(c, {0, 0, size, size});
    cairo_t* cr = c.cr();
    const bool hot = state != FurnaceArt::State::Idle;
    // A warm glow round a working oven.
    if (hot) {
        Circle(cr, 50, 58, 48);
        g.Radial(50, 58, 10, 48, {{0, tone::Glow.WithAlpha(0.5f)}, {1, tone::Glow.WithAlpha(0)}});
        cairo_fill(cr);
    }
    // Steam curls over the chimney while it bakes.
    if (state == FurnaceArt::State::Baking) {
        for (int k = 0; k < 3; ++k) {
            double x = 72 + k * 5, y = 16 - k * 5;
            for (int pass = 0; pass < 2; ++pass) {
                cairo_move_to(cr, x, y + 10);
                cairo_curve_to(cr, x - 5, y + 6, x + 5, y + 2, x, y - 2);
                Stroke(cr, pass == 0 ? tone::SteamLilac.WithAlpha(0.8f - k * 0.2f) : palette::White.WithAlpha(0.9f - k * 0.2f),
                       (pass == 0 ? 5.5 : 3) - k * 0.6);
            }
        }
    }
    // The chimney.
    RoundRect(cr, 68, 16, 12, 16, 3);
    g.Linear(68, 0, 80, 0, {{0, tone::ChimneyLight}, {1, tone::ChimneyDark}});
    cairo_fill(cr);
    RoundRect(cr, 66, 14, 16, 5, 2.5);
    Fill(c, tone::PinkDeep);
    // The body, its feet and the band of knobs.
    for (double x : {22.0, 78.0}) {
        RoundRect(cr, x - 6, 86, 12, 8, 3);
        Fill(c, palette::Lavender);
    }
    auto body = [](cairo_t* ctx) { RoundRect(ctx, 12, 26, 76, 64, 14); };
    c.DropShadow(body, g.shadow(4, 6));
    body(cr);
    g.Linear(12, 26, 88, 90, {{0, tone::BodyLight}, {0.5f, tone::Body}, {1, tone::BodyDark}});
    cairo_fill(cr);
    RoundRect(cr, 15, 28, 70, 8, 4);
    Fill(c, palette::White.WithAlpha(0.45f));
    RoundRect(cr, 16, 36, 68, 10, 5);
    Fill(c, palette::Cream);
    for (int k = 0; k < 3; ++k) {
        double x = 30 + k * 14;
        Circle(cr, x, 41, 3.6);
        g.Radial(x - 1, 40, 0.5, 4, {{0, Color::White()}, {1, palette::Lavender}});
        cairo_fill(cr);
        cairo_move_to(cr, x, 41);
        cairo_line_to(cr, x + 2.2 * std::cos(-1.2 + k), 41 + 2.2 * std::sin(-1.2 + k));
        Stroke(cr, palette::Cocoa, 1.2);
    }
    // The lamp: red while it bakes, mint when done, dark when idle.
    Circle(cr, 74, 41, 3.4);
    Fill(c, state == FurnaceArt::State::Baking ? tone::LampBaking : state == FurnaceArt::State::Done ? tone::LampDone
                                                                                                          : palette::Locked);
    if (hot) {
        Circle(cr, 74, 41, 6);
        g.Radial(74, 41, 1, 6, {{0, palette::White.WithAlpha(0.6f)}, {1, palette::White.WithAlpha(0)}});
        cairo_fill(cr);
    }
    // The door with its window.
    RoundRect(cr, 20, 50, 60, 34, 9);
    Fill(c, tone::DoorFrame);
    RoundRect(cr, 26, 56, 48, 24, 6);
    if (hot) g.Radial(50, 76, 4, 34, {{0, tone::FireLight}, {0.5f, tone::Fire}, {1, tone::FireDark}});
    else g.Linear(0, 56, 0, 80, {{0, tone::WindowCold}, {1, tone::WindowColdDark}});
    cairo_fill(cr);
    cairo_save(cr);
    RoundRect(cr, 26, 56, 48, 24, 6);
    cairo_clip(cr);
    if (state == FurnaceArt::State::Baking) TrayCake(g, 50, 74, 24, false);
    if (state == FurnaceArt::State::Done) TrayCake(g, 50, 75, 26, true);
    if (state == FurnaceArt::State::Idle) {
        // A rack, cold and empty.
        cairo_move_to(cr, 28, 72);
        cairo_line_to(cr, 72, 72);
        Stroke(cr, tone::WindowRim, 1.6);
    }
    // The glass shine.
    cairo_move_to(cr, 30, 78);
    cairo_line_to(cr, 44, 58);
    cairo_line_to(cr, 52, 58);
    cairo_line_to(cr, 38, 78);
    cairo_close_path(cr);
    Fill(c, palette::White.WithAlpha(hot ? 0.22f : 0.18f));
    cairo_restore(cr);
    RoundRect(cr, 38, 51.5, 24, 3, 1.5);
    Fill(c, tone::ChimneyDark);
    // Heat shimmer below the cake, or the sparkle of a cake ready.
    if (state == FurnaceArt::State::Done) {
        for (auto [x, y, r] : {std::tuple{84.0, 28.0, 6.0}, std::tuple{14.0, 50.0, 4.5}, std::tuple{90.0, 62.0, 3.5}}) {
            Sparkle(cr, x, y, r);
            Fill(c, x > 50 ? tone::SparkleYellow : Color::White());
        }
        platform::icons::TickBadge(c, {68, 48, 24, 24}, tone::LampDone);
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
