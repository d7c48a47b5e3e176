#include "screens/WindowArt.h"

#include <cairo.h>

#include <cmath>

#include "platform/CairoCanvas.h"
#include "platform/CandyBrush.h"
#include "platform/Palette.h"

namespace app {

namespace palette = platform::palette;

namespace {
using engine::Color;
using platform::CairoCanvas;

// The family's colours, the look's tokens at their root.
namespace tone {

inline constexpr Color LineTop = Color::Hex(0xffeef4);
inline constexpr Color LineBottom = Color::Hex(0xffe4ee);
inline constexpr Color PrimaryTop = Color::Hex(0xf36b9c);
inline constexpr Color PrimaryShadow = Color(0.55f, 0.1f, 0.3f);
inline constexpr Color WaitingTop = Color::Hex(0xe6e0ee);
inline constexpr Color BadgeLight = Color::Hex(0xff9cc2);
inline constexpr Color BadgeDark = Color::Hex(0xb8305f);
inline constexpr Color InfoLight = Color::Hex(0xe3dafc);
inline constexpr Color InfoDark = Color::Hex(0x8c77d9);
inline constexpr Color QuestionLight = Color::Hex(0xffc0d6);
inline constexpr Color MintChipLight = Color::Hex(0xb5f0e1);
inline constexpr Color MintChipDark = Color::Hex(0x5cc7ad);

}  // namespace tone

constexpr double kPi = 3.14159265358979323846;
constexpr float kScale = 2;  // texture pixels per canvas unit
constexpr float kMargin = WindowArt::CardMargin * kScale;

engine::SpritePtr ToSprite(const CairoCanvas& c, const char* name, float border = 0) {
    return engine::Sprite::Sliced(name, c.ToTexture(name), 100, border);
}

using platform::brush::Circle;

platform::Shadow SoftShadow() { return {{0, 6 * kScale}, 10 * kScale, palette::Shadow}; }

// A rounded, raised shape with its shadow, nine-sliced at the corners: a top-to-
// bottom gradient, a lighter rim on the top edge and an optional coloured rim.
engine::SpritePtr Raised(const char* name, float radius, Color top, Color bottom, Color rim, float rimWidth,
                         platform::Shadow shadow) {
    const float r = radius * kScale;
    const int size = static_cast<int>(2 * (kMargin + r) + 16);
    CairoCanvas c(size, size);
    engine::Rect box{kMargin, kMargin - 6, size - 2 * kMargin, size - 2 * kMargin};
    c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, box, r); }, shadow);
    platform::RoundedRectanglePath(c.cr(), box, r);
    c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, top}, {1, bottom}});
    cairo_fill(c.cr());
    if (rimWidth > 0) {
        const float w = rimWidth * kScale;
        platform::RoundedRectanglePath(c.cr(), {box.x + w / 2, box.y + w / 2, box.width - w, box.height - w}, r - w / 2);
        c.SetColor(rim);
        cairo_set_line_width(c.cr(), w);
        cairo_stroke(c.cr());
    }
    // The thin light on the top edge.
    cairo_save(c.cr());
    cairo_rectangle(c.cr(), 0, 0, size, box.y + r);
    cairo_clip(c.cr());
    const float inset = rimWidth > 0 ? rimWidth * kScale + 2 : 3;
    platform::RoundedRectanglePath(c.cr(), {box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset},
                                   r - inset);
    c.SetColor(palette::White.WithAlpha(0.7f));
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
    cairo_restore(c.cr());
    return ToSprite(c, name, kMargin + r + 8);
}

engine::SpritePtr Card() {
    return Raised("windowCard", 44, Color::White(), palette::Cream, {}, 0, SoftShadow());
}

engine::SpritePtr Line() {
    const float r = 28 * kScale;
    const int size = static_cast<int>(2 * (kMargin + r) + 16);
    CairoCanvas c(size, size);
    engine::Rect box{kMargin, kMargin, size - 2 * kMargin, size - 2 * kMargin};
    platform::RoundedRectanglePath(c.cr(), box, r);
    c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, tone::LineTop}, {1, tone::LineBottom}});
    cairo_fill(c.cr());
    // Pressed in a little: a soft inner edge at the top.
    platform::RoundedRectanglePath(c.cr(), {box.x + 1.5f, box.y + 1.5f, box.width - 3, box.height - 3}, r - 1.5f);
    c.SetColor(palette::Pink.WithAlpha(0.35f));
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
    return ToSprite(c, "windowLine", kMargin + r + 8);
}

