#include "platform/IconBrush.h"

#include <cmath>

#include "platform/CandyBrush.h"
#include "platform/Palette.h"

namespace platform::icons {

using engine::Color;
using namespace platform::brush;

// The shared icons' colours, the look's tokens at their root.
namespace tone {

inline constexpr Color WrapperLight = Color::Hex(0xffc2da);
inline constexpr Color WrapperDark = Color::Hex(0xe0608f);
inline constexpr Color WrapperPinch = Color::Hex(0xc94a7a);
inline constexpr Color CandyLight = Color::Hex(0xff8db5);
inline constexpr Color CandyDark = Color::Hex(0xb52a61);
inline constexpr Color CandyStripe = Color::Hex(0xfff0f5);
inline constexpr Color CandyRim = Color(0.45f, 0.05f, 0.2f);
inline constexpr Color BerryLight = Color::Hex(0xff7a7a);
inline constexpr Color Berry = Color::Hex(0xf03b4f);
inline constexpr Color BerryDark = Color::Hex(0xb81f36);
inline constexpr Color BerrySeed = Color::Hex(0xffe08a);
inline constexpr Color BerryLeaf = Color::Hex(0x5cc48f);
inline constexpr Color SpongeLight = Color::Hex(0xffe7bf);
inline constexpr Color Sponge = Color::Hex(0xf6c680);
inline constexpr Color Jam = Color::Hex(0xff6f9c);
inline constexpr Color Crumb = Color::Hex(0xd99a52);
inline constexpr Color SideShade = Color(0.5f, 0.2f, 0.1f);
inline constexpr Color Crust = Color::Hex(0xc98a4c);
inline constexpr Color IcingShade = Color::Hex(0xffe3ee);
inline constexpr Color IcingLight = Color::Hex(0xfff3f8);
inline constexpr Color IcingEdge = Color::Hex(0xf7cadb);
inline constexpr Color BulbGlow = Color::Hex(0xfff3b0);
inline constexpr Color BulbYellow = Color::Hex(0xffe27a);
inline constexpr Color CapLight = Color::Hex(0xc9b8f0);
inline constexpr Color CapShine = Color::Hex(0xf1ebff);
inline constexpr Color CapDark = Color::Hex(0x9c86d6);
inline constexpr Color CapRidge = Color::Hex(0x7e68b8);
inline constexpr Color BulbLight = Color::Hex(0xfffbe0);
inline constexpr Color BulbDark = Color::Hex(0xf5a623);
inline constexpr Color BulbRim = Color::Hex(0xd9822b);
inline constexpr Color GiftShade = Color(0.3f, 0.05f, 0.15f);
inline constexpr Color ShackleLight = Color::Hex(0xeee6ff);
inline constexpr Color Shackle = Color::Hex(0xb6a4e4);
inline constexpr Color ShackleDark = Color::Hex(0x8a74c8);
inline constexpr Color LockBodyLight = Color::Hex(0xffd97a);
inline constexpr Color LockBody = Color::Hex(0xf0a93a);
inline constexpr Color Keyhole = Color::Hex(0x8a5a2c);

}  // namespace tone

void WrappedCandy(CairoCanvas& c, engine::Rect box) {
    Grid g(c, box);
    cairo_t* cr = c.cr();
    cairo_translate(cr, 50, 48);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 0.86, 0.86);
    // The wrapper's two twisted ends, pleated fans pinched at the candy.
    auto fan = [](cairo_t* ctx, double side) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, side * 20, -6);
        cairo_curve_to(ctx, side * 30, -8, side * 38, -24, side * 47, -22);
        cairo_curve_to(ctx, side * 51, -8, side * 51, 8, side * 47, 22);
        cairo_curve_to(ctx, side * 38, 24, side * 30, 8, side * 20, 6);
        cairo_close_path(ctx);
    };
    auto outline = [&](cairo_t* ctx) {
        fan(ctx, -1);
        fan(ctx, 1);
        Circle(ctx, 0, 0, 24);
    };
    c.DropShadow(outline, g.shadow(5, 6));
    for (double side : {-1.0, 1.0}) {
        fan(cr, side);
        g.Linear(0, -24, 0, 24, {{0, tone::WrapperLight}, {0.5f, palette::Pink}, {1, tone::WrapperDark}});
        cairo_fill(cr);
        // Pleats.
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, side * 24, k * 3.0);
            cairo_line_to(cr, side * 46, k * 15.0);
        }
        Stroke(cr, palette::White.WithAlpha(0.45f), 2.2);
        cairo_move_to(cr, side * 21, -4);
        cairo_line_to(cr, side * 21, 4);
        Stroke(cr, tone::WrapperPinch.WithAlpha(0.6f), 3);
    }
    // The candy: raspberry with cream stripes, shaded round.
    Circle(cr, 0, 0, 24);
    g.Radial(-8, -9, 2, 28, {{0, tone::CandyLight}, {0.6f, palette::Raspberry}, {1, tone::CandyDark}});
    cairo_fill(cr);
    cairo_save(cr);
    Circle(cr, 0, 0, 24);
    cairo_clip(cr);
    for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cr, k * 15 - 14, 30);
        cairo_curve_to(cr, k * 15 - 4, 8, k * 15 + 4, -8, k * 15 + 14, -30);
    }
    Stroke(cr, tone::CandyStripe.WithAlpha(0.8f), 5);
    Circle(cr, 0, 0, 24);
    g.Radial(-6, -8, 10, 30, {{0, palette::Black.WithAlpha(0)}, {1, tone::CandyRim.WithAlpha(0.35f)}});
    cairo_fill(cr);
    cairo_restore(cr);
    Gloss(c, -9, -11, 9, 5);
}

