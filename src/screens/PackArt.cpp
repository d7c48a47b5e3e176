#include "screens/PackArt.h"

#include <cairo.h>

#include <cmath>
#include <functional>

#include "platform/CairoCanvas.h"
#include "platform/CandyBrush.h"
#include "platform/ContrastLook.h"
#include "platform/IconBrush.h"
#include "platform/Palette.h"
#include "screens/PackArtHash.h"

namespace {

using engine::Color;
using platform::CairoCanvas;
using namespace platform::brush;
namespace palette = platform::palette;
using Outline = std::function<void(cairo_t*)>;

// The family's colours, the look's tokens at their root.
namespace tone {

inline constexpr Color DoughLight = Color::Hex(0xf8d7a2);
inline constexpr Color Dough = Color::Hex(0xe0a35e);
inline constexpr Color DoughDark = Color::Hex(0xb06a32);
inline constexpr Color SprinkleMint = palette::Mint;
inline constexpr Color SprinkleLemon = palette::Lemon;
inline constexpr Color Lilac = palette::Lavender;
inline constexpr Color SprinkleBlue = Color::Hex(0x7fbaff);
inline constexpr Color ChocolateDrizzle = Color::Hex(0x6e3b26);
inline constexpr Color GummyRed = Color::Hex(0xf03b4f);
inline constexpr Color StickShade = Color::Hex(0xd8cfe6);
inline constexpr Color CaneRim = Color::Hex(0xb8702f);
inline constexpr Color Caramel = Color::Hex(0xf0b25e);
inline constexpr Color CaneStripe = Color(1, 0.97f, 0.9f);
inline constexpr Color LeafGreen = Color::Hex(0x62c46a);
inline constexpr Color LeafDeep = Color::Hex(0x4caf64);
inline constexpr Color CherryRed = Color::Hex(0xf0445e);
inline constexpr Color ToffeeLight = Color::Hex(0xffe0a0);
inline constexpr Color Toffee = Color::Hex(0xf0a948);
inline constexpr Color ToffeeDark = Color::Hex(0xbd6f25);
inline constexpr Color CrownLight = Color::Hex(0xfff1a8);
inline constexpr Color Crown = Color::Hex(0xf2b53a);
inline constexpr Color CrownRim = Color::Hex(0xd08e22);
inline constexpr Color JewelPink = Color::Hex(0xff6f9c);
inline constexpr Color CherryStem = Color::Hex(0x6a8f3a);
inline constexpr Color CherryLight = Color::Hex(0xff8f9c);
inline constexpr Color Cherry = Color::Hex(0xe0263f);
inline constexpr Color CherryDark = Color::Hex(0x9c1030);
inline constexpr Color ChocolateLight = Color::Hex(0x9c6044);
inline constexpr Color Chocolate = Color::Hex(0x7a4530);
inline constexpr Color ChocolateDark = Color::Hex(0x4e2619);
inline constexpr Color SquareLight = Color::Hex(0xa56a4c);
inline constexpr Color SquareDark = Color::Hex(0x6a3a27);
inline constexpr Color WrapperLight = Color::Hex(0xff9fc2);
inline constexpr Color CandyPink = Color::Hex(0xff7fb0);
inline constexpr Color PinkDeep = Color::Hex(0xe0608f);
inline constexpr Color WrapperBand = Color::Hex(0xfff0f6);
inline constexpr Color Meringue = Color::Hex(0xfff0f4);
inline constexpr Color MeringueShade = Color::Hex(0xf2bfd2);
inline constexpr Color Frosting = palette::Pink;
inline constexpr Color GrassLight = Color::Hex(0xc8f7a8);
inline constexpr Color Grass = Color::Hex(0x6fd06a);
inline constexpr Color GrassDark = Color::Hex(0x2f9a4e);
inline constexpr Color GrassVein = Color::Hex(0x2f8f46);
inline constexpr Color HoneyLight = Color::Hex(0xfff0a0);
inline constexpr Color Honey = Color::Hex(0xffb930);
inline constexpr Color HoneyDark = Color::Hex(0xd8781a);
inline constexpr Color HoneyRim = Color::Hex(0xffe9a0);
inline constexpr Color HoneyDrip = Color::Hex(0xe98a1a);
inline constexpr Color Licorice = Color::Hex(0x2b1a2a);
inline constexpr Color LicoriceCream = Color::Hex(0xfff3c4);
inline constexpr Color RollLight = Color::Hex(0xffd6e6);
inline constexpr Color RollDark = Color::Hex(0xd9558c);
inline constexpr Color LicoriceLight = Color::Hex(0x6a5470);
inline constexpr Color LicoriceDark = Color::Hex(0x140b17);
inline constexpr Color PuffPinkLight = Color::Hex(0xffe2ee);
inline constexpr Color PuffPink = Color::Hex(0xffb3d0);
inline constexpr Color PuffWhite = Color::Hex(0xf4ecf6);
inline constexpr Color PlanetLight = Color::Hex(0xe9e3ff);
inline constexpr Color Planet = Color::Hex(0x8f86e8);
inline constexpr Color PlanetDark = Color::Hex(0x4b48a8);
inline constexpr Color StarYellow = Color::Hex(0xffe27a);
inline constexpr Color MintWhite = Color::Hex(0xf6fffb);
inline constexpr Color MintLeaf = Color::Hex(0x4fcfa6);
inline constexpr Color MintShade = Color(0, 0.3f, 0.2f);
inline constexpr Color Snow = Color::Hex(0xeef0ff);
inline constexpr Color SnowShade = Color::Hex(0xd3d6f2);
inline constexpr Color SnowLine = Color::Hex(0xb9bde6);
inline constexpr Color CoconutLight = Color::Hex(0xb7825e);
inline constexpr Color Coconut = Color::Hex(0x8a5638);
inline constexpr Color CoconutDark = Color::Hex(0x5a321f);
inline constexpr Color CoconutHair = Color::Hex(0x4a2a18);
inline constexpr Color CoconutFlesh = Color::Hex(0xfdfbf6);
inline constexpr Color CoconutFleshShade = Color::Hex(0xe8e0d4);
inline constexpr Color CoconutRim = Color::Hex(0xd8b07a);
inline constexpr Color StrawRaspberry = palette::Raspberry;
inline constexpr Color CupLight = Color::Hex(0xe0d6ff);
inline constexpr Color CupDark = Color::Hex(0x8a74d0);
inline constexpr Color IcingLight = Color::Hex(0xffe6f0);
inline constexpr Color Icing = Color::Hex(0xff9cc5);
inline constexpr Color FrostLight = Color::Hex(0xe6f7ff);
inline constexpr Color Frost = Color::Hex(0xbfe6f7);
inline constexpr Color MentholLight = Color::Hex(0xeafcff);
inline constexpr Color Menthol = Color::Hex(0x7fd8f0);
inline constexpr Color MentholDark = Color::Hex(0x3aa6cf);
inline constexpr Color ConeLight = Color::Hex(0xf7d08e);
inline constexpr Color Cone = Color::Hex(0xe3a657);
inline constexpr Color ConeDark = Color::Hex(0xb87530);
inline constexpr Color Vanilla = Color::Hex(0xfff4d6);
inline constexpr Color VanillaShade = Color::Hex(0xe9cf97);
inline constexpr Color ChocolateChip = Color::Hex(0x5a3224);
inline constexpr Color MacaronPurple = Color::Hex(0xb48cf0);
inline constexpr Color MacaronPurpleFilling = Color::Hex(0xfff3fb);
inline constexpr Color MacaronPinkFilling = Color::Hex(0xfff0f5);
inline constexpr Color GreenCandyLight = Color::Hex(0xdcffc8);
inline constexpr Color GreenCandy = Color::Hex(0x74d66a);
inline constexpr Color ButtonYellow = Color::Hex(0xffcf33);
inline constexpr Color ButtonYellowDark = Color::Hex(0xe09a16);
inline constexpr Color ButtonBlueLight = Color::Hex(0xa9d4ff);
inline constexpr Color ButtonBlue = Color::Hex(0x4f9dff);
inline constexpr Color ButtonBlueDark = Color::Hex(0x2a62c9);
inline constexpr Color ButtonRedLight = Color::Hex(0xff9aa8);
inline constexpr Color ButtonRedDark = Color::Hex(0xb81f3f);
inline constexpr Color CupPinkLight = Color::Hex(0xf3c2d8);
inline constexpr Color CupPink = Color::Hex(0xe48fb4);
inline constexpr Color CupPinkDark = Color::Hex(0xb95c86);
inline constexpr Color TruffleLight = Color::Hex(0xc48a66);
inline constexpr Color Truffle = Color::Hex(0x9a5b3c);
inline constexpr Color TruffleDark = Color::Hex(0x5e3322);
inline constexpr Color CreamDrizzle = Color::Hex(0xfff0dd);
inline constexpr Color MilkIcing = Color::Hex(0xfffaf4);
inline constexpr Color MilkIcingShade = Color::Hex(0xe9ddd2);
inline constexpr Color Pillow = Color::Hex(0xfff2f7);
inline constexpr Color PillowShade = Color::Hex(0xf2c4d6);
inline constexpr Color PillowStripe = Color::Hex(0xff6fa5);
inline constexpr Color PillowRim = Color(0.5f, 0.05f, 0.2f);
inline constexpr Color LollipopWhite = Color::Hex(0xfff7fb);
inline constexpr Color LollipopBlue = Color::Hex(0x6fb6ff);
inline constexpr Color LollipopRim = Color(0.2f, 0.1f, 0.35f);
inline constexpr Color GummyLight = Color::Hex(0xff9a9a);
inline constexpr Color GummyDark = Color::Hex(0xa8132e);
inline constexpr Color GummyLine = Color::Hex(0xc81f3c);
inline constexpr Color StarLight = Color::Hex(0xfff6c2);
inline constexpr Color StarDark = Color::Hex(0xe8892a);
inline constexpr Color DoneMint = Color::Hex(0x5fcdb3);
inline constexpr Color RunningLight = Color::Hex(0xffb8d2);
inline constexpr Color RunningDark = Color::Hex(0xbf2f67);
inline constexpr Color ClosedLight = Color::Hex(0xf4f0fa);
inline constexpr Color ClosedDark = Color::Hex(0xa79cc0);
inline constexpr Color DoneButtonLight = Color::Hex(0xc9f5e8);
inline constexpr Color DoneButton = Color::Hex(0x6fd8bd);
inline constexpr Color DoneButtonDark = Color::Hex(0x3fb598);
inline constexpr Color CurrentButtonLight = Color::Hex(0xffb3cf);
inline constexpr Color CurrentButtonDark = Color::Hex(0xc92f6a);
inline constexpr Color ClosedButtonLight = Color::Hex(0xf2eef8);
inline constexpr Color ClosedButtonDark = Color::Hex(0xada2c4);
inline constexpr Color GoldLight = Color::Hex(0xfff3b8);
inline constexpr Color GoldDark = Color::Hex(0xe8932a);
inline constexpr Color PurchaseShadow = Color(0.55f, 0.1f, 0.3f);
inline constexpr Color PurchaseLight = Color::Hex(0xff86b0);
inline constexpr Color PurchaseOffLight = Color::Hex(0xe9e4f2);

}  // namespace tone

// A shape with the look's shading: its shadow, a radial light from the top
// left, and the gloss.
void Body(Grid& g, const Outline& outline, Color light, Color base, Color dark, double lx, double ly, double reach) {
    // The shadow goes down first so that the shape covers all of it but the offset edge. The
    // outline runs again for the fill, so it has to leave a path behind and not paint by itself.
    g.c.DropShadow(outline, g.shadow(4, 5));
    outline(g.c.cr());
    // The light starts at (lx, ly) and reaches the dark colour at reach. With the donut's reach of
    // 60 the plain base colour lies 2 + 0.55 * 58, about 34 units, from the light.
    g.Radial(lx, ly, 2, reach, {{0, light}, {0.55f, base}, {1, dark}});
    cairo_fill(g.c.cr());
}

// A leaf from (x, y) pointing at `turn` radians, `len` long.
void Leaf(Grid& g, double x, double y, double len, double turn, Color color) {
    // The leaf is built along the x axis from the origin and then moved and turned, so its numbers
    // are fractions of len. As y grows downwards, a negative turn tilts the tip up: -0.4 points up
    // and to the right.
    cairo_t* cr = g.c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.38, len * 0.75, -len * 0.3, len, 0);
    cairo_curve_to(cr, len * 0.75, len * 0.3, len * 0.3, len * 0.38, 0, 0);
    cairo_close_path(cr);
    // The gradient runs across the leaf's width in the turned frame, so the light side turns with
    // the leaf.
    g.Linear(0, -len * 0.3, 0, len * 0.3, {{0, Lighter(color, 0.3f)}, {1, Lighter(color, -0.15f)}});
    cairo_fill(cr);
    cairo_move_to(cr, len * 0.1, 0);
    cairo_line_to(cr, len * 0.8, 0);
    Stroke(cr, Lighter(color, -0.3f).WithAlpha(0.5f), len * 0.05);
    cairo_restore(cr);
}

