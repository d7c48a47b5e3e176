#include "board/GameScreenArt.h"

#include <cairo.h>

#include <cmath>

#include "board/GameScreenArtHash.h"
#include "platform/CairoCanvas.h"
#include "platform/CandyBrush.h"
#include "platform/Palette.h"

namespace app {

namespace {

using engine::Color;
using platform::CairoCanvas;
using namespace platform::brush;
namespace palette = platform::palette;

// The family's colours, the look's tokens at their root.
namespace tone {

inline constexpr Color OffTop = Color::Hex(0xf4eff6);
inline constexpr Color OffBottom = Color::Hex(0xe6dfea);
inline constexpr Color OffRim = Color::Hex(0xd3cadb);
inline constexpr Color OffGlyph = Color::Hex(0xb9adc4);
inline constexpr Color AccentTop = Color::Hex(0xff8db5);
inline constexpr Color AccentRim = Color::Hex(0xc02d66);
inline constexpr Color PlainRim = Color::Hex(0xf0c9d8);
inline constexpr Color ButtonShadow = Color(0.45f, 0.15f, 0.3f);
inline constexpr Color RibbonFold = Color::Hex(0x8f1f4b);
inline constexpr Color RibbonTop = Color::Hex(0xff7fab);
inline constexpr Color PanelTop = Color::Hex(0xfffafc);
inline constexpr Color PanelBottom = Color::Hex(0xffeef4);
inline constexpr Color PanelRim = Color::Hex(0xf6d3e0);
inline constexpr Color PanelWellTop = Color::Hex(0xd9a8bd);
inline constexpr Color PanelWellBottom = Color::Hex(0xf0cddb);
inline constexpr Color AdButtonRim = Color::Hex(0xd9922a);
inline constexpr Color AdButtonTop = Color::Hex(0xffe7a0);
inline constexpr Color AdButtonBottom = Color::Hex(0xffbf3f);
inline constexpr Color Veil = Color::Hex(0xf7f1f5);

}  // namespace tone

struct Face {
    Color top, bottom, base, glyph, cut;
};

Face FaceOf(GameScreenArt::Glyph glyph, bool enabled) {
    if (!enabled) return {tone::OffTop, tone::OffBottom, tone::OffRim, tone::OffGlyph, tone::OffBottom};
    if (glyph == GameScreenArt::Glyph::Hint)
        return {tone::AccentTop, palette::Raspberry, tone::AccentRim, Color::White(), palette::Raspberry};
    return {Color::White(), palette::Cream, tone::PlainRim, palette::Raspberry, palette::Cream};
}

namespace glyphs {

void Home(CairoCanvas& c, const Face& f) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 50, 22);
    cairo_line_to(cr, 80, 48);
    cairo_line_to(cr, 72, 48);
    cairo_line_to(cr, 72, 76);
    cairo_line_to(cr, 28, 76);
    cairo_line_to(cr, 28, 48);
    cairo_line_to(cr, 20, 48);
    cairo_close_path(cr);
    c.SetColor(f.glyph);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_fill_preserve(cr);
    Stroke(cr, f.glyph, 6);
    platform::RoundedRectanglePath(cr, {43, 56, 14, 20}, 5);
    Fill(c, f.cut);
}

void Skins(CairoCanvas& c, const Face& f) {
    cairo_t* cr = c.cr();
    platform::brush::PalettePath(cr);
    Fill(c, f.glyph);
    Circle(cr, 40, 66, 6.5);
    Fill(c, f.cut);
    const Color dabs[] = {palette::Mint, palette::Lemon, palette::Lavender, palette::Sky};
    const double at[][2] = {{34, 44}, {46, 34}, {60, 36}, {68, 48}};
    for (int i = 0; i < 4; ++i) {
        Circle(cr, at[i][0], at[i][1], 6);
        Fill(c, dabs[i]);
    }
}

// A hooked arrow turning back to the left.
void Undo(CairoCanvas& c, const Face& f) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 40);
    cairo_line_to(cr, 58, 40);
    cairo_curve_to(cr, 74, 40, 80, 52, 80, 58);
    cairo_curve_to(cr, 80, 68, 72, 76, 58, 76);
    cairo_line_to(cr, 44, 76);
    Stroke(cr, f.glyph, 10);
    cairo_move_to(cr, 18, 40);
    cairo_line_to(cr, 38, 24);
    cairo_line_to(cr, 38, 56);
    cairo_close_path(cr);
    c.SetColor(f.glyph);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_fill_preserve(cr);
    Stroke(cr, f.glyph, 5);
}