// The strawberry on the 100-unit grid, the fruit from (32, 16) to (68, 48), with its seeds and three leaves.
void Strawberry(Grid& g) {
    cairo_t* cr = g.c.cr();
    auto fruit = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, 50, 48);
        cairo_curve_to(ctx, 34, 42, 32, 22, 42, 18);
        cairo_curve_to(ctx, 46, 16, 54, 16, 58, 18);
        cairo_curve_to(ctx, 68, 22, 66, 42, 50, 48);
        cairo_close_path(ctx);
    };
    g.c.DropShadow(fruit, g.shadow(2, 3, 0.35f));
    fruit(cr);
    g.Radial(45, 26, 2, 26, {{0, tone::BerryLight}, {0.6f, tone::Berry}, {1, tone::BerryDark}});
    cairo_fill(cr);
    g.c.SetColor(tone::BerrySeed);
    const double seeds[][2] = {{44, 26}, {52, 24}, {57, 31}, {48, 34}, {54, 39}, {42, 33}};
    for (const auto& p : seeds) {
        Ellipse(cr, p[0], p[1], 1, 1.6);
        cairo_fill(cr);
    }
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 50, 18);
        cairo_rotate(cr, k * 0.7);
        Ellipse(cr, 0, -4, 3.5, 7);
        cairo_restore(cr);
        Fill(g.c, tone::BerryLeaf);
    }
    Gloss(g.c, 44, 24, 4, 2.2, 0.7);
}