// A donut seen from above, icing of `icing`, with sprinkles or a drizzle.
void Donut(Grid& g, Color icing, Color icingDark, bool sprinkles, bool drizzle) {
    cairo_t* cr = g.c.cr();
    auto ring = [](cairo_t* ctx) {
        Circle(ctx, 50, 50, 42);
        cairo_new_sub_path(ctx);
        cairo_arc_negative(ctx, 50, 50, 13, 0, -2 * Pi);
    };
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Body(g, ring, tone::DoughLight, tone::Dough, tone::DoughDark, 38, 36, 60);
    cairo_new_sub_path(cr);
    for (int k = 0; k <= 60; ++k) {
        double a = k * 2 * Pi / 60, r = 36 + 3 * std::sin(a * 7) + 1.5 * std::sin(a * 3);
        if (k == 0) cairo_move_to(cr, 50 + r * std::cos(a), 50 + r * std::sin(a));
        else cairo_line_to(cr, 50 + r * std::cos(a), 50 + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 50, 50, 17, 0, -2 * Pi);
    g.Radial(38, 34, 3, 52, {{0, Lighter(icing, 0.45f)}, {0.55f, icing}, {1, icingDark}});
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (sprinkles) {
        const Color colors[] = {Color::White(), tone::SprinkleMint, tone::SprinkleLemon, tone::Lilac, tone::SprinkleBlue};
        for (int k = 0; k < 20; ++k) {
            double a = k * 2 * Pi / 20 + (k % 3) * 0.12, d = 24 + (k * 7 % 10);
            cairo_save(cr);
            cairo_translate(cr, 50 + d * std::cos(a), 50 + d * std::sin(a));
            cairo_rotate(cr, k * 1.3);
            RoundRect(cr, -4, -1.4, 8, 2.8, 1.4);
            cairo_restore(cr);
            Fill(g.c, colors[k % 5]);
        }
    }
    if (drizzle) {
        cairo_save(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        Circle(cr, 50, 50, 36);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 50, 50, 18, 0, -2 * Pi);
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_move_to(cr, 8, 30);
        for (int k = 0; k < 9; ++k) cairo_line_to(cr, 8 + (k + 1) * 10, k % 2 == 0 ? 72 : 26);
        Stroke(cr, tone::ChocolateDrizzle, 4.5);
        cairo_restore(cr);
    }
    Gloss(g.c, 34, 30, 9, 4.5, 0.6);
}

// A macaron seen from the side: two shells and the filling between.
void Macaron(Grid& g, Color shell, Color filling, bool berry) {
    cairo_t* cr = g.c.cr();
    auto whole = [](cairo_t* ctx) { RoundRect(ctx, 10, 22, 80, 60, 28); };
    g.c.DropShadow(whole, g.shadow(4, 5));
    auto shellAt = [&](double top, double h, bool upper) {
        cairo_new_sub_path(cr);
        if (upper) {
            cairo_move_to(cr, 12, top + h);
            cairo_curve_to(cr, 10, top - 2, 90, top - 2, 88, top + h);
        } else {
            cairo_move_to(cr, 12, top);
            cairo_curve_to(cr, 12, top + h + 2, 88, top + h + 2, 88, top);
        }
        cairo_close_path(cr);
        g.Linear(0, top, 0, top + h, {{0, Lighter(shell, upper ? 0.35f : 0.1f)}, {1, Lighter(shell, upper ? -0.05f : -0.2f)}});
        cairo_fill(cr);
        // The ruffled foot: a slightly darker band of little bumps.
        double fy = upper ? top + h - 3 : top + 3;
        for (int k = 0; k < 15; ++k) {
            Circle(cr, 15 + k * 5, fy, 2.6);
        }
        Fill(g.c, Lighter(shell, -0.08f));
    };
    // Filling first, then the shells over its edges.
    RoundRect(cr, 15, 43, 70, 17, 8.5);
    g.Linear(0, 43, 0, 60, {{0, Lighter(filling, 0.3f)}, {1, Lighter(filling, -0.08f)}});
    cairo_fill(cr);
    shellAt(22, 24, true);
    shellAt(58, 22, false);
    Gloss(g.c, 32, 30, 12, 5, 0.7);
    if (berry) {
        // A strawberry sitting on top.
        cairo_save(cr);
        cairo_translate(cr, 27, -6);
        cairo_scale(cr, 0.62, 0.62);
        platform::icons::Strawberry(g);
        cairo_restore(cr);
    }
}

// A lollipop stick from (x, y) down to the bottom right.
void Stick(Grid& g, double x, double y) {
    cairo_t* cr = g.c.cr();
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 22, y + 26);
    Stroke(cr, tone::StickShade, 8);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 22, y + 26);
    Stroke(cr, Color::White(), 5);
}