void Restart(CairoCanvas& c, const Face& f) {
    cairo_t* cr = c.cr();
    // A circling arrow: nearly a whole turn, its head at the top pointing on round.
    const double cx = 50, cy = 52, r = 24, from = -Pi / 2 + 0.5, to = -Pi / 2 + 2 * Pi - 0.15;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, from, to);
    Stroke(cr, f.glyph, 10);
    // The head sits at the start of the arc and points back along it (anticlockwise).
    const double hx = cx + r * std::cos(from), hy = cy + r * std::sin(from);
    const double tx = std::sin(from), ty = -std::cos(from);  // tangent, against the arc's way
    const double nx = std::cos(from), ny = std::sin(from);   // outwards
    cairo_move_to(cr, hx + tx * 16, hy + ty * 16);
    cairo_line_to(cr, hx - tx * 4 + nx * 14, hy - ty * 4 + ny * 14);
    cairo_line_to(cr, hx - tx * 4 - nx * 14, hy - ty * 4 - ny * 14);
    cairo_close_path(cr);
    c.SetColor(f.glyph);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_fill_preserve(cr);
    Stroke(cr, f.glyph, 4);
}

// A light bulb with its rays.
void Hint(CairoCanvas& c, const Face& f) {
    cairo_t* cr = c.cr();
    Circle(cr, 50, 44, 20);
    Fill(c, f.glyph);
    platform::RoundedRectanglePath(cr, {40, 56, 20, 12}, 3);
    Fill(c, f.glyph);
    platform::RoundedRectanglePath(cr, {42, 70, 16, 8}, 3);
    Fill(c, f.glyph);
    // The filament: a small loop inside the glass.
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 56);
    cairo_curve_to(cr, 44, 42, 56, 42, 56, 56);
    Stroke(cr, f.cut, 3.5);
    Gloss(c, 43, 36, 6, 3.5, 0.55);
    for (int k = -2; k <= 2; ++k) {
        double ang = -Pi / 2 + k * 0.62;
        cairo_move_to(cr, 50 + 27 * std::cos(ang), 44 + 27 * std::sin(ang));
        cairo_line_to(cr, 50 + 35 * std::cos(ang), 44 + 35 * std::sin(ang));
    }
    Stroke(cr, f.glyph, 4.5);
}

// The level grid: four rounded tiles.
void Levels(CairoCanvas& c, const Face& f) {
    cairo_t* cr = c.cr();
    for (double y : {26.0, 52.0})
        for (double x : {26.0, 52.0}) {
            platform::RoundedRectanglePath(cr, {static_cast<float>(x), static_cast<float>(y), 22, 22}, 6);
            Fill(c, f.glyph);
        }
}

using Painter = void (*)(CairoCanvas&, const Face&);

// In GameScreenArt::Glyph's order.
constexpr Painter Painters[] = {
    Home,
    Skins,
    Undo,
    Restart,
    Hint,
    Levels,
};
static_assert(std::size(Painters) == GameScreenArt::GlyphCount);

}  // namespace glyphs

// The sign of a button on the 100-unit grid.
void PaintGlyph(CairoCanvas& c, GameScreenArt::Glyph glyph, const Face& f) {
    glyphs::Painters[static_cast<int>(glyph)](c, f);
}

void PaintButton(CairoCanvas& c, GameScreenArt::Glyph glyph, bool enabled, int size) {
    cairo_t* cr = c.cr();
    const Face f = FaceOf(glyph, enabled);
    const double s = size / 100.0;
    const engine::Rect box{static_cast<float>(8 * s), static_cast<float>(6 * s), static_cast<float>(size - 16 * s),
                           static_cast<float>(size - 20 * s)};
    const float r = static_cast<float>(26 * s);
    if (enabled)
        c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, box, r); },
                     platform::Shadow{{0, static_cast<float>(5 * s)}, static_cast<float>(7 * s), tone::ButtonShadow.WithAlpha(0.26f)});
    platform::RoundedRectanglePath(cr, box, r);
    c.SetColor(f.base);
    cairo_fill(cr);
    const engine::Rect face{box.x, box.y, box.width, box.height - static_cast<float>((enabled ? 7 : 3) * s)};
    platform::RoundedRectanglePath(cr, face, r);
    c.SetLinearGradient({0, face.y}, {0, face.yMax()}, {{0, f.top}, {1, f.bottom}});
    cairo_fill(cr);
    if (enabled) {
        platform::RoundedRectanglePath(cr, {face.x + static_cast<float>(6 * s), face.y + static_cast<float>(5 * s),
                                            face.width - static_cast<float>(12 * s), face.height * 0.44f},
                                       r - static_cast<float>(6 * s));
        c.SetColor(palette::White.WithAlpha(0.3f));
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_scale(cr, s * 0.9, s * 0.9);
    cairo_translate(cr, 5.5, 2);
    PaintGlyph(c, glyph, f);
    cairo_restore(cr);
}