engine::SpritePtr Primary() {
    return Raised("windowPrimary", 32, tone::PrimaryTop, palette::Raspberry, {}, 0,
                  platform::Shadow{{0, 5 * kScale}, 8 * kScale, tone::PrimaryShadow.WithAlpha(0.3f)});
}

engine::SpritePtr Secondary() {
    return Raised("windowSecondary", 32, Color::White(), palette::Cream, palette::Raspberry.WithAlpha(0.85f), 4,
                  platform::Shadow{{0, 5 * kScale}, 8 * kScale, palette::Shadow});
}

engine::SpritePtr PaintChip(const char* name, Color top, Color bottom, Color rim) {
    return Raised(name, 32, top, bottom, rim, 3, platform::Shadow{{0, 3 * kScale}, 5 * kScale, palette::Shadow});
}

// Flat and drained, so it reads as "not now" next to the raised buttons.
engine::SpritePtr PaintWaiting() {
    const float r = 32 * kScale;
    const int size = static_cast<int>(2 * (kMargin + r) + 16);
    CairoCanvas c(size, size);
    engine::Rect box{kMargin, kMargin - 6, size - 2 * kMargin, size - 2 * kMargin};
    platform::RoundedRectanglePath(c.cr(), box, r);
    c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, tone::WaitingTop}, {1, palette::Locked}});
    cairo_fill(c.cr());
    platform::RoundedRectanglePath(c.cr(), {box.x + 1.5f, box.y + 1.5f, box.width - 3, box.height - 3}, r - 1.5f);
    c.SetColor(palette::Cocoa.WithAlpha(0.18f));
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
    return ToSprite(c, "windowWaiting", kMargin + r + 8);
}

engine::SpritePtr Close() {
    CairoCanvas c(264, 264);
    cairo_t* cr = c.cr();
    const double cx = 132, cy = 126, r = 84;
    c.DropShadow([&](cairo_t* ctx) { Circle(ctx, cx, cy + 2, r); }, platform::Shadow{{0, 10}, 16, palette::Shadow});
    Circle(cr, cx, cy, r);
    c.SetLinearGradient({0, float(cy - r)}, {0, float(cy + r)}, {{0, Color::White()}, {1, palette::Cream}});
    cairo_fill(cr);
    Circle(cr, cx, cy, r - 2);
    c.SetColor(palette::Pink.WithAlpha(0.55f));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    c.SetColor(palette::Cocoa);
    cairo_set_line_width(cr, 16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double d = 30;
    cairo_move_to(cr, cx - d, cy - d);
    cairo_line_to(cr, cx + d, cy + d);
    cairo_move_to(cr, cx + d, cy - d);
    cairo_line_to(cr, cx - d, cy + d);
    cairo_stroke(cr);
    return ToSprite(c, "windowClose");
}

engine::SpritePtr White() {
    CairoCanvas c(8, 8);
    c.Clear(Color::White());
    return ToSprite(c, "windowWhite");
}

engine::SpritePtr Dot() {
    CairoCanvas c(72, 72);
    Circle(c.cr(), 36, 36, 34);
    c.SetColor(Color::White());
    cairo_fill(c.cr());
    return ToSprite(c, "windowDot");
}

void Gloss(cairo_t* cr, double x, double y, double rx, double ry, double angle = -0.5) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
}

engine::SpritePtr PaintClock() {
    CairoCanvas c(144, 144);
    cairo_t* cr = c.cr();
    const double cx = 72, cy = 70, r = 54;
    c.DropShadow([&](cairo_t* ctx) { Circle(ctx, cx, cy + 2, r); }, platform::Shadow{{0, 6}, 10, palette::Shadow});
    Circle(cr, cx, cy, r);
    c.SetLinearGradient({0, float(cy - r)}, {0, float(cy + r)}, {{0, tone::BadgeLight}, {1, palette::Raspberry}});
    cairo_fill(cr);
    Circle(cr, cx, cy, r - 9);
    c.SetLinearGradient({0, float(cy - r)}, {0, float(cy + r)}, {{0, Color::White()}, {1, palette::Cream}});
    cairo_fill(cr);
    c.SetColor(palette::Cocoa.WithAlpha(0.45f));
    for (int i = 0; i < 12; i += 3) {
        const double a = i * kPi / 6;
        Circle(cr, cx + std::sin(a) * (r - 19), cy - std::cos(a) * (r - 19), 4);
        cairo_fill(cr);
    }
    c.SetColor(palette::Cocoa);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 9);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - 26);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 8);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 18, cy + 8);
    cairo_stroke(cr);
    c.SetColor(palette::Raspberry);
    Circle(cr, cx, cy, 7);
    cairo_fill(cr);
    Gloss(cr, cx - r * 0.45, cy - r * 0.55, r * 0.22, r * 0.1);
    return ToSprite(c, "windowClock");
}