namespace candies {

void CaramelCaneForest(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto cane = [](cairo_t* ctx) {
        cairo_new_path(ctx);
        cairo_move_to(ctx, 38, 88);
        cairo_line_to(ctx, 38, 38);
        cairo_arc(ctx, 55, 38, 17, Pi, 2 * Pi);
        cairo_line_to(ctx, 72, 50);
    };
    c.DropShadow([&](cairo_t* ctx) {
        cane(ctx);
        cairo_set_line_width(ctx, 22);
        cairo_set_line_cap(ctx, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(ctx);
    }, g.shadow(4, 5));
    cane(cr);
    Stroke(cr, tone::CaneRim, 22);
    cane(cr);
    Stroke(cr, tone::Caramel, 18);
    cane(cr);
    const double dash[] = {5, 8};
    cairo_set_dash(cr, dash, 2, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    c.SetColor(tone::CaneStripe);
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // The light along its left.
    cairo_move_to(cr, 33, 84);
    cairo_line_to(cr, 33, 38);
    cairo_arc(cr, 55, 38, 22, Pi, 1.35 * Pi);
    Stroke(cr, palette::White.WithAlpha(0.55f), 3.5);
    Leaf(g, 62, 62, 24, -0.4, tone::LeafGreen);
    Leaf(g, 62, 64, 20, 0.5, tone::LeafDeep);
    Circle(cr, 62, 63, 4.5);
    Fill(c, tone::CherryRed);
}

void CaramelKingdom(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    Body(g, [](cairo_t* ctx) { RoundRect(ctx, 16, 36, 68, 54, 14); }, tone::ToffeeLight, tone::Toffee,
         tone::ToffeeDark, 32, 44, 70);
    RoundRect(cr, 22, 42, 56, 42, 10);
    Stroke(cr, palette::White.WithAlpha(0.35f), 2.5);
    Gloss(c, 32, 46, 10, 5, 0.7);
    // A golden crown on top.
    auto crown = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, 28, 40);
        cairo_line_to(ctx, 26, 16);
        cairo_line_to(ctx, 38, 28);
        cairo_line_to(ctx, 50, 10);
        cairo_line_to(ctx, 62, 28);
        cairo_line_to(ctx, 74, 16);
        cairo_line_to(ctx, 72, 40);
        cairo_close_path(ctx);
    };
    c.DropShadow(crown, g.shadow(2, 3));
    crown(cr);
    g.Linear(0, 10, 0, 40, {{0, tone::CrownLight}, {1, tone::Crown}});
    cairo_fill_preserve(cr);
    Stroke(cr, tone::CrownRim, 2);
    for (double x : {26.0, 50.0, 74.0}) {
        Circle(cr, x, x == 50 ? 10 : 16, 3.5);
        Fill(c, tone::JewelPink);
    }
    Circle(cr, 50, 32, 3.5);
    Fill(c, tone::SprinkleBlue);
}

void CherryPeak(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    cairo_move_to(cr, 34, 56);
    cairo_curve_to(cr, 38, 36, 48, 22, 58, 14);
    cairo_move_to(cr, 66, 62);
    cairo_curve_to(cr, 64, 42, 60, 26, 58, 14);
    Stroke(cr, tone::CherryStem, 4);
    Leaf(g, 58, 14, 26, -0.2, tone::LeafGreen);
    for (auto [x, y] : {std::pair{32.0, 68.0}, std::pair{66.0, 72.0}}) {
        Body(g, [x = x, y = y](cairo_t* ctx) { Circle(ctx, x, y, 20); }, tone::CherryLight, tone::Cherry,
             tone::CherryDark, x - 7, y - 8, 26);
        Gloss(c, x - 8, y - 8, 6, 3.5, 0.8);
    }
}

void ChocolateShores(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.22);
    cairo_translate(cr, -50, -50);
    Body(g, [](cairo_t* ctx) { RoundRect(ctx, 22, 10, 56, 80, 8); }, tone::ChocolateLight, tone::Chocolate,
         tone::ChocolateDark, 36, 20, 80);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            double x = 27 + col * 24, y = 15 + row * 22;
            RoundRect(cr, x, y, 21, 19, 4);
            g.Linear(x, y, x + 21, y + 19, {{0, tone::SquareLight}, {1, tone::SquareDark}});
            cairo_fill(cr);
            RoundRect(cr, x + 2, y + 2, 17, 6, 3);
            Fill(c, palette::White.WithAlpha(0.14f));
        }
    // The wrapper over the lower half, torn in a zigzag.
    cairo_move_to(cr, 20, 58);
    for (int k = 0; k <= 8; ++k) cairo_line_to(cr, 20 + k * 7.5, k % 2 == 0 ? 58 : 52);
    cairo_line_to(cr, 80, 86);
    cairo_arc(cr, 72, 86, 8, 0, Pi / 2);
    cairo_line_to(cr, 28, 94);
    cairo_arc(cr, 28, 86, 8, Pi / 2, Pi);
    cairo_close_path(cr);
    g.Linear(20, 0, 80, 0, {{0, tone::WrapperLight}, {0.5f, tone::CandyPink}, {1, tone::PinkDeep}});
    cairo_fill(cr);
    cairo_rectangle(cr, 20, 66, 60, 12);
    Fill(c, tone::WrapperBand.WithAlpha(0.85f));
    cairo_move_to(cr, 24, 60);
    cairo_line_to(cr, 24, 90);
    Stroke(cr, palette::White.WithAlpha(0.45f), 3);
    cairo_restore(cr);
}

void CreamCave(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    // A meringue kiss: three swirled tiers and a curled tip.
    auto tiers = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, 12, 84);
        cairo_curve_to(ctx, 6, 66, 26, 58, 30, 58);
        cairo_curve_to(ctx, 24, 44, 38, 36, 42, 36);
        cairo_curve_to(ctx, 40, 22, 54, 10, 58, 8);
        cairo_curve_to(ctx, 56, 20, 66, 28, 60, 36);
        cairo_curve_to(ctx, 72, 38, 78, 50, 70, 58);
        cairo_curve_to(ctx, 86, 60, 96, 74, 88, 84);
        cairo_curve_to(ctx, 70, 92, 30, 92, 12, 84);
        cairo_close_path(ctx);
    };
    Body(g, tiers, Color::White(), tone::Meringue, tone::MeringueShade, 36, 30, 80);
    cairo_move_to(cr, 18, 76);
    cairo_curve_to(cr, 40, 70, 66, 70, 84, 76);
    cairo_move_to(cr, 32, 58);
    cairo_curve_to(cr, 46, 54, 60, 54, 70, 58);
    cairo_move_to(cr, 44, 38);
    cairo_curve_to(cr, 50, 35, 56, 35, 60, 37);
    Stroke(cr, tone::Frosting.WithAlpha(0.65f), 4);
    Gloss(c, 34, 66, 8, 4, 0.8);
    Gloss(c, 46, 44, 6, 3, 0.8);
}