void CakeSlice(CairoCanvas& c, engine::Rect box) {
    Grid g(c, box);
    cairo_t* cr = c.cr();
    // A wedge seen from the front and a little above: its tip to the left,
    // the iced top a triangle running back, the cut side with its layers
    // facing us, a strawberry on top.
    const double tx = 8, ty = 58;     // the tip, at the top
    const double bx = 60, by = 28;    // the far back corner
    const double rx = 92, ry = 46;    // the near back corner
    const double h = 32;              // the layers' height
    auto whole = [&](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, tx, ty);
        cairo_line_to(ctx, bx, by);
        cairo_line_to(ctx, rx, ry);
        cairo_line_to(ctx, rx, ry + h);
        cairo_line_to(ctx, tx, ty + h);
        cairo_close_path(ctx);
    };
    c.DropShadow(whole, g.shadow(4, 5));
    // The cut side: sponge, jam, sponge, cream, bands that follow the slope.
    const struct { double from, to; Color color; } layers[] = {
        {0.00, 0.22, tone::SpongeLight}, {0.22, 0.48, tone::Sponge}, {0.48, 0.62, tone::Jam},
        {0.62, 1.00, tone::Sponge}};
    for (const auto& l : layers) {
        cairo_move_to(cr, tx, ty + h * l.from);
        cairo_line_to(cr, rx, ry + h * l.from);
        cairo_line_to(cr, rx, ry + h * l.to);
        cairo_line_to(cr, tx, ty + h * l.to);
        cairo_close_path(cr);
        c.SetColor(l.color);
        cairo_fill(cr);
    }
    c.SetColor(tone::Crumb.WithAlpha(0.6f));
    const double crumbs[][2] = {{22, 80}, {36, 78}, {50, 75}, {64, 72}, {30, 86}, {46, 83}, {60, 82}, {76, 70}, {82, 78}};
    for (const auto& p : crumbs) {
        Circle(cr, p[0], p[1], 1.5);
        cairo_fill(cr);
    }
    cairo_move_to(cr, tx, ty);
    cairo_line_to(cr, rx, ry);
    cairo_line_to(cr, rx, ry + h);
    cairo_line_to(cr, tx, ty + h);
    cairo_close_path(cr);
    g.Linear(0, ry, 0, ty + h, {{0, palette::White.WithAlpha(0)}, {1, tone::SideShade.WithAlpha(0.18f)}});
    cairo_fill(cr);
    // The crust at the back edge.
    cairo_move_to(cr, rx, ry + 1);
    cairo_line_to(cr, rx, ry + h - 1);
    Stroke(cr, tone::Crust, 3);
    // The icing: the whole top, dripping down the cut side.
    cairo_move_to(cr, tx - 1, ty + 1);
    cairo_line_to(cr, bx, by - 2);
    cairo_line_to(cr, rx + 1, ry - 1);
    cairo_line_to(cr, rx + 1, ry + 4);
    const double drips[][2] = {{84, 5}, {72, 9}, {60, 4}, {48, 10}, {36, 5}, {24, 8}};
    for (const auto& d : drips) {
        double x = d[0], base = ry + (ty - ry) * (rx - x) / (rx - tx);
        cairo_line_to(cr, x + 3.5, base + 2);
        cairo_curve_to(cr, x + 3.5, base + d[1] + 4, x - 3.5, base + d[1] + 4, x - 3.5, base + 2);
    }
    cairo_line_to(cr, tx + 1, ty + 4);
    cairo_close_path(cr);
    g.Linear(0, by, 0, ty + 10, {{0, Color::White()}, {1, tone::IcingShade}});
    cairo_fill(cr);
    // The top catches the light.
    cairo_move_to(cr, tx + 6, ty - 2);
    cairo_line_to(cr, bx, by + 2);
    cairo_line_to(cr, rx - 8, ry - 1);
    cairo_close_path(cr);
    g.Linear(tx, ty, rx, by, {{0, tone::IcingLight}, {1, Color::White()}});
    cairo_fill(cr);
    cairo_move_to(cr, tx + 2, ty + 1);
    cairo_line_to(cr, rx, ry + 1);
    Stroke(cr, tone::IcingEdge.WithAlpha(0.8f), 1.6);
    // A strawberry on top.
    cairo_save(cr);
    cairo_translate(cr, 18, 8.9);
    cairo_scale(cr, 0.72, 0.72);
    Strawberry(g);
    cairo_restore(cr);
}