// A round glossy badge with a sign drawn on it.
engine::SpritePtr Badge(const char* name, Color light, Color base, Color dark, int size,
                        void (*sign)(cairo_t*, double cx, double cy, double r)) {
    CairoCanvas c(size, size);
    cairo_t* cr = c.cr();
    const double cx = size / 2.0, cy = size / 2.0 - size * 0.03, r = size * 0.36;
    c.DropShadow([&](cairo_t* ctx) { Circle(ctx, cx, cy + 2, r); }, platform::Shadow{{0, size * 0.04f}, size * 0.06f, palette::Shadow});
    Circle(cr, cx, cy, r);
    c.SetRadialGradient({float(cx - r * 0.3), float(cy - r * 0.35)}, float(r * 0.1), float(r * 1.15),
                        {{0, light}, {0.55f, base}, {1, dark}});
    cairo_fill(cr);
    Circle(cr, cx, cy, r - 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, size * 0.025);
    cairo_stroke(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    sign(cr, cx, cy, r);
    Gloss(cr, cx - r * 0.42, cy - r * 0.5, r * 0.24, r * 0.11);
    return ToSprite(c, name);
}

void Exclamation(cairo_t* cr, double cx, double cy, double r) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.3);
    cairo_move_to(cr, cx, cy - r * 0.5);
    cairo_line_to(cr, cx, cy + r * 0.12);
    cairo_stroke(cr);
    Circle(cr, cx, cy + r * 0.5, r * 0.16);
    cairo_fill(cr);
}

void InfoSign(cairo_t* cr, double cx, double cy, double r) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.28);
    cairo_move_to(cr, cx, cy - r * 0.05);
    cairo_line_to(cr, cx, cy + r * 0.52);
    cairo_stroke(cr);
    Circle(cr, cx, cy - r * 0.45, r * 0.16);
    cairo_fill(cr);
}

void QuestionSign(cairo_t* cr, double cx, double cy, double r) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.24);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - r * 0.22, r * 0.3, kPi * 1.05, kPi * 2.35);
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.05, cx, cy, cx, cy + r * 0.2);
    cairo_stroke(cr);
    Circle(cr, cx, cy + r * 0.55, r * 0.14);
    cairo_fill(cr);
}

}  // namespace

const WindowArt& WindowArt::Get() {
    static const WindowArt art = [] {
        WindowArt a;
        a.card = Card();
        a.line = Line();
        a.primary = Primary();
        a.secondary = Secondary();
        a.close = Close();
        a.white = White();
        a.dot = Dot();
        a.badge = Badge("badge", tone::BadgeLight, palette::Raspberry, tone::BadgeDark, 96, &Exclamation);
        a.info = Badge("info", tone::InfoLight, palette::Lavender, tone::InfoDark, 200, &InfoSign);
        a.question = Badge("question", tone::QuestionLight, palette::Pink, palette::Raspberry, 200, &QuestionSign);
        return a;
    }();
    return art;
}

engine::SpritePtr WindowArt::Chip() {
    static const engine::SpritePtr sprite = PaintChip("windowChip", Color::White(), palette::Cream, palette::Pink.WithAlpha(0.5f));
    return sprite;
}

engine::SpritePtr WindowArt::ChipMint() {
    static const engine::SpritePtr sprite = PaintChip("windowChipMint", tone::MintChipLight, palette::Mint, tone::MintChipDark);
    return sprite;
}

engine::SpritePtr WindowArt::Waiting() {
    static const engine::SpritePtr sprite = PaintWaiting();
    return sprite;
}

engine::SpritePtr WindowArt::Clock() {
    static const engine::SpritePtr sprite = PaintClock();
    return sprite;
}

}  // namespace app