void GrassIsland(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto leaf = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, 16, 84);
        cairo_curve_to(ctx, 10, 46, 40, 12, 86, 12);
        cairo_curve_to(ctx, 88, 58, 58, 90, 16, 84);
        cairo_close_path(ctx);
    };
    Body(g, leaf, tone::GrassLight, tone::Grass, tone::GrassDark, 44, 34, 70);
    cairo_move_to(cr, 18, 82);
    cairo_curve_to(cr, 40, 60, 60, 38, 80, 18);
    Stroke(cr, tone::GrassVein.WithAlpha(0.55f), 4);
    for (int k = 0; k < 3; ++k) {
        double t = 0.3 + k * 0.2, x = 18 + 62 * t, y = 82 - 64 * t;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 14, y + 8);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 6, y - 12);
    }
    Stroke(cr, tone::GrassVein.WithAlpha(0.4f), 2.5);
    c.SetColor(palette::White.WithAlpha(0.8f));
    const double sugar[][2] = {{30, 60}, {44, 42}, {58, 30}, {66, 52}, {48, 68}, {36, 48}, {70, 36}, {56, 60}, {28, 72}};
    for (const auto& p : sugar) cairo_rectangle(cr, p[0] - 1.5, p[1] - 1.5, 3, 3);
    cairo_fill(cr);
    Gloss(c, 40, 34, 11, 5, 0.7);
}

void HoneyWaterfall(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto hex = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        for (int k = 0; k < 6; ++k) cairo_line_to(ctx, 50 + 38 * std::cos(k * Pi / 3 + Pi / 6), 44 + 38 * std::sin(k * Pi / 3 + Pi / 6));
        cairo_close_path(ctx);
    };
    Body(g, hex, tone::HoneyLight, tone::Honey, tone::HoneyDark, 38, 30, 60);
    // The comb.
    for (int row = -1; row <= 1; ++row)
        for (int col = -1; col <= 1; ++col) {
            double x = 50 + col * 16 + (row % 2 != 0 ? 8 : 0), y = 44 + row * 14;
            cairo_new_sub_path(cr);
            for (int k = 0; k < 6; ++k) cairo_line_to(cr, x + 7 * std::cos(k * Pi / 3 + Pi / 6), y + 7 * std::sin(k * Pi / 3 + Pi / 6));
            cairo_close_path(cr);
        }
    Stroke(cr, tone::HoneyRim.WithAlpha(0.7f), 2);
    // A drip running off the bottom.
    cairo_move_to(cr, 42, 74);
    cairo_curve_to(cr, 42, 84, 40, 88, 44, 92);
    cairo_curve_to(cr, 48, 96, 54, 92, 52, 86);
    cairo_curve_to(cr, 51, 80, 56, 76, 58, 74);
    cairo_close_path(cr);
    g.Linear(0, 74, 0, 96, {{0, tone::Honey}, {1, tone::HoneyDrip}});
    cairo_fill(cr);
    Gloss(c, 36, 28, 10, 5, 0.75);
    Gloss(c, 46, 88, 2, 1.2, 0.8);
}

void LicoriceValley(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    // Liquorice allsorts: a layered square and a pink roll with a liquorice core.
    cairo_save(cr);
    cairo_translate(cr, 42, 44);
    cairo_rotate(cr, -0.18);
    auto square = [](cairo_t* ctx) { RoundRect(ctx, -32, -32, 64, 64, 7); };
    c.DropShadow(square, g.shadow(4, 5));
    const struct { double y0, y1; Color color; } bands[] = {
        {-32, -16, tone::Licorice}, {-16, -6, tone::LicoriceCream}, {-6, 8, tone::Licorice},
        {8, 18, tone::Frosting}, {18, 32, tone::Licorice}};
    cairo_save(cr);
    square(cr);
    cairo_clip(cr);
    for (const auto& b : bands) {
        cairo_rectangle(cr, -34, b.y0, 68, b.y1 - b.y0);
        Fill(c, b.color);
    }
    square(cr);
    g.Linear(-32, -32, 32, 32, {{0, palette::White.WithAlpha(0.22f)}, {0.5f, palette::White.WithAlpha(0)}, {1, palette::Black.WithAlpha(0.2f)}});
    cairo_fill(cr);
    cairo_restore(cr);
    Gloss(c, -18, -24, 10, 3.5, 0.55);
    cairo_restore(cr);
    // The roll, its round end towards us.
    auto roll = [](cairo_t* ctx) { Circle(ctx, 70, 70, 22); };
    Body(g, roll, tone::RollLight, tone::CandyPink, tone::RollDark, 64, 62, 30);
    c.SetColor(palette::White.WithAlpha(0.6f));
    for (int k = 0; k < 14; ++k) {
        double a = k * 2 * Pi / 14, d = 14 + (k % 3) * 2;
        cairo_rectangle(cr, 70 + d * std::cos(a) - 1, 70 + d * std::sin(a) - 1, 2, 2);
    }
    cairo_fill(cr);
    Body(g, [](cairo_t* ctx) { Circle(ctx, 70, 70, 9); }, tone::LicoriceLight, tone::Licorice, tone::LicoriceDark, 67, 66, 12);
    Gloss(c, 62, 60, 6, 3, 0.7);
}

void MarshmallowHighlands(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto puff = [&](double x, double y, double w, double h, Color top, Color side) {
        auto outline = [=](cairo_t* ctx) { RoundRect(ctx, x, y, w, h, w * 0.3); };
        c.DropShadow(outline, g.shadow(3, 4));
        outline(cr);
        g.Linear(x, 0, x + w, 0, {{0, Lighter(side, 0.3f)}, {0.4f, side}, {1, Lighter(side, -0.12f)}});
        cairo_fill(cr);
        Ellipse(cr, x + w / 2, y + w * 0.22, w / 2 - 1.5, w * 0.18);
        g.Radial(x + w * 0.4, y + w * 0.18, 1, w * 0.5, {{0, Color::White()}, {1, top}});
        cairo_fill(cr);
    };
    puff(44, 16, 40, 52, tone::PuffPinkLight, tone::PuffPink);
    puff(14, 36, 44, 54, palette::White, tone::PuffWhite);
    Gloss(c, 24, 60, 3.5, 10, 0.55);
}

void MilkyWay(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    Stick(g, 62, 62);
    auto disc = [](cairo_t* ctx) { Circle(ctx, 44, 44, 36); };
    Body(g, disc, tone::PlanetLight, tone::Planet, tone::PlanetDark, 34, 30, 50);
    cairo_save(cr);
    disc(cr);
    cairo_clip(cr);
    for (int arm = 0; arm < 3; ++arm) {
        cairo_new_path(cr);
        for (int i = 0; i <= 80; ++i) {
            double t = i / 80.0, a = t * 3 * Pi + arm * 2 * Pi / 3, r = t * 38;
            if (i == 0) cairo_move_to(cr, 44, 44);
            else cairo_line_to(cr, 44 + r * std::cos(a), 44 + r * std::sin(a));
        }
        Stroke(cr, palette::White.WithAlpha(0.75f - arm * 0.12f), 6 - arm);
    }
    cairo_restore(cr);
    for (auto [x, y, r] : {std::tuple{30.0, 56.0, 5.0}, std::tuple{60.0, 30.0, 4.0}, std::tuple{56.0, 58.0, 3.0}}) {
        StarPath(cr, x, y, r, r * 0.45);
        Fill(c, tone::StarYellow);
    }
    Gloss(c, 30, 24, 10, 5, 0.7);
}

void MintGardens(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto disc = [](cairo_t* ctx) { Circle(ctx, 50, 54, 38); };
    c.DropShadow(disc, g.shadow(4, 5));
    disc(cr);
    Fill(c, tone::MintWhite);
    cairo_save(cr);
    disc(cr);
    cairo_clip(cr);
    for (int k = 0; k < 8; ++k) {
        double a = k * Pi / 4;
        cairo_move_to(cr, 50, 54);
        cairo_arc(cr, 50, 54, 40, a, a + Pi / 8);
        cairo_close_path(cr);
    }
    Fill(c, tone::MintLeaf);
    cairo_restore(cr);
    disc(cr);
    g.Radial(38, 40, 6, 46, {{0, palette::White.WithAlpha(0.3f)}, {0.7f, palette::Black.WithAlpha(0)}, {1, tone::MintShade.WithAlpha(0.25f)}});
    cairo_fill(cr);
    Circle(cr, 50, 54, 10);
    Fill(c, tone::MintWhite);
    Leaf(g, 54, 18, 26, -0.5, tone::LeafGreen);
    Leaf(g, 52, 18, 22, -2.5, tone::LeafDeep);
    Gloss(c, 34, 36, 10, 5, 0.75);
}