void HintBulb(CairoCanvas& c, engine::Rect box) {
    Grid g(c, box);
    cairo_t* cr = c.cr();
    cairo_translate(cr, 50, 52);
    cairo_scale(cr, 0.9, 0.9);
    cairo_translate(cr, -50, -48);
    // A soft glow behind.
    Circle(cr, 50, 40, 44);
    g.Radial(50, 40, 10, 44, {{0, tone::BulbGlow.WithAlpha(0.75f)}, {1, tone::BulbYellow.WithAlpha(0)}});
    cairo_fill(cr);
    auto glass = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, 38, 66);
        cairo_curve_to(ctx, 36, 56, 24, 50, 24, 36);
        cairo_curve_to(ctx, 24, 20, 36, 10, 50, 10);
        cairo_curve_to(ctx, 64, 10, 76, 20, 76, 36);
        cairo_curve_to(ctx, 76, 50, 64, 56, 62, 66);
        cairo_close_path(ctx);
    };
    auto whole = [&](cairo_t* ctx) {
        glass(ctx);
        platform::RoundedRectanglePath(ctx, {37, 64, 26, 22}, 6);
    };
    c.DropShadow(whole, g.shadow(4, 5));
    // The screw base: lilac metal bands.
    platform::RoundedRectanglePath(cr, {37, 64, 26, 22}, 6);
    g.Linear(37, 0, 63, 0, {{0, tone::CapLight}, {0.35f, tone::CapShine}, {1, tone::CapDark}});
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 38, 70 + k * 5.5);
        cairo_line_to(cr, 62, 68 + k * 5.5);
    }
    Stroke(cr, tone::CapRidge.WithAlpha(0.55f), 1.8);
    platform::RoundedRectanglePath(cr, {44, 84, 12, 6}, 3);
    c.SetColor(tone::CapRidge);
    cairo_fill(cr);
    // Lemon glass.
    glass(cr);
    g.Radial(42, 26, 3, 42, {{0, tone::BulbLight}, {0.45f, tone::BulbYellow}, {1, tone::BulbDark}});
    cairo_fill(cr);
    // The filament.
    cairo_move_to(cr, 44, 64);
    cairo_line_to(cr, 44, 46);
    cairo_curve_to(cr, 40, 40, 46, 36, 48, 42);
    cairo_curve_to(cr, 50, 36, 54, 42, 52, 42);
    cairo_curve_to(cr, 54, 36, 60, 40, 56, 46);
    cairo_line_to(cr, 56, 64);
    Stroke(cr, tone::BulbRim.WithAlpha(0.85f), 2.4);
    Gloss(c, 38, 24, 8, 5);
    // Little rays.
    for (int k = 0; k < 5; ++k) {
        double a = -Pi / 2 + (k - 2) * 0.62;
        cairo_move_to(cr, 50 + 36 * std::cos(a), 36 + 36 * std::sin(a));
        cairo_line_to(cr, 50 + 45 * std::cos(a), 36 + 45 * std::sin(a));
    }
    Stroke(cr, palette::Gold, 4);
}

void GiftBox(CairoCanvas& c, engine::Rect box, Color paper, Color ribbon) {
    Grid g(c, box);
    cairo_t* cr = c.cr();
    auto outline = [](cairo_t* ctx) {
        platform::RoundedRectanglePath(ctx, {18, 44, 64, 46}, 7);
        platform::RoundedRectanglePath(ctx, {12, 30, 76, 20}, 7);
    };
    c.DropShadow(outline, g.shadow(4, 5));
    // The box and its lid.
    platform::RoundedRectanglePath(cr, {18, 44, 64, 46}, 7);
    g.Linear(18, 44, 82, 90, {{0, Lighter(paper, 0.25f)}, {1, Lighter(paper, -0.18f)}});
    cairo_fill(cr);
    platform::RoundedRectanglePath(cr, {18, 48, 64, 6}, 2);
    c.SetColor(tone::GiftShade.WithAlpha(0.14f));
    cairo_fill(cr);
    platform::RoundedRectanglePath(cr, {12, 30, 76, 20}, 7);
    g.Linear(0, 30, 0, 50, {{0, Lighter(paper, 0.35f)}, {1, Lighter(paper, -0.05f)}});
    cairo_fill(cr);
    // The ribbon.
    cairo_rectangle(cr, 43, 30, 14, 60);
    g.Linear(43, 0, 57, 0, {{0, Lighter(ribbon, 0.2f)}, {1, Lighter(ribbon, -0.15f)}});
    cairo_fill(cr);
    // The bow: two loops and the knot.
    for (double side : {-1.0, 1.0}) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 50, 30);
        cairo_curve_to(cr, 50 + side * 8, 10, 50 + side * 30, 10, 50 + side * 24, 26);
        cairo_curve_to(cr, 50 + side * 20, 32, 50 + side * 8, 32, 50, 30);
        cairo_close_path(cr);
        g.Linear(50, 12, 50, 32, {{0, Lighter(ribbon, 0.3f)}, {1, Lighter(ribbon, -0.1f)}});
        cairo_fill(cr);
    }
    Circle(cr, 50, 29, 6);
    c.SetColor(Lighter(ribbon, -0.1f));
    cairo_fill(cr);
    // The top light.
    platform::RoundedRectanglePath(cr, {15, 32, 70, 6}, 3);
    c.SetColor(palette::White.WithAlpha(0.35f));
    cairo_fill(cr);
    Gloss(c, 26, 58, 4, 8, 0.45);
}