// A pill, a card or a veil: a rounded rectangle with a border for nine-slicing.
void Pill(CairoCanvas& c, float r, Color fill, Color rim, float rimWidth, bool shadow) {
    const engine::Rect box{8, 6, c.width() - 16.0f, c.height() - 16.0f};
    if (shadow) c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, box, r); }, SoftShadow(1.2f));
    platform::RoundedRectanglePath(c.cr(), box, r);
    c.SetColor(fill);
    cairo_fill(c.cr());
    if (rimWidth > 0) {
        platform::RoundedRectanglePath(c.cr(), {box.x + rimWidth / 2, box.y + rimWidth / 2, box.width - rimWidth, box.height - rimWidth},
                                       r - rimWidth / 2);
        c.SetColor(rim);
        cairo_set_line_width(c.cr(), rimWidth);
        cairo_stroke(c.cr());
    }
}

}  // namespace

GameScreenArt::GameScreenArt(std::filesystem::path cacheFile) : _book(std::move(cacheFile), CacheKey()) {}

GameScreenArt& GameScreenArt::Get() {
    static GameScreenArt art(platform::PictureBook::FileFor("game-screen"));
    return art;
}

std::string GameScreenArt::CacheKey() {
    return std::string("game-screen-art ") + QUENBY_GAME_SCREEN_ART_HASH + " cairo " + cairo_version_string();
}

engine::SpritePtr GameScreenArt::Button(Glyph glyph, bool enabled) {
    const char* names[] = {"home", "skins", "undo", "restart", "hint", "levels"};
    const auto i = static_cast<std::size_t>(glyph);
    if (i >= static_cast<std::size_t>(GlyphCount)) return nullptr;
    const int size = static_cast<int>(2 * ButtonUnits);
    return _book.Sprite(std::string("button-") + names[i] + (enabled ? "" : "-off"), size, size, 100,
                        [glyph, enabled, size](CairoCanvas& c) { PaintButton(c, glyph, enabled, size); });
}

engine::SpritePtr GameScreenArt::Badge() {
    const int h = static_cast<int>(2 * BadgeHeight) + 16;
    return _book.Sprite("badge", h + 40, h, 100, [](CairoCanvas& c) {
        Pill(c, (c.height() - 16) / 2.0f, Color::White(), palette::Raspberry, 6, true);
    }, (h - 16) / 2.0f + 8);
}

engine::SpritePtr GameScreenArt::Ribbon() {
    const int h = static_cast<int>(2 * RibbonHeight), w = 2 * 520;
    // The folded ends stay whole at the sides; the band stretches between them.
    return _book.Sprite("ribbon", w, h, 100, [w, h](CairoCanvas& c) {
        cairo_t* cr = c.cr();
        const double top = h * 0.14, bottom = h * 0.76, tail = h * 0.28;
        // The tails behind the band, a shade darker, with a notch.
        for (double side : {0.0, 1.0}) {
            const double x0 = side == 0 ? 6 : w - 6, dir = side == 0 ? 1 : -1;
            cairo_move_to(cr, x0, top + tail);
            cairo_line_to(cr, x0 + dir * 150, top + tail);
            cairo_line_to(cr, x0 + dir * 150, bottom + tail);
            cairo_line_to(cr, x0, bottom + tail);
            cairo_line_to(cr, x0 + dir * 44, (top + bottom) / 2 + tail);
            cairo_close_path(cr);
            c.SetColor(tone::AccentRim);
            cairo_fill(cr);
            // The fold's shade where the band turns under.
            cairo_move_to(cr, x0 + dir * 110, bottom);
            cairo_line_to(cr, x0 + dir * 150, bottom + tail);
            cairo_line_to(cr, x0 + dir * 150, bottom);
            cairo_close_path(cr);
            c.SetColor(tone::RibbonFold);
            cairo_fill(cr);
        }
        const engine::Rect band{110, static_cast<float>(top), static_cast<float>(w - 220), static_cast<float>(bottom - top)};
        c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, band, 18); }, SoftShadow(1.4f));
        platform::RoundedRectanglePath(cr, band, 18);
        c.SetLinearGradient({0, band.y}, {0, band.yMax()}, {{0, tone::RibbonTop}, {1, palette::Raspberry}});
        cairo_fill(cr);
        platform::RoundedRectanglePath(cr, {band.x + 10, band.y + 8, band.width - 20, band.height * 0.4f}, 12);
        c.SetColor(palette::White.WithAlpha(0.22f));
        cairo_fill(cr);
        // Stitches along both edges.
        const double dash[] = {14, 10};
        cairo_set_dash(cr, dash, 2, 0);
        for (double y : {band.y + 14.0, band.yMax() - 14.0}) {
            cairo_move_to(cr, band.x + 24, y);
            cairo_line_to(cr, band.xMax() - 24, y);
        }
        c.SetColor(palette::White.WithAlpha(0.55f));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }, platform::PictureBook::Borders{200, 200, 0, 0});
}