void SugarMountains(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    // Three sugar cubes in a little mountain.
    auto cube = [&](double x, double y, double s) {
        auto outline = [=](cairo_t* ctx) {
            cairo_new_sub_path(ctx);
            cairo_move_to(ctx, x, y - s * 0.5);
            cairo_line_to(ctx, x + s, y);
            cairo_line_to(ctx, x + s, y + s);
            cairo_line_to(ctx, x, y + s * 1.5);
            cairo_line_to(ctx, x - s, y + s);
            cairo_line_to(ctx, x - s, y);
            cairo_close_path(ctx);
        };
        c.DropShadow(outline, g.shadow(3, 4, 0.25f));
        // Top, left and right faces.
        cairo_move_to(cr, x, y - s * 0.5);
        cairo_line_to(cr, x + s, y);
        cairo_line_to(cr, x, y + s * 0.5);
        cairo_line_to(cr, x - s, y);
        cairo_close_path(cr);
        Fill(c, Color::White());
        cairo_move_to(cr, x - s, y);
        cairo_line_to(cr, x, y + s * 0.5);
        cairo_line_to(cr, x, y + s * 1.5);
        cairo_line_to(cr, x - s, y + s);
        cairo_close_path(cr);
        Fill(c, tone::Snow);
        cairo_move_to(cr, x + s, y);
        cairo_line_to(cr, x, y + s * 0.5);
        cairo_line_to(cr, x, y + s * 1.5);
        cairo_line_to(cr, x + s, y + s);
        cairo_close_path(cr);
        Fill(c, tone::SnowShade);
        c.SetColor(tone::SnowLine.WithAlpha(0.7f));
        for (int k = 0; k < 6; ++k) {
            cairo_rectangle(cr, x + s * (0.2 + 0.13 * k) - 0.8, y + s * (0.55 + 0.09 * (k % 3)) + k, 1.6, 1.6);
            cairo_rectangle(cr, x - s * (0.25 + 0.12 * k) - 0.8, y + s * (0.5 + 0.1 * (k % 2)) + k * 0.8, 1.6, 1.6);
        }
        cairo_fill(cr);
    };
    cube(30, 56, 19);
    cube(70, 56, 19);
    cube(50, 28, 19);
    Sparkle(cr, 76, 22, 8);
    Fill(c, tone::StarYellow);
    Sparkle(cr, 20, 40, 5);
    Fill(c, tone::Frosting);
}

void CoconutBeach(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto shell = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, 10, 48);
        cairo_curve_to(ctx, 10, 96, 90, 96, 90, 48);
        cairo_close_path(ctx);
    };
    Body(g, shell, tone::CoconutLight, tone::Coconut, tone::CoconutDark, 40, 56, 60);
    // Hairy shell lines.
    cairo_save(cr);
    shell(cr);
    cairo_clip(cr);
    for (int k = 0; k < 9; ++k) {
        double x = 18 + k * 8;
        cairo_move_to(cr, x, 58 + (k % 2) * 4);
        cairo_line_to(cr, x + 4, 70 + (k % 3) * 3);
    }
    Stroke(cr, tone::CoconutHair.WithAlpha(0.45f), 2);
    cairo_restore(cr);
    Ellipse(cr, 50, 48, 40, 14);
    Fill(c, Color::White());
    Ellipse(cr, 50, 49, 32, 9);
    g.Radial(46, 47, 2, 32, {{0, tone::CoconutFlesh}, {1, tone::CoconutFleshShade}});
    cairo_fill(cr);
    // A little paper parasol.
    cairo_move_to(cr, 62, 46);
    cairo_line_to(cr, 72, 14);
    Stroke(cr, tone::CoconutRim, 2.5);
    cairo_move_to(cr, 52, 22);
    cairo_curve_to(cr, 58, 4, 86, 6, 92, 22);
    cairo_curve_to(cr, 84, 18, 80, 20, 76, 24);
    cairo_curve_to(cr, 70, 18, 62, 18, 52, 22);
    cairo_close_path(cr);
    g.Linear(52, 0, 92, 0, {{0, tone::Frosting}, {1, tone::StrawRaspberry}});
    cairo_fill(cr);
    Gloss(c, 26, 66, 7, 3.5, 0.35);
}

void CupcakeCity(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto cup = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, 18, 54);
        cairo_line_to(ctx, 82, 54);
        cairo_line_to(ctx, 72, 92);
        cairo_line_to(ctx, 28, 92);
        cairo_close_path(ctx);
    };
    Body(g, cup, tone::CupLight, tone::Lilac, tone::CupDark, 40, 60, 50);
    for (int k = 1; k < 7; ++k) {
        double t = k / 7.0;
        cairo_move_to(cr, 18 + 64 * t, 56);
        cairo_line_to(cr, 28 + 44 * t, 90);
    }
    Stroke(cr, palette::White.WithAlpha(0.5f), 2.5);
    auto frosting = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, 12, 58);
        cairo_curve_to(ctx, 4, 44, 18, 34, 28, 38);
        cairo_curve_to(ctx, 26, 22, 44, 16, 52, 24);
        cairo_curve_to(ctx, 60, 14, 78, 20, 74, 36);
        cairo_curve_to(ctx, 88, 34, 96, 48, 88, 58);
        cairo_close_path(ctx);
    };
    Body(g, frosting, tone::IcingLight, tone::Icing, tone::PinkDeep, 36, 28, 60);
    cairo_move_to(cr, 20, 50);
    cairo_curve_to(cr, 40, 44, 60, 44, 80, 50);
    Stroke(cr, palette::White.WithAlpha(0.45f), 3);
    Body(g, [](cairo_t* ctx) { Circle(ctx, 52, 18, 8); }, tone::CherryLight, tone::Cherry, tone::CherryDark, 49, 15, 11);
    cairo_move_to(cr, 53, 11);
    cairo_curve_to(cr, 55, 6, 58, 4, 62, 3);
    Stroke(cr, tone::CherryStem, 2);
    Gloss(c, 32, 34, 8, 4, 0.75);
}

void MentholVillage(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    // An icy drop in a clear twist wrapper.
    for (double side : {-1.0, 1.0}) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 50 + side * 26, 50);
        cairo_line_to(cr, 50 + side * 46, 32);
        cairo_curve_to(cr, 50 + side * 50, 44, 50 + side * 50, 56, 50 + side * 46, 68);
        cairo_close_path(cr);
        g.Linear(0, 32, 0, 68, {{0, tone::FrostLight.WithAlpha(0.85f)}, {1, tone::Frost.WithAlpha(0.75f)}});
        cairo_fill(cr);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, 50 + side * 28, 50);
            cairo_line_to(cr, 50 + side * 46, 50 + k * 12);
        }
        Stroke(cr, palette::White.WithAlpha(0.8f), 1.5);
    }
    Body(g, [](cairo_t* ctx) { Ellipse(ctx, 50, 50, 28, 24); }, tone::MentholLight, tone::Menthol, tone::MentholDark, 42, 40, 36);
    // A snowflake.
    for (int k = 0; k < 3; ++k) {
        double a = k * Pi / 3;
        cairo_move_to(cr, 50 - 12 * std::cos(a), 51 - 12 * std::sin(a));
        cairo_line_to(cr, 50 + 12 * std::cos(a), 51 + 12 * std::sin(a));
    }
    Stroke(cr, Color::White(), 3);
    for (int k = 0; k < 6; ++k) {
        double a = k * Pi / 3, x = 50 + 8 * std::cos(a), y = 51 + 8 * std::sin(a);
        cairo_move_to(cr, x + 3.5 * std::cos(a + 2.3), y + 3.5 * std::sin(a + 2.3));
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + 3.5 * std::cos(a - 2.3), y + 3.5 * std::sin(a - 2.3));
    }
    Stroke(cr, Color::White(), 2);
    Gloss(c, 40, 36, 9, 4.5, 0.8);
}