void Padlock(CairoCanvas& c, engine::Rect box, bool inked) {
    Grid g(c, box);
    cairo_t* cr = c.cr();
    auto outline = [](cairo_t* ctx) {
        platform::RoundedRectanglePath(ctx, {22, 44, 56, 44}, 12);
        cairo_new_sub_path(ctx);
        cairo_arc_negative(ctx, 50, 44, 22, 0, Pi);
        cairo_arc(ctx, 50, 44, 13, Pi, 0);
        cairo_close_path(ctx);
    };
    c.DropShadow(outline, g.shadow(4, 5));
    if (inked) {
        // The shape grown by the ring, in ink, under the metal and the candy.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 50, 44, 17.5, Pi, 2 * Pi);
        cairo_line_to(cr, 67.5, 50);
        cairo_move_to(cr, 32.5, 50);
        cairo_line_to(cr, 32.5, 44);
        constexpr double ring = 8;
        c.SetColor(palette::Ink);
        cairo_set_line_width(cr, 9 + 2 * ring);
        cairo_stroke(cr);
        platform::RoundedRectanglePath(cr, {22 - ring, 44 - ring, 56 + 2 * ring, 44 + 2 * ring}, 12 + ring);
        cairo_fill(cr);
    }
    // The shackle: lilac metal.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 44, 17.5, Pi, 2 * Pi);
    cairo_line_to(cr, 67.5, 50);
    cairo_move_to(cr, 32.5, 50);
    cairo_line_to(cr, 32.5, 44);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    g.Linear(30, 20, 70, 50, {{0, tone::ShackleLight}, {0.5f, tone::Shackle}, {1, tone::ShackleDark}});
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    // The body: cocoa-gold candy.
    platform::RoundedRectanglePath(cr, {22, 44, 56, 44}, 12);
    g.Linear(0, 44, 0, 88, {{0, tone::LockBodyLight}, {1, tone::LockBody}});
    cairo_fill(cr);
    platform::RoundedRectanglePath(cr, {26, 47, 48, 12}, 6);
    c.SetColor(palette::White.WithAlpha(0.35f));
    cairo_fill(cr);
    // The keyhole.
    Circle(cr, 50, 63, 6);
    cairo_move_to(cr, 46.5, 65);
    cairo_line_to(cr, 53.5, 65);
    cairo_line_to(cr, 52.5, 77);
    cairo_line_to(cr, 47.5, 77);
    cairo_close_path(cr);
    c.SetColor(tone::Keyhole);
    cairo_fill(cr);
}

void TickBadge(CairoCanvas& c, engine::Rect box, Color color) {
    Grid g(c, box);
    cairo_t* cr = c.cr();
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 50, 50, 40); }, g.shadow(4, 6));
    Circle(cr, 50, 48, 40);
    g.Radial(40, 34, 4, 46, {{0, Lighter(color, 0.4f)}, {0.65f, color}, {1, Lighter(color, -0.2f)}});
    cairo_fill(cr);
    Circle(cr, 50, 48, 37);
    Stroke(cr, palette::White.WithAlpha(0.45f), 2.5);
    cairo_move_to(cr, 31, 50);
    cairo_line_to(cr, 45, 63);
    cairo_line_to(cr, 70, 36);
    Stroke(cr, Lighter(color, -0.35f).WithAlpha(0.35f), 13);
    cairo_move_to(cr, 31, 48);
    cairo_line_to(cr, 45, 61);
    cairo_line_to(cr, 70, 34);
    Stroke(cr, Color::White(), 11);
    Gloss(c, 36, 28, 9, 5, 0.55);
}

}  // namespace platform::icons