engine::SpritePtr GameScreenArt::PreviewPanel() {
    const int size = static_cast<int>(2 * PreviewUnits);
    return _book.Sprite("preview", size, size, 100, [size](CairoCanvas& c) {
        cairo_t* cr = c.cr();
        const engine::Rect box{12, 8, size - 24.0f, size - 24.0f};
        c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, box, 56); }, SoftShadow(1.4f));
        platform::RoundedRectanglePath(cr, box, 56);
        c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, tone::PanelTop}, {1, tone::PanelBottom}});
        cairo_fill(cr);
        platform::RoundedRectanglePath(cr, {box.x + 3, box.y + 3, box.width - 6, box.height - 6}, 53);
        c.SetColor(tone::PanelRim);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The 5 x 5 holes, 60 canvas units (120 pixels) apart around the middle.
        for (int y = -2; y <= 2; ++y)
            for (int x = -2; x <= 2; ++x) {
                const double px = size / 2.0 + x * 120, py = size / 2.0 + y * 120;
                Circle(cr, px, py, 9);
                c.SetRadialGradient({static_cast<float>(px), static_cast<float>(py - 2)}, 1, 10,
                                    {{0, tone::PanelWellTop}, {1, tone::PanelWellBottom}});
                cairo_fill(cr);
            }
    });
}

engine::SpritePtr GameScreenArt::AdButton() {
    return _book.Sprite("adButton", 2 * 160, 2 * 120, 100, [](CairoCanvas& c) {
        cairo_t* cr = c.cr();
        const engine::Rect box{12, 8, c.width() - 24.0f, c.height() - 28.0f};
        c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, box, 64); }, SoftShadow(1.4f));
        platform::RoundedRectanglePath(cr, box, 64);
        c.SetColor(tone::AdButtonRim);
        cairo_fill(cr);
        const engine::Rect face{box.x, box.y, box.width, box.height - 12};
        platform::RoundedRectanglePath(cr, face, 64);
        c.SetLinearGradient({0, face.y}, {0, face.yMax()}, {{0, tone::AdButtonTop}, {1, tone::AdButtonBottom}});
        cairo_fill(cr);
        platform::RoundedRectanglePath(cr, {face.x + 12, face.y + 10, face.width - 24, face.height * 0.42f}, 52);
        c.SetColor(palette::White.WithAlpha(0.35f));
        cairo_fill(cr);
    }, 80);
}

engine::SpritePtr GameScreenArt::Veil() {
    return _book.Sprite("veil", 200, 200, 100, [](CairoCanvas& c) { Pill(c, 52, tone::Veil.WithAlpha(0.72f), Color(), 0, false); }, 70);
}

engine::SpritePtr GameScreenArt::ConfettiStrip() {
    return _book.Sprite("confettiStrip", 40, 80, 100, [](CairoCanvas& c) {
        platform::RoundedRectanglePath(c.cr(), {8, 4, 24, 72}, 6);
        Fill(c, Color::White());
    });
}

engine::SpritePtr GameScreenArt::ConfettiStar() {
    return _book.Sprite("confettiStar", 80, 80, 100, [](CairoCanvas& c) {
        SoftStarPath(c.cr(), 40, 42, 36, 16);
        Fill(c, Color::White());
    });
}

engine::SpritePtr GameScreenArt::ConfettiDot() {
    return _book.Sprite("confettiDot", 64, 64, 100, [](CairoCanvas& c) {
        Circle(c.cr(), 32, 32, 26);
        Fill(c, Color::White());
    });
}

engine::SpritePtr GameScreenArt::ConfettiCurl() {
    return _book.Sprite("confettiCurl", 80, 80, 100, [](CairoCanvas& c) {
        cairo_t* cr = c.cr();
        cairo_new_path(cr);
        cairo_move_to(cr, 10, 40);
        cairo_curve_to(cr, 20, 10, 30, 10, 40, 40);
        cairo_curve_to(cr, 50, 70, 60, 70, 70, 40);
        Stroke(cr, Color::White(), 12);
    });
}

engine::SpritePtr GameScreenArt::Spark() {
    return _book.Sprite("spark", 96, 96, 100, [](CairoCanvas& c) {
        Circle(c.cr(), 48, 48, 46);
        c.SetRadialGradient({48, 48}, 0, 46, {{0, Color::White()}, {0.3f, palette::White.WithAlpha(0.9f)}, {1, palette::White.WithAlpha(0)}});
        cairo_fill(c.cr());
    });
}

}  // namespace app