void VanillaLowlands(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto cone = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, 26, 46);
        cairo_line_to(ctx, 74, 46);
        cairo_line_to(ctx, 52, 94);
        cairo_curve_to(ctx, 51, 96, 49, 96, 48, 94);
        cairo_close_path(ctx);
    };
    Body(g, cone, tone::ConeLight, tone::Cone, tone::ConeDark, 40, 50, 50);
    cairo_save(cr);
    cone(cr);
    cairo_clip(cr);
    for (int k = -4; k <= 4; ++k) {
        cairo_move_to(cr, 50 + k * 9 - 30, 20);
        cairo_line_to(cr, 50 + k * 9 + 30, 100);
        cairo_move_to(cr, 50 + k * 9 + 30, 20);
        cairo_line_to(cr, 50 + k * 9 - 30, 100);
    }
    Stroke(cr, tone::ConeDark.WithAlpha(0.55f), 2);
    cairo_restore(cr);
    auto scoop = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, 20, 50);
        cairo_curve_to(ctx, 12, 20, 40, 6, 50, 8);
        cairo_curve_to(ctx, 62, 6, 88, 20, 80, 50);
        cairo_curve_to(ctx, 74, 56, 72, 48, 66, 52);
        cairo_curve_to(ctx, 62, 62, 56, 60, 54, 52);
        cairo_curve_to(ctx, 46, 58, 40, 50, 34, 54);
        cairo_curve_to(ctx, 28, 58, 24, 52, 20, 50);
        cairo_close_path(ctx);
    };
    Body(g, scoop, Color::White(), tone::Vanilla, tone::VanillaShade, 38, 22, 56);
    c.SetColor(tone::ChocolateChip.WithAlpha(0.8f));
    for (auto [x, y] : {std::pair{40.0, 30.0}, std::pair{58.0, 24.0}, std::pair{62.0, 40.0}, std::pair{44.0, 42.0}}) {
        Ellipse(cr, x, y, 1.2, 2.6);
        cairo_fill(cr);
    }
    Gloss(c, 36, 20, 10, 5, 0.8);
}

void PurpleMacaroon(Grid& g) {
    Macaron(g, tone::MacaronPurple, tone::MacaronPurpleFilling, false);
}

void StrawberryMacaroon(Grid& g) {
    Macaron(g, tone::Frosting, tone::MacaronPinkFilling, true);
}

void GreenDottedCandie(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    Body(g, [](cairo_t* ctx) { Circle(ctx, 50, 50, 38); }, tone::GreenCandyLight, tone::GreenCandy, tone::GrassDark, 38, 36, 56);
    c.SetColor(palette::White.WithAlpha(0.92f));
    const double dots[][3] = {{50, 50, 6}, {30, 40, 5}, {68, 34, 5}, {36, 68, 5}, {66, 66, 5.5}, {50, 24, 4}, {22, 56, 3.5},
                              {78, 52, 4}, {50, 78, 4}};
    for (const auto& d : dots) {
        Circle(cr, d[0], d[1], d[2]);
        cairo_fill(cr);
    }
    Gloss(c, 36, 30, 12, 6, 0.7);
}

void MandMs(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    const struct { double x, y, turn; Color light, base, dark; } lentils[] = {
        {34, 38, -0.3, tone::HoneyLight, tone::ButtonYellow, tone::ButtonYellowDark},
        {66, 42, 0.4, tone::ButtonBlueLight, tone::ButtonBlue, tone::ButtonBlueDark},
        {48, 66, 0.1, tone::ButtonRedLight, tone::CherryRed, tone::ButtonRedDark}};
    for (const auto& l : lentils) {
        cairo_save(cr);
        cairo_translate(cr, l.x, l.y);
        cairo_rotate(cr, l.turn);
        Body(g, [](cairo_t* ctx) { Ellipse(ctx, 0, 0, 24, 19); }, l.light, l.base, l.dark, -8, -8, 30);
        Ellipse(cr, 0, 1.5, 20, 15);
        Stroke(cr, palette::White.WithAlpha(0.25f), 2);
        Gloss(c, -8, -8, 7, 3.5, 0.8);
        cairo_restore(cr);
    }
}

void MilkChocolate(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    // A praline in its paper cup.
    auto cup = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, 12, 56);
        for (int k = 0; k <= 16; ++k) cairo_line_to(ctx, 12 + k * 4.75, k % 2 == 0 ? 56 : 52);
        cairo_line_to(ctx, 80, 88);
        cairo_line_to(ctx, 20, 88);
        cairo_close_path(ctx);
    };
    Body(g, cup, tone::CupPinkLight, tone::CupPink, tone::CupPinkDark, 40, 60, 50);
    for (int k = 1; k < 8; ++k) {
        cairo_move_to(cr, 12 + k * 9.5, 58);
        cairo_line_to(cr, 20 + k * 7.5, 86);
    }
    Stroke(cr, palette::White.WithAlpha(0.35f), 2);
    Body(g, [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, 16, 60);
        cairo_curve_to(ctx, 12, 20, 88, 20, 84, 60);
        cairo_curve_to(ctx, 70, 66, 30, 66, 16, 60);
        cairo_close_path(ctx);
    }, tone::TruffleLight, tone::Truffle, tone::TruffleDark, 38, 30, 56);
    cairo_move_to(cr, 28, 40);
    for (int k = 0; k < 6; ++k) cairo_line_to(cr, 28 + (k + 1) * 8, k % 2 == 0 ? 34 : 42);
    Stroke(cr, tone::CreamDrizzle.WithAlpha(0.9f), 3.5);
    Gloss(c, 34, 32, 9, 4.5, 0.55);
}

void MilkDonut(Grid& g) {
    Donut(g, tone::MilkIcing, tone::MilkIcingShade, false, true);
}

void StrawberryDonut(Grid& g) {
    Donut(g, tone::Icing, tone::PinkDeep, true, false);
}

void PinkStripedCandie(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto pillow = [](cairo_t* ctx) { RoundRect(ctx, 14, 20, 72, 60, 26); };
    Body(g, pillow, Color::White(), tone::Pillow, tone::PillowShade, 36, 30, 60);
    cairo_save(cr);
    pillow(cr);
    cairo_clip(cr);
    for (int k = -3; k <= 3; ++k) {
        cairo_move_to(cr, 50 + k * 18 - 30, 100);
        cairo_line_to(cr, 50 + k * 18 + 30, 0);
    }
    Stroke(cr, tone::PillowStripe, 8);
    pillow(cr);
    g.Radial(36, 30, 10, 60, {{0, palette::White.WithAlpha(0.2f)}, {0.75f, palette::Black.WithAlpha(0)}, {1, tone::PillowRim.WithAlpha(0.25f)}});
    cairo_fill(cr);
    cairo_restore(cr);
    Gloss(c, 32, 30, 12, 6, 0.8);
}

void SpiralPinkBlue(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    Stick(g, 62, 62);
    auto disc = [](cairo_t* ctx) { Circle(ctx, 44, 44, 36); };
    c.DropShadow(disc, g.shadow(4, 5));
    disc(cr);
    Fill(c, tone::LollipopWhite);
    cairo_save(cr);
    disc(cr);
    cairo_clip(cr);
    for (int k = 0; k < 2; ++k) {
        cairo_new_path(cr);
        for (int i = 0; i <= 120; ++i) {
            double t = i / 120.0, a = t * 5 * Pi + k * Pi, r = t * 40;
            if (i == 0) cairo_move_to(cr, 44, 44);
            else cairo_line_to(cr, 44 + r * std::cos(a), 44 + r * std::sin(a));
        }
        Stroke(cr, k == 0 ? tone::CandyPink : tone::LollipopBlue, 7.5);
    }
    cairo_restore(cr);
    disc(cr);
    g.Radial(32, 30, 8, 44, {{0, palette::White.WithAlpha(0.2f)}, {0.7f, palette::Black.WithAlpha(0)}, {1, tone::LollipopRim.WithAlpha(0.22f)}});
    cairo_fill(cr);
    Gloss(c, 30, 26, 10, 5, 0.8);
}

void RedBear(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto bear = [](cairo_t* ctx) {
        Circle(ctx, 32, 22, 8);   // ears
        Circle(ctx, 68, 22, 8);
        Circle(ctx, 50, 32, 20);  // head
        Ellipse(ctx, 50, 64, 24, 26);  // body
        Circle(ctx, 24, 54, 9);   // arms
        Circle(ctx, 76, 54, 9);
        Circle(ctx, 34, 86, 10);  // feet
        Circle(ctx, 66, 86, 10);
    };
    c.DropShadow(bear, g.shadow(4, 5));
    bear(cr);
    g.Radial(40, 30, 3, 70, {{0, tone::GummyLight}, {0.5f, tone::GummyRed}, {1, tone::GummyDark}});
    cairo_fill(cr);
    // Jelly: a lighter belly and a soft inner glow.
    Ellipse(cr, 50, 66, 14, 16);
    g.Radial(48, 62, 2, 18, {{0, tone::CherryLight.WithAlpha(0.7f)}, {1, tone::CherryLight.WithAlpha(0)}});
    cairo_fill(cr);
    Ellipse(cr, 50, 38, 7, 5);
    Fill(c, tone::GummyLine.WithAlpha(0.5f));
    Gloss(c, 42, 24, 7, 4, 0.8);
    Gloss(c, 38, 52, 5, 9, 0.45);
}

void StarCandie(Grid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    cairo_save(cr);
    cairo_translate(cr, 50, 52);
    cairo_rotate(cr, 0.18);
    auto star = [](cairo_t* ctx) { SoftStarPath(ctx, 0, 0, 44, 21); };
    Body(g, star, tone::StarLight, palette::Gold, tone::StarDark, -10, -14, 50);
    SoftStarPath(cr, 0, 0, 32, 15);
    Stroke(cr, palette::White.WithAlpha(0.45f), 2.5);
    Gloss(c, -10, -14, 9, 4.5, 0.8);
    cairo_restore(cr);
    Sparkle(cr, 84, 16, 8);
    Fill(c, Color::White());
    Sparkle(cr, 14, 80, 5);
    Fill(c, tone::StarYellow);
}

using Painter = void (*)(Grid& g);

// In CandyIcon's order.
constexpr Painter Painters[] = {
    CaramelCaneForest,
    CaramelKingdom,
    CherryPeak,
    ChocolateShores,
    CreamCave,
    GrassIsland,
    HoneyWaterfall,
    LicoriceValley,
    MarshmallowHighlands,
    MilkyWay,
    MintGardens,
    SugarMountains,
    CoconutBeach,
    CupcakeCity,
    MentholVillage,
    VanillaLowlands,
    PurpleMacaroon,
    GreenDottedCandie,
    MandMs,
    MilkChocolate,
    MilkDonut,
    PinkStripedCandie,
    SpiralPinkBlue,
    RedBear,
    StarCandie,
    StrawberryDonut,
    StrawberryMacaroon,
};
static_assert(std::size(Painters) == CandyIconCount);

}  // namespace candies

void PaintCandy(CairoCanvas& c, CandyIcon icon, engine::Rect box) {
    Grid g(c, box);
    cairo_t* cr = c.cr();
    // A little room all round, so no shadow or tip touches the picture's edge.
    cairo_translate(cr, 50, 50);
    cairo_scale(cr, 0.92, 0.92);
    cairo_translate(cr, -50, -50);
    candies::Painters[static_cast<int>(icon)](g);
}

// The state badges, in a round cream seat.
// `inked`: the closed badge ringed in ink, for the high-contrast look.
void PaintStatus(CairoCanvas& c, PackStatus status, engine::Rect box, bool inked = false) {
    switch (status) {
        case PackStatus::Completed: platform::icons::TickBadge(c, box, tone::DoneMint); break;
        case PackStatus::Running: {
            Grid g(c, box);
            cairo_t* cr = c.cr();
            c.DropShadow([](cairo_t* ctx) { Circle(ctx, 50, 50, 40); }, g.shadow(4, 6));
            Circle(cr, 50, 48, 40);
            g.Radial(40, 34, 4, 46, {{0, tone::RunningLight}, {0.65f, palette::Raspberry}, {1, tone::RunningDark}});
            cairo_fill(cr);
            Circle(cr, 50, 48, 37);
            Stroke(cr, palette::White.WithAlpha(0.45f), 2.5);
            cairo_move_to(cr, 41, 31);
            cairo_line_to(cr, 68, 48);
            cairo_line_to(cr, 41, 65);
            cairo_close_path(cr);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            c.SetColor(Color::White());
            cairo_fill_preserve(cr);
            Stroke(cr, Color::White(), 6);
            Gloss(c, 36, 28, 9, 5, 0.55);
            break;
        }
        case PackStatus::Closed: {
            Grid g(c, box);
            cairo_t* cr = c.cr();
            c.DropShadow([](cairo_t* ctx) { Circle(ctx, 50, 50, 40); }, g.shadow(4, 6));
            if (inked) {
                Circle(cr, 50, 48, 45);
                c.SetColor(palette::Ink);
                cairo_fill(cr);
            }
            Circle(cr, 50, 48, 40);
            g.Radial(40, 34, 4, 46, {{0, tone::ClosedLight}, {0.65f, palette::Locked}, {1, tone::ClosedDark}});
            cairo_fill(cr);
            cairo_restore(cr);
            platform::icons::Padlock(c, {box.x + box.width * 0.22f, box.y + box.height * 0.18f, box.width * 0.56f, box.height * 0.56f}, inked);
            cairo_save(cr);
            break;
        }
    }
}

// The colours of a level button in one state: top and bottom of the face's gradient, the rim of
// the raised base, and the glow, which is read for the Current state alone.
struct LevelLook {
    Color top, bottom, rim, glow;
};

LevelLook LevelLookOf(LevelButtonStatusState state) {
    switch (state) {
        case LevelButtonStatusState::Completed:
            return {tone::DoneButtonLight, tone::DoneButton, tone::DoneButtonDark, tone::DoneMint.WithAlpha(0)};
        case LevelButtonStatusState::Current:
            return {tone::CurrentButtonLight, palette::Raspberry, tone::CurrentButtonDark, tone::Frosting.WithAlpha(0.55f)};
        case LevelButtonStatusState::Closed: break;
    }
    return {tone::ClosedButtonLight, palette::Locked, tone::ClosedButtonDark, palette::Black.WithAlpha(0)};
}

void PaintLevelButton(CairoCanvas& c, LevelButtonStatusState state, int size) {
    cairo_t* cr = c.cr();
    const LevelLook look = LevelLookOf(state);
    const double s = size / 100.0;
    const engine::Rect box{static_cast<float>(12 * s), static_cast<float>(10 * s), static_cast<float>(76 * s), static_cast<float>(76 * s)};
    const float r = static_cast<float>(22 * s);
    if (state == LevelButtonStatusState::Current) {
        // The next level to play glows.
        platform::RoundedRectanglePath(cr, {box.x - 8 * static_cast<float>(s), box.y - 8 * static_cast<float>(s), box.width + 16 * static_cast<float>(s),
                                            box.height + 16 * static_cast<float>(s)}, r + 8 * static_cast<float>(s));
        c.SetColor(look.glow.WithAlpha(0.28f));
        cairo_fill(cr);
    }
    c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, box, r); },
                 platform::Shadow{{0, static_cast<float>(5 * s)}, static_cast<float>(6 * s),
                                  state == LevelButtonStatusState::Closed ? palette::Shadow.WithAlpha(0.15f) : palette::Shadow});
    // The raised base, then the face.
    platform::RoundedRectanglePath(cr, box, r);
    c.SetColor(look.rim);
    cairo_fill(cr);
    const engine::Rect face{box.x, box.y, box.width, box.height - static_cast<float>(6 * s)};
    platform::RoundedRectanglePath(cr, face, r);
    c.SetLinearGradient({0, face.y}, {0, face.yMax()}, {{0, look.top}, {1, look.bottom}});
    cairo_fill(cr);
    if (state != LevelButtonStatusState::Closed) {
        // Gloss on the upper half; a disabled thing has none.
        platform::RoundedRectanglePath(cr, {face.x + static_cast<float>(5 * s), face.y + static_cast<float>(4 * s),
                                            face.width - static_cast<float>(10 * s), face.height * 0.42f}, r - static_cast<float>(5 * s));
        c.SetColor(palette::White.WithAlpha(0.3f));
        cairo_fill(cr);
    }
    if (state == LevelButtonStatusState::Completed) {
        // A gold star sitting on the lower edge, clear of the number.
        const double x = 50 * s, y = 84 * s;
        c.DropShadow([&](cairo_t* ctx) { SoftStarPath(ctx, x, y, 15 * s, 7 * s); },
                     platform::Shadow{{0, static_cast<float>(2 * s)}, static_cast<float>(3 * s), palette::Shadow});
        SoftStarPath(cr, x, y, 15 * s, 7 * s);
        c.SetRadialGradient({static_cast<float>(x - 4 * s), static_cast<float>(y - 5 * s)}, 1, static_cast<float>(16 * s),
                            {{0, tone::GoldLight}, {0.6f, palette::Gold}, {1, tone::GoldDark}});
        cairo_fill(cr);
    }
}

// A closed level's padlock on a cream seat (so its lilac shackle stands off
// the button), in a square of `size` pixels; `inked` rings both in ink.
void PaintLevelLock(CairoCanvas& c, int size, bool inked) {
    cairo_t* cr = c.cr();
    const double s = size / 100.0, x = 50 * s, y = 48 * s, r = 36 * s;
    c.DropShadow([&](cairo_t* ctx) { Circle(ctx, x, y, r); },
                 platform::Shadow{{0, static_cast<float>(4 * s)}, static_cast<float>(6 * s), palette::Shadow});
    if (inked) {
        Circle(cr, x, y, r + 6.25 * s);  // 4 units
        c.SetColor(palette::Ink);
        cairo_fill(cr);
    }
    Circle(cr, x, y, r);
    c.SetColor(palette::Cream);
    cairo_fill(cr);
    platform::icons::Padlock(c, {static_cast<float>(x - r * 0.95), static_cast<float>(y - r * 1.0), static_cast<float>(r * 1.9),
                                 static_cast<float>(r * 1.9)},
                             inked);
}

}  // namespace

PackArt::PackArt(std::filesystem::path cacheFile) : _book(std::move(cacheFile), CacheKey()) {
    // The padlocks' high-contrast looks, drawn instead while the player has it on.
    platform::ContrastLook::AddVariant(StatusName(PackStatus::Closed), [this] {
        constexpr int px = static_cast<int>(2 * StatusUnits);
        return _book.Sprite(StatusName(PackStatus::Closed) + "-hc", px, px, 100, [](CairoCanvas& c) {
            PaintStatus(c, PackStatus::Closed, {0, 0, static_cast<float>(px), static_cast<float>(px)}, true);
        })->texture;
    });
    platform::ContrastLook::AddVariant("levelLock", [this] {
        constexpr int px = static_cast<int>(2 * LevelLockUnits);
        return _book.Sprite("levelLock-hc", px, px, 100, [](CairoCanvas& c) { PaintLevelLock(c, px, true); })->texture;
    });
}

PackArt& PackArt::Get() {
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // callers share one book. C++ guarantees that the building happens once even with several
    // threads.
    static PackArt art(platform::PictureBook::FileFor("pack"));
    return art;
}

// Changes with the art's hash and with the version of the cairo library in use, which is read at
// run time and not from the headers. Another cairo may draw the same shapes with slightly
// different pixels.
std::string PackArt::CacheKey() { return std::string("pack-art ") + QUENBY_PACK_ART_HASH + " cairo " + cairo_version_string(); }

// Null for an icon without a name. The name becomes part of the sprite's name in the book, so two
// icons with the same name could not be told apart there.
engine::SpritePtr PackArt::Candy(CandyIcon icon) {
    std::string_view name = CandyIconName(icon);
    if (name.empty()) return nullptr;
    // Two pixels for a unit. Being a compile-time constant, px can be used in the painter without
    // being captured.
    constexpr int px = static_cast<int>(2 * CandyUnits);
    return _book.Sprite("candy" + std::string(name), px, px, 100,
                        [icon](CairoCanvas& c) { PaintCandy(c, icon, {0, 0, static_cast<float>(px), static_cast<float>(px)}); });
}

engine::SpritePtr PackArt::Panel(BackColor color) {
    const Color tones[] = {palette::Sky, palette::Mint, palette::Coral, palette::Pink};
    const char* names[] = {"Blue", "Green", "Red", "Pink"};
    const auto i = static_cast<std::size_t>(color);
    if (i >= 4) return nullptr;
    const Color tone = tones[i];
    // Corners of 44 units and the shadow margin, at twice the size.
    constexpr float Radius = 88, Margin = 2 * PanelMargin;
    constexpr int Size = static_cast<int>(2 * (Margin + Radius) + 24);
    return _book.Sprite(std::string("panel") + names[i], Size, Size, 100, [tone](CairoCanvas& c) {
        cairo_t* cr = c.cr();
        engine::Rect box{Margin, Margin - 6, Size - 2 * Margin, Size - 2 * Margin};
        c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, box, Radius); }, SoftShadow(2));
        platform::RoundedRectanglePath(cr, box, Radius);
        c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, Lighter(tone, 0.45f)}, {1, Lighter(tone, 0.05f)}});
        cairo_fill(cr);
        // The thin light rim on top and a soft inner edge below.
        platform::RoundedRectanglePath(cr, {box.x + 3, box.y + 3, box.width - 6, box.height - 6}, Radius - 3);
        c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, palette::White.WithAlpha(0.85f)}, {0.5f, palette::White.WithAlpha(0.2f)}, {1, Lighter(tone, -0.15f).WithAlpha(0.5f)}});
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }, Margin + Radius + 6);
}

engine::SpritePtr PackArt::IconWell() {
    return _book.Sprite("iconWell", 400, 400, 100, [](CairoCanvas& c) {
        cairo_t* cr = c.cr();
        Circle(cr, 200, 200, 180);
        c.SetRadialGradient({200, 190}, 60, 182, {{0, palette::White.WithAlpha(0.85f)}, {0.75f, palette::White.WithAlpha(0.55f)}, {1, palette::White.WithAlpha(0)}});
        cairo_fill(cr);
    });
}

std::string PackArt::StatusName(PackStatus status) {
    // A closed pack's badge is a padlock: its name says so ("...Lock").
    const char* names[] = {"Completed", "Running", "Lock"};
    const auto i = static_cast<std::size_t>(status);
    return i < 3 ? std::string("status") + names[i] : std::string();
}

engine::SpritePtr PackArt::Status(PackStatus status) {
    if (static_cast<std::size_t>(status) >= 3) return nullptr;
    constexpr int px = static_cast<int>(2 * StatusUnits);
    return _book.Sprite(StatusName(status), px, px, 100,
                        [status](CairoCanvas& c) { PaintStatus(c, status, {0, 0, static_cast<float>(px), static_cast<float>(px)}); });
}

engine::SpritePtr PackArt::LevelLock() {
    constexpr int px = static_cast<int>(2 * LevelLockUnits);
    return _book.Sprite("levelLock", px, px, 100, [](CairoCanvas& c) { PaintLevelLock(c, px, false); });
}

engine::SpritePtr PackArt::LevelButton(LevelButtonStatusState state) {
    // In the order of LevelButtonStatusState; a value past the end gives null, so PaintLevelButton
    // does not see it from here.
    const char* names[] = {"Completed", "Current", "Closed"};
    const auto i = static_cast<std::size_t>(state);
    if (i >= 3) return nullptr;
    constexpr int px = static_cast<int>(2 * LevelButtonUnits);
    return _book.Sprite(std::string("level") + names[i], px, px, 100, [state](CairoCanvas& c) { PaintLevelButton(c, state, px); });
}

engine::SpritePtr PackArt::GiftMarker() {
    return _book.Sprite("gift", 144, 144, 100, [](CairoCanvas& c) {
        platform::icons::GiftBox(c, {4, 4, 136, 136}, tone::Frosting, tone::SprinkleMint);
    });
}

engine::SpritePtr PackArt::PurchaseButton(bool purchasable) {
    constexpr int W = 600, H = 240;
    return _book.Sprite(purchasable ? "purchase" : "purchaseDisabled", W, H, 100, [purchasable](CairoCanvas& c) {
        cairo_t* cr = c.cr();
        const engine::Rect box{20, 16, W - 40, H - 52};
        const float r = box.height / 2;
        c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, box, r); },
                     platform::Shadow{{0, 10}, 14, purchasable ? tone::PurchaseShadow.WithAlpha(0.3f) : palette::Shadow.WithAlpha(0.15f)});
        platform::RoundedRectanglePath(cr, box, r);
        c.SetColor(purchasable ? tone::CurrentButtonDark : tone::ClosedButtonDark);
        cairo_fill(cr);
        const engine::Rect face{box.x, box.y, box.width, box.height - 10};
        platform::RoundedRectanglePath(cr, face, r);
        if (purchasable) c.SetLinearGradient({0, face.y}, {0, face.yMax()}, {{0, tone::PurchaseLight}, {1, palette::Raspberry}});
        else c.SetLinearGradient({0, face.y}, {0, face.yMax()}, {{0, tone::PurchaseOffLight}, {1, palette::Locked}});
        cairo_fill(cr);
        if (purchasable) {
            platform::RoundedRectanglePath(cr, {face.x + 14, face.y + 8, face.width - 28, face.height * 0.42f}, r - 14);
            c.SetColor(palette::White.WithAlpha(0.25f));
            cairo_fill(cr);
        }
        // The cake piece the price is paid in, on a cream seat at the left.
        Circle(cr, box.x + r, face.y + face.height / 2, r - 16);
        c.SetColor(palette::White.WithAlpha(purchasable ? 0.9f : 0.6f));
        cairo_fill(cr);
        const float icon = 2 * (r - 22);
        platform::icons::CakeSlice(c, {box.x + r - icon / 2, face.y + face.height / 2 - icon / 2, icon, icon});
    });
}
