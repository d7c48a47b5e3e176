#include "economy/SkinArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "economy/SkinArtHash.h"
#include "platform/CairoCanvas.h"
#include "platform/CandyBrush.h"
#include "platform/ContrastLook.h"
#include "platform/IconBrush.h"
#include "platform/Palette.h"

namespace {

using engine::Color;
using platform::CairoCanvas;
using platform::GradientStop;
using namespace platform::brush;
namespace palette = platform::palette;

// The family's colours, the look's tokens at their root.
namespace tone {

inline constexpr Color MintWhite = Color::Hex(0xf4fffb);
inline constexpr Color MintBand = Color::Hex(0x6fd8bd);
inline constexpr Color MintDeep = Color::Hex(0x2fae8e);
inline constexpr Color Lilac = Color::Hex(0xb49cf0);
inline constexpr Color LilacCream = Color::Hex(0xfdf6ff);
inline constexpr Color RainbowRed = Color::Hex(0xff6b7f);
inline constexpr Color RainbowOrange = Color::Hex(0xffa24d);
inline constexpr Color RainbowYellow = Color::Hex(0xffd84d);
inline constexpr Color RainbowGreen = Color::Hex(0x7ddc6a);
inline constexpr Color RainbowTeal = Color::Hex(0x4fd1c5);
inline constexpr Color RainbowBlue = Color::Hex(0x5aa8ff);
inline constexpr Color RainbowViolet = Color::Hex(0x9b7bff);
inline constexpr Color RainbowPink = Color::Hex(0xff7fd0);
inline constexpr Color Liquorice = Color::Hex(0x2a1a2c);
inline constexpr Color LiquoriceTwist = Color::Hex(0x4a3050);
inline constexpr Color LiquoriceShine = Color::Hex(0x8c6a94);
inline constexpr Color Strawberry = Color::Hex(0xff7fa6);
inline constexpr Color StrawberryCream = Color::Hex(0xfff4f7);
inline constexpr Color GoldLight = Color::Hex(0xffd66b);
inline constexpr Color GoldDeep = Color::Hex(0xffc23d);
inline constexpr Color GoldBand = Color::Hex(0xffe8a3);
inline constexpr Color GoldGlint = Color::Hex(0xfff6d6);
inline constexpr Color Blueberry = Color::Hex(0x7fbaff);
inline constexpr Color LemonBand = Color::Hex(0xffdf6b);
inline constexpr Color MilkChocolate = Color::Hex(0x9a5b3c);
inline constexpr Color MilkChocolateBand = Color::Hex(0xa9694a);
inline constexpr Color SprinklePink = palette::Pink;
inline constexpr Color SprinkleMint = palette::Mint;
inline constexpr Color SprinkleLemon = palette::Lemon;
inline constexpr Color Lavender = palette::Lavender;
inline constexpr Color SnowWhite = Color::Hex(0xfffafa);
inline constexpr Color CherryRed = Color::Hex(0xf0445e);
inline constexpr Color LimeGreen = Color::Hex(0x62c46a);
inline constexpr Color BubbleGum = Color::Hex(0xff9fcf);
inline constexpr Color BubbleCream = Color::Hex(0xfff7fb);
inline constexpr Color BubbleDots = Color::Hex(0xe85fa0);
inline constexpr Color NightTop = Color::Hex(0x3b3f8f);
inline constexpr Color NightBottom = Color::Hex(0x23265e);
inline constexpr Color NightBand = Color::Hex(0x5a4fb0);
inline constexpr Color StarYellow = Color::Hex(0xffe27a);
inline constexpr Color PegShadow = Color(0.4f, 0.1f, 0.25f);
inline constexpr Color GumdropLight = Color::Hex(0xc9fbe9);
inline constexpr Color GumdropDark = Color::Hex(0x2f9e86);
inline constexpr Color JellyBeanLight = Color::Hex(0xfff6b8);
inline constexpr Color JellyBeanDark = Color::Hex(0xe8a21f);
inline constexpr Color JellyBeanSpeck = Color::Hex(0xe8901f);
inline constexpr Color ButtonLight = Color::Hex(0xcfe6ff);
inline constexpr Color Button = Color::Hex(0x7aaef5);
inline constexpr Color ButtonDark = Color::Hex(0x4a78c9);
inline constexpr Color ButtonDishLight = Color::Hex(0x8fbcff);
inline constexpr Color ButtonDish = Color::Hex(0x5f8fdf);
inline constexpr Color ButtonHole = Color::Hex(0x36589c);
inline constexpr Color StarLight = Color::Hex(0xfff3b8);
inline constexpr Color StarDark = Color::Hex(0xe8932a);
inline constexpr Color PetalLight = Color::Hex(0xffe0ee);
inline constexpr Color Petal = Color::Hex(0xff9cc5);
inline constexpr Color PetalDark = Color::Hex(0xe36a9d);
inline constexpr Color HeartOfFlowerLight = Color::Hex(0xfff6c2);
inline constexpr Color HeartOfFlower = Color::Hex(0xffd045);
inline constexpr Color HeartOfFlowerDark = Color::Hex(0xe89a1c);
inline constexpr Color HeartOfFlowerDots = Color::Hex(0xd9821e);
inline constexpr Color HeartLight = Color::Hex(0xff9aa8);
inline constexpr Color HeartDark = Color::Hex(0xb81f3f);
inline constexpr Color PinwheelRim = Color(0.4f, 0, 0.1f);
inline constexpr Color TruffleLight = Color::Hex(0xb77b58);
inline constexpr Color Truffle = Color::Hex(0x7a4530);
inline constexpr Color TruffleDark = Color::Hex(0x4a2519);
inline constexpr Color CreamDrizzle = Color::Hex(0xfff0dd);
inline constexpr Color GumballLight = Color::Hex(0xebe2ff);
inline constexpr Color GumballDark = Color::Hex(0x7c63c9);
inline constexpr Color DoughLight = Color::Hex(0xf7d29a);
inline constexpr Color Dough = Color::Hex(0xe0a35e);
inline constexpr Color DoughDark = Color::Hex(0xb9743a);
inline constexpr Color IcingLight = Color::Hex(0xffd5e6);
inline constexpr Color IcingDark = Color::Hex(0xe0608f);
inline constexpr Color HoleLight = Color::Hex(0xf7ebe4);
inline constexpr Color Hole = Color::Hex(0xf0dcd6);
inline constexpr Color HoleRim = Color::Hex(0xc99a86);
inline constexpr Color OrangeLight = Color::Hex(0xffd08a);
inline constexpr Color Orange = Color::Hex(0xff9a3c);
inline constexpr Color OrangeDark = Color::Hex(0xe06a1a);
inline constexpr Color OrangePith = Color::Hex(0xfff3dc);
inline constexpr Color OrangeFleshLight = Color::Hex(0xffd36b);
inline constexpr Color OrangeFlesh = Color::Hex(0xffa03c);
inline constexpr Color CookieLight = Color::Hex(0xf5d39b);
inline constexpr Color Cookie = Color::Hex(0xdca763);
inline constexpr Color CookieDark = Color::Hex(0xa96f35);
inline constexpr Color ChocolateChip = Color::Hex(0x5a3224);
inline constexpr Color LollipopOrange = Color::Hex(0xffb14d);
inline constexpr Color LollipopYellow = Color::Hex(0xffdf5e);
inline constexpr Color LollipopGreen = Color::Hex(0x6fd8a0);
inline constexpr Color LollipopViolet = Color::Hex(0xa486ff);
inline constexpr Color LollipopRim = Color(0.3f, 0, 0.2f);
inline constexpr Color GemLight = Color::Hex(0xd6fbff);
inline constexpr Color Gem = Color::Hex(0x6fd6ea);
inline constexpr Color GemDark = Color::Hex(0x2c9bbd);
inline constexpr Color GemTableLight = Color::Hex(0xeafdff);
inline constexpr Color GemTable = Color::Hex(0x8fe6f5);
inline constexpr Color GemFacetShade = Color(0.05f, 0.3f, 0.45f);
inline constexpr Color BoardRopeCream = Color::Hex(0xfff0e0);
inline constexpr Color BoardRopePink = Color::Hex(0xf47aa5);
inline constexpr Color TileInUseBottom = Color::Hex(0xffeef5);
inline constexpr Color CheckMint = Color::Hex(0x5fcdb3);

}  // namespace tone

// Rope textures after the first are drawn at twice the board's 80 x 32.
constexpr int RopeW = 160;
constexpr int RopeH = 64;
constexpr int PegPixels = 192;    // board pegs after the first: 0.6 world units
// 192 pixels at 320 per unit give the 0.6 world units. Changing one of the two numbers alone would
// resize the pegs on the board.
constexpr float PegPpu = 320;
constexpr int PreviewPixels = 256;

// Diagonal bands across the strip, `period` apart, each `width` wide along
// the rope and leaning by `lean` pixels from bottom to top.
void Bands(CairoCanvas& c, double period, double width, double offset, double lean, Color color) {
    cairo_t* cr = c.cr();
    // Starts well left of the strip and ends past its right edge so that leaning bands still cover
    // both ends. With period 80, offset 0 and lean 40, x takes -200, -120, -40, 40, 120 and 200.
    // The pattern joins at the ends only if `period` divides RopeW, as 40, 80 and 160 do.
    for (double x = offset - 2 * period - std::abs(lean); x < RopeW + period + std::abs(lean); x += period) {
        cairo_move_to(cr, x, RopeH);
        cairo_line_to(cr, x + width, RopeH);
        cairo_line_to(cr, x + width + lean, 0);
        cairo_line_to(cr, x + lean, 0);
        cairo_close_path(cr);
    }
    // The bands are gathered in one path and filled once, so a translucent colour is laid on in a
    // single pass.
    Fill(c, color);
}

// Draws a mark three times, a strip apart, so the texture repeats without a seam.
template <typename F>
void Wrapped(F&& mark) {
    // A mark at x = 158 with radius 5 runs over the right edge by 3 pixels. Its copy at x = -2
    // draws those 3 pixels at the left edge, where the next repeat goes on.
    for (double dx : {-static_cast<double>(RopeW), 0.0, static_cast<double>(RopeW)}) mark(dx);
}

// A fixed scatter: the same sprinkles every time the texture is drawn.
struct Scatter {
    unsigned seed;
    double Next() {
        // Unsigned arithmetic wraps on overflow, which is well defined and part of the sequence.
        // Bits 8 to 23 then give a value from 0 to 1, both included: seed 11 first yields about
        // 0.522. The picture depends on the order of the calls, so an extra Next() moves the marks
        // that come after it.
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 8) & 0xFFFF) / 65535.0;
    }
};

namespace ropes {

// Mint twist: mint bands edged by a thin deep-mint line.
void MintTwist(CairoCanvas& c) {
    c.Clear(tone::MintWhite);
    Bands(c, 80, 34, 0, 40, tone::MintBand);
    Bands(c, 80, 6, 40, 40, tone::MintDeep);
}

// Lavender ribbon: two thin cream lines on lilac, leaning the other way.
void LavenderRibbon(CairoCanvas& c) {
    c.Clear(tone::Lilac);
    Bands(c, 40, 7, 0, -40, tone::LilacCream);
    Bands(c, 40, 4, 14, -40, tone::LilacCream.WithAlpha(0.8f));
}

// Rainbow.
void Rainbow(CairoCanvas& c) {
    const Color colors[] = {tone::RainbowRed, tone::RainbowOrange, tone::RainbowYellow, tone::RainbowGreen,
                            tone::RainbowTeal, tone::RainbowBlue, tone::RainbowViolet, tone::RainbowPink};
    c.Clear(colors[0]);
    for (int k = 0; k < 8; ++k) Bands(c, 160, 21, k * 20, 40, colors[k]);
}

// Liquorice: a glossy dark twist.
void Liquorice(CairoCanvas& c) {
    c.Clear(tone::Liquorice);
    Bands(c, 40, 20, 0, 40, tone::LiquoriceTwist);
    Bands(c, 40, 5, 3, 40, tone::LiquoriceShine.WithAlpha(0.8f));
}

// Strawberry with cream dots.
void StrawberryCream(CairoCanvas& c) {
    cairo_t* cr = c.cr();
    c.Clear(tone::Strawberry);
    c.SetColor(tone::StrawberryCream);
    Wrapped([&](double dx) {
        for (int k = 0; k < 4; ++k) {
            Circle(cr, dx + k * 40 + 10, 20, 7.5);
            Circle(cr, dx + k * 40 + 30, 45, 7.5);
        }
    });
    cairo_fill(cr);
}

// Gold glitter.
void GoldGlitter(CairoCanvas& c) {
    cairo_t* cr = c.cr();
    c.SetLinearGradient({0, 0}, {RopeW, 0}, {{0, tone::GoldLight}, {0.5f, tone::GoldDeep}, {1, tone::GoldLight}});
    cairo_paint(cr);
    Bands(c, 40, 14, 0, 40, tone::GoldBand.WithAlpha(0.55f));
    Scatter s{11};
    for (int k = 0; k < 26; ++k) {
        double x = s.Next() * RopeW, y = 8 + s.Next() * (RopeH - 16), r = 1.6 + s.Next() * 2.6;
        bool star = k % 3 == 0;
        Wrapped([&](double dx) {
            if (star) Sparkle(cr, x + dx, y, r * 2.4, 0.15);
            else Circle(cr, x + dx, y, r * 0.8);
        });
        c.SetColor(star ? Color::White() : tone::GoldGlint.WithAlpha(0.9f));
        cairo_fill(cr);
    }
}

// Blueberry and lemon in a two-tone twist.
void BlueberryLemon(CairoCanvas& c) {
    c.Clear(tone::Blueberry);
    Bands(c, 80, 36, 0, 40, tone::LemonBand);
    Bands(c, 40, 4, 38, 40, palette::White.WithAlpha(0.9f));
}

// Milk chocolate with sprinkles.
void ChocolateSprinkles(CairoCanvas& c) {
    cairo_t* cr = c.cr();
    c.Clear(tone::MilkChocolate);
    Bands(c, 40, 16, 0, 40, tone::MilkChocolateBand);
    const Color colors[] = {tone::SprinklePink, tone::SprinkleMint, tone::SprinkleLemon, tone::Lavender,
                            palette::White};
    Scatter s{5};
    for (int k = 0; k < 22; ++k) {
        double x = s.Next() * RopeW, y = 10 + s.Next() * (RopeH - 20), a = s.Next() * Pi;
        Wrapped([&](double dx) {
            cairo_save(cr);
            cairo_translate(cr, x + dx, y);
            cairo_rotate(cr, a);
            platform::RoundedRectanglePath(cr, {-6, -2, 12, 4}, 2);
            cairo_restore(cr);
        });
        Fill(c, colors[k % 5]);
    }
}

// Cherry and lime: thin festive stripes on white.
void CherryLime(CairoCanvas& c) {
    c.Clear(tone::SnowWhite);
    Bands(c, 40, 12, 0, 40, tone::CherryRed);
    Bands(c, 40, 6, 22, 40, tone::LimeGreen);
}

// Bubblegum with a cream zigzag.
void BubbleGum(CairoCanvas& c) {
    cairo_t* cr = c.cr();
    c.Clear(tone::BubbleGum);
    cairo_move_to(cr, -20, 46);
    for (int k = 0; k <= 9; ++k) cairo_line_to(cr, -20 + (k + 1) * 20, k % 2 == 0 ? 18 : 46);
    cairo_set_line_width(cr, 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.SetColor(tone::BubbleCream);
    cairo_stroke(cr);
    c.SetColor(tone::BubbleDots.WithAlpha(0.6f));
    Wrapped([&](double dx) {
        for (int k = 0; k < 8; ++k) Circle(cr, dx + k * 20 + 10, k % 2 == 0 ? 52 : 12, 3);
    });
    cairo_fill(cr);
}

// A starry night.
void StarryNight(CairoCanvas& c) {
    cairo_t* cr = c.cr();
    c.SetLinearGradient({0, 0}, {0, RopeH}, {{0, tone::NightTop}, {1, tone::NightBottom}});
    cairo_paint(cr);
    Bands(c, 80, 30, 10, 40, tone::NightBand.WithAlpha(0.45f));
    Scatter s{3};
    for (int k = 0; k < 7; ++k) {
        double x = k * (RopeW / 7.0) + s.Next() * 10, y = 16 + s.Next() * 32;
        Wrapped([&](double dx) { StarPath(cr, x + dx, y, 7, 3, 5, s.seed % 7 * 0.1); });
        Fill(c, tone::StarYellow);
    }
    for (int k = 0; k < 16; ++k) {
        double x = s.Next() * RopeW, y = 8 + s.Next() * (RopeH - 16);
        Wrapped([&](double dx) { Circle(cr, x + dx, y, 1.5); });
        Fill(c, palette::White.WithAlpha(0.85f));
    }
}

using Painter = void (*)(CairoCanvas& c);

// Skins 1 on, in their ids' order (skin 0 is the board's own twisted rope).
constexpr Painter Painters[] = {
    MintTwist,
    LavenderRibbon,
    Rainbow,
    Liquorice,
    StrawberryCream,
    GoldGlitter,
    BlueberryLemon,
    ChocolateSprinkles,
    CherryLime,
    BubbleGum,
    StarryNight,
};
static_assert(std::size(Painters) + 1 == SkinArt::RopeCount);

}  // namespace ropes

void PaintRope(CairoCanvas& c, int id) {
    if (id >= 1 && id <= static_cast<int>(std::size(ropes::Painters))) ropes::Painters[id - 1](c);
    RopeShade(c);
}

// ---- pegs: painted on a grid where the peg is a ball of radius 60 around (0, 0)

struct PegGrid {
    CairoCanvas& c;
    double k;
    PegGrid(CairoCanvas& canvas, double x, double y, double r) : c(canvas), k(r / 60) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), x, y);
        cairo_scale(c.cr(), k, k);
    }
    ~PegGrid() { cairo_restore(c.cr()); }
    platform::Shadow shadow(double dy = 7, double blur = 10) const {
        return {{0, static_cast<float>(dy * k)}, static_cast<float>(blur * k), tone::PegShadow.WithAlpha(0.33f)};
    }
    void Radial(double x, double y, double r0, double r1, std::initializer_list<GradientStop> stops) {
        c.SetRadialGradient({static_cast<float>(x), static_cast<float>(y)}, static_cast<float>(r0), static_cast<float>(r1), stops);
    }
    void Linear(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops) {
        c.SetLinearGradient({static_cast<float>(x0), static_cast<float>(y0)}, {static_cast<float>(x1), static_cast<float>(y1)}, stops);
    }
};

// Shades a shape already on the path as a round candy: light top left, dark rim.
void Ball(PegGrid& g, Color light, Color base, Color dark, double reach = 68) {
    // Needs a path to be current and uses it up. The light sits about 28 units up and left of the
    // centre, so the far rim of a ball of radius 58 is about 86 away, beyond the default reach of
    // 68, and comes out dark. A larger `reach` gives a softer, lighter rim.
    g.Radial(-18, -22, 4, reach, {{0, light}, {0.55f, base}, {1, dark}});
    cairo_fill(g.c.cr());
}

namespace pegs {

// A mint gumdrop with sugar crystals.
void MintGumdrop(PegGrid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto drop = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, -56, 40);
        cairo_curve_to(ctx, -62, -10, -40, -56, 0, -56);
        cairo_curve_to(ctx, 40, -56, 62, -10, 56, 40);
        cairo_curve_to(ctx, 40, 54, -40, 54, -56, 40);
        cairo_close_path(ctx);
    };
    c.DropShadow(drop, g.shadow());
    drop(cr);
    Ball(g, tone::GumdropLight, tone::MintBand, tone::GumdropDark, 80);
    Scatter s{9};
    c.SetColor(palette::White.WithAlpha(0.75f));
    for (int k = 0; k < 34; ++k) {
        double a = s.Next() * 2 * Pi, d = std::sqrt(s.Next()) * 48;
        double px = std::cos(a) * d, py = std::sin(a) * d * 0.85 - 4;
        cairo_rectangle(cr, px - 1.8, py - 1.8, 3.6, 3.6);
    }
    cairo_fill(cr);
    Gloss(c, -18, -30, 20, 10);
}

// A lemon jelly bean, speckled.
void LemonJellyBean(PegGrid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto bean = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, -46, -10);
        cairo_curve_to(ctx, -50, -44, -10, -56, 14, -40);
        cairo_curve_to(ctx, 30, -30, 40, -42, 50, -24);
        cairo_curve_to(ctx, 64, 4, 44, 48, 6, 48);
        cairo_curve_to(ctx, -30, 48, -44, 24, -46, -10);
        cairo_close_path(ctx);
    };
    cairo_rotate(cr, -0.25);
    c.DropShadow(bean, g.shadow());
    bean(cr);
    Ball(g, tone::JellyBeanLight, tone::RainbowYellow, tone::JellyBeanDark, 76);
    Scatter s{13};
    c.SetColor(tone::JellyBeanSpeck.WithAlpha(0.55f));
    for (int k = 0; k < 14; ++k) {
        double a = s.Next() * 2 * Pi, d = std::sqrt(s.Next()) * 34;
        Ellipse(cr, std::cos(a) * d, std::sin(a) * d * 0.8 + 4, 2.4, 1.6);
        cairo_fill(cr);
    }
    Gloss(c, -22, -24, 20, 9);
}

// A blueberry button candy with four holes.
void BlueberryButton(PegGrid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 0, 0, 58); }, g.shadow());
    Circle(cr, 0, 0, 58);
    Ball(g, tone::ButtonLight, tone::Button, tone::ButtonDark);
    Circle(cr, 0, 2, 42);
    g.Radial(10, 14, 6, 48, {{0, tone::ButtonDishLight}, {1, tone::ButtonDish}});
    cairo_fill(cr);
    Circle(cr, 0, 0, 42);
    Stroke(cr, palette::White.WithAlpha(0.45f), 3);
    for (int k = 0; k < 4; ++k) {
        double hx = (k % 2 == 0 ? -13 : 13), hy = (k < 2 ? -13 : 13);
        Circle(cr, hx, hy + 1.5, 7);
        Fill(c, palette::White.WithAlpha(0.5f));
        Circle(cr, hx, hy, 7);
        Fill(c, tone::ButtonHole);
    }
    Gloss(c, -22, -28, 18, 9);
}

// A golden star.
void GoldenStar(PegGrid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto star = [](cairo_t* ctx) { SoftStarPath(ctx, 0, 4, 64, 30); };
    c.DropShadow(star, g.shadow());
    star(cr);
    Ball(g, tone::StarLight, palette::Gold, tone::StarDark, 70);
    SoftStarPath(cr, 0, 4, 46, 21);
    Stroke(cr, palette::White.WithAlpha(0.4f), 3);
    Gloss(c, -12, -18, 12, 6);
}

// A flower with five petals.
void Flower(PegGrid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto petals = [](cairo_t* ctx) {
        for (int k = 0; k < 5; ++k) {
            double a = -Pi / 2 + k * 2 * Pi / 5;
            Circle(ctx, std::cos(a) * 32, std::sin(a) * 32, 28);
        }
    };
    c.DropShadow(petals, g.shadow());
    for (int k = 0; k < 5; ++k) {
        double a = -Pi / 2 + k * 2 * Pi / 5;
        double px = std::cos(a) * 32, py = std::sin(a) * 32;
        Circle(cr, px, py, 28);
        g.Radial(px - 8, py - 10, 2, 34, {{0, tone::PetalLight}, {0.6f, tone::Petal}, {1, tone::PetalDark}});
        cairo_fill(cr);
    }
    Circle(cr, 0, 0, 22);
    g.Radial(-6, -8, 2, 26, {{0, tone::HeartOfFlowerLight}, {0.6f, tone::HeartOfFlower}, {1, tone::HeartOfFlowerDark}});
    cairo_fill(cr);
    c.SetColor(tone::HeartOfFlowerDots.WithAlpha(0.6f));
    for (int k = 0; k < 7; ++k) {
        double a = k * 2 * Pi / 7;
        Circle(cr, std::cos(a) * 11, std::sin(a) * 11, 2.2);
    }
    cairo_fill(cr);
    Gloss(c, -8, -10, 7, 4);
}

// A red heart.
void RedHeart(PegGrid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto heart = [](cairo_t* ctx) { HeartPath(ctx, 0, 2, 60); };
    c.DropShadow(heart, g.shadow());
    heart(cr);
    Ball(g, tone::HeartLight, tone::CherryRed, tone::HeartDark, 74);
    Gloss(c, -26, -24, 16, 8);
}

// A peppermint pinwheel.
void PeppermintPinwheel(PegGrid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 0, 0, 58); }, g.shadow());
    Circle(cr, 0, 0, 58);
    Fill(c, tone::SnowWhite);
    cairo_save(cr);
    Circle(cr, 0, 0, 56);
    cairo_clip(cr);
    for (int k = 0; k < 6; ++k) {
        double a = k * Pi / 3;
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 40 * std::cos(a), 40 * std::sin(a), 60 * std::cos(a + 0.3), 60 * std::sin(a + 0.3),
                       70 * std::cos(a + 0.45), 70 * std::sin(a + 0.45));
        cairo_arc(cr, 0, 0, 70, a + 0.45, a + 0.95);
        cairo_curve_to(cr, 50 * std::cos(a + 0.8), 50 * std::sin(a + 0.8), 30 * std::cos(a + 0.45),
                       30 * std::sin(a + 0.45), 0, 0);
        cairo_close_path(cr);
    }
    Fill(c, tone::CherryRed);
    cairo_restore(cr);
    Circle(cr, 0, 0, 58);
    g.Radial(-18, -22, 10, 66, {{0, palette::White.WithAlpha(0.15f)}, {0.7f, palette::Black.WithAlpha(0)}, {1, tone::PinwheelRim.WithAlpha(0.25f)}});
    cairo_fill(cr);
    Gloss(c, -20, -28, 20, 11);
}

// A chocolate truffle with a cream drizzle.
void ChocolateTruffle(PegGrid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 0, 0, 57); }, g.shadow());
    Circle(cr, 0, 0, 57);
    Ball(g, tone::TruffleLight, tone::Truffle, tone::TruffleDark);
    cairo_save(cr);
    Circle(cr, 0, 0, 57);
    cairo_clip(cr);
    cairo_move_to(cr, -60, -18);
    for (int k = 0; k < 6; ++k) cairo_line_to(cr, -60 + (k + 1) * 20, k % 2 == 0 ? -34 : -6);
    Stroke(cr, tone::CreamDrizzle.WithAlpha(0.92f), 6);
    cairo_move_to(cr, -60, 14);
    for (int k = 0; k < 6; ++k) cairo_line_to(cr, -60 + (k + 1) * 20, k % 2 == 0 ? 0 : 28);
    Stroke(cr, tone::CreamDrizzle.WithAlpha(0.8f), 5);
    cairo_restore(cr);
    Gloss(c, -20, -30, 14, 7, 0.55);
}

// A lavender gumball with glitter.
void LavenderGumball(PegGrid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 0, 0, 58); }, g.shadow());
    Circle(cr, 0, 0, 58);
    Ball(g, tone::GumballLight, tone::Lavender, tone::GumballDark);
    Scatter s{21};
    for (int k = 0; k < 16; ++k) {
        double a = s.Next() * 2 * Pi, d = std::sqrt(s.Next()) * 46;
        bool star = k % 4 == 0;
        if (star) Sparkle(cr, std::cos(a) * d, std::sin(a) * d, 8, 0.15);
        else Circle(cr, std::cos(a) * d, std::sin(a) * d, 2.2);
        Fill(c, palette::White.WithAlpha(star ? 0.95f : 0.7f));
    }
    Gloss(c, -20, -30, 20, 11);
}

// A donut with pink icing and sprinkles.
void SprinkleDonut(PegGrid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto ring = [](cairo_t* ctx) {
        Circle(ctx, 0, 0, 58);
        cairo_new_sub_path(ctx);
        cairo_arc_negative(ctx, 0, 0, 18, 0, -2 * Pi);
    };
    c.DropShadow(ring, g.shadow());
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ring(cr);
    Ball(g, tone::DoughLight, tone::Dough, tone::DoughDark);
    // Icing with a wavy rim.
    cairo_new_sub_path(cr);
    for (int k = 0; k <= 48; ++k) {
        double a = k * 2 * Pi / 48, rr = 50 + 3.5 * std::sin(a * 7);
        if (k == 0) cairo_move_to(cr, rr * std::cos(a), rr * std::sin(a));
        else cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, 24, 0, -2 * Pi);
    Ball(g, tone::IcingLight, tone::SprinklePink, tone::IcingDark);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const Color colors[] = {Color::White(), tone::SprinkleMint, tone::SprinkleLemon, tone::Lavender};
    Scatter s{4};
    for (int k = 0; k < 18; ++k) {
        double a = k * 2 * Pi / 18 + s.Next() * 0.2, d = 30 + s.Next() * 14;
        cairo_save(cr);
        cairo_translate(cr, std::cos(a) * d, std::sin(a) * d);
        cairo_rotate(cr, s.Next() * Pi);
        platform::RoundedRectanglePath(cr, {-5, -1.8f, 10, 3.6f}, 1.8f);
        cairo_restore(cr);
        Fill(c, colors[k % 4]);
    }
    // The hole shows the board under it, never the rope that ends there.
    Circle(cr, 0, 0, 18.5);
    g.Radial(3, 4, 6, 20, {{0, tone::HoleLight}, {0.7f, tone::Hole}, {1, tone::HoleRim}});
    cairo_fill(cr);
    Gloss(c, -24, -30, 12, 6, 0.6);
}

// An orange slice.
void OrangeSlice(PegGrid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 0, 0, 58); }, g.shadow());
    Circle(cr, 0, 0, 58);
    Ball(g, tone::OrangeLight, tone::Orange, tone::OrangeDark);
    Circle(cr, 0, 0, 49);
    Fill(c, tone::OrangePith);
    for (int k = 0; k < 8; ++k) {
        double a0 = k * Pi / 4 + 0.06, a1 = (k + 1) * Pi / 4 - 0.06;
        cairo_move_to(cr, 4 * std::cos((a0 + a1) / 2), 4 * std::sin((a0 + a1) / 2));
        cairo_arc(cr, 0, 0, 44, a0, a1);
        cairo_close_path(cr);
        g.Radial(0, 0, 4, 46, {{0, tone::OrangeFleshLight}, {1, tone::OrangeFlesh}});
        cairo_fill(cr);
    }
    Gloss(c, -22, -26, 14, 7, 0.6);
}

// A cookie with chocolate chips.
void ChocolateChipCookie(PegGrid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto cookie = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        for (int k = 0; k <= 40; ++k) {
            double a = k * 2 * Pi / 40, rr = 57 + 2.5 * std::sin(a * 5) + 1.5 * std::sin(a * 11);
            if (k == 0) cairo_move_to(ctx, rr * std::cos(a), rr * std::sin(a));
            else cairo_line_to(ctx, rr * std::cos(a), rr * std::sin(a));
        }
        cairo_close_path(ctx);
    };
    c.DropShadow(cookie, g.shadow());
    cookie(cr);
    Ball(g, tone::CookieLight, tone::Cookie, tone::CookieDark);
    const double chips[][2] = {{-22, -24}, {14, -30}, {30, 2}, {-30, 12}, {0, 4}, {10, 32}, {-12, 34}, {36, -22}};
    for (const auto& p : chips) {
        cairo_save(cr);
        cairo_translate(cr, p[0], p[1]);
        cairo_rotate(cr, p[0] * 0.05);
        platform::RoundedRectanglePath(cr, {-6, -5, 12, 10}, 4);
        cairo_restore(cr);
        Fill(c, tone::ChocolateChip);
    }
    Gloss(c, -22, -28, 12, 6, 0.45);
}

// A rainbow lollipop spiral.
void RainbowLollipop(PegGrid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 0, 0, 58); }, g.shadow());
    Circle(cr, 0, 0, 58);
    Fill(c, tone::BubbleCream);
    const Color colors[] = {tone::RainbowRed, tone::LollipopOrange, tone::LollipopYellow, tone::LollipopGreen,
                            tone::RainbowBlue, tone::LollipopViolet};
    cairo_save(cr);
    Circle(cr, 0, 0, 56);
    cairo_clip(cr);
    for (int k = 0; k < 6; ++k) {
        cairo_new_path(cr);
        for (int i = 0; i <= 120; ++i) {
            double t = i / 120.0, a = t * 4 * Pi + k * Pi / 3, rr = t * 62;
            if (i == 0) cairo_move_to(cr, 0, 0);
            else cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
        }
        Stroke(cr, colors[k], 9);
    }
    cairo_restore(cr);
    Circle(cr, 0, 0, 58);
    g.Radial(-18, -22, 10, 66, {{0, palette::White.WithAlpha(0.2f)}, {0.7f, palette::Black.WithAlpha(0)}, {1, tone::LollipopRim.WithAlpha(0.22f)}});
    cairo_fill(cr);
    Gloss(c, -20, -28, 20, 11);
}

// A cut sugar gem.
void SugarGem(PegGrid& g) {
    CairoCanvas& c = g.c;
    cairo_t* cr = g.c.cr();
    auto gem = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        for (int k = 0; k < 8; ++k) {
            double a = -Pi / 2 + Pi / 8 + k * Pi / 4;
            cairo_line_to(ctx, 60 * std::cos(a), 60 * std::sin(a));
        }
        cairo_close_path(ctx);
    };
    c.DropShadow(gem, g.shadow());
    gem(cr);
    Ball(g, tone::GemLight, tone::Gem, tone::GemDark, 72);
    // Facets: an inner table and rays to the corners.
    cairo_new_sub_path(cr);
    for (int k = 0; k < 8; ++k) {
        double a = -Pi / 2 + Pi / 8 + k * Pi / 4;
        cairo_line_to(cr, 32 * std::cos(a), 32 * std::sin(a));
    }
    cairo_close_path(cr);
    g.Linear(-30, -30, 30, 30, {{0, tone::GemTableLight.WithAlpha(0.9f)}, {1, tone::GemTable.WithAlpha(0.6f)}});
    cairo_fill(cr);
    for (int k = 0; k < 8; ++k) {
        double a = -Pi / 2 + Pi / 8 + k * Pi / 4;
        cairo_move_to(cr, 32 * std::cos(a), 32 * std::sin(a));
        cairo_line_to(cr, 60 * std::cos(a), 60 * std::sin(a));
    }
    Stroke(cr, palette::White.WithAlpha(0.55f), 2.5);
    // Darker lower facets.
    for (int k = 2; k < 5; ++k) {
        double a0 = -Pi / 2 + Pi / 8 + k * Pi / 4, a1 = a0 + Pi / 4;
        cairo_move_to(cr, 32 * std::cos(a0), 32 * std::sin(a0));
        cairo_line_to(cr, 60 * std::cos(a0), 60 * std::sin(a0));
        cairo_line_to(cr, 60 * std::cos(a1), 60 * std::sin(a1));
        cairo_line_to(cr, 32 * std::cos(a1), 32 * std::sin(a1));
        cairo_close_path(cr);
    }
    Fill(c, tone::GemFacetShade.WithAlpha(0.18f));
    Sparkle(cr, -22, -26, 13, 0.15);
    Fill(c, Color::White());
}

using Painter = void (*)(PegGrid& g);

// Skins 1 on, in their ids' order (skin 0 is the board's own candy ball).
constexpr Painter Painters[] = {
    MintGumdrop,
    LemonJellyBean,
    BlueberryButton,
    GoldenStar,
    Flower,
    RedHeart,
    PeppermintPinwheel,
    ChocolateTruffle,
    LavenderGumball,
    SprinkleDonut,
    OrangeSlice,
    ChocolateChipCookie,
    RainbowLollipop,
    SugarGem,
};
static_assert(std::size(Painters) + 1 == SkinArt::PegCount);

}  // namespace pegs

void PaintPeg(CairoCanvas& c, int id, double x, double y, double r) {
    if (id == 0) {
        CandyBall(c, x, y, r * 30 / 30, palette::Pink, palette::Raspberry);
        return;
    }
    PegGrid g(c, x, y, r);
    if (id >= 1 && id <= static_cast<int>(std::size(pegs::Painters))) pegs::Painters[id - 1](g);
}

// A rope lying in a soft wave across a preview: the texture sampled along the
// curve pixel by pixel, so stripes follow the bend, with a shadow below.
std::vector<std::uint8_t> RopePreview(const engine::Texture& texture) {
    constexpr int N = PreviewPixels;
    constexpr double HalfWidth = 28;
    // The curve, as a polyline with its running length.
    std::vector<engine::Vec2> pts;
    for (int i = 0; i <= 80; ++i) {
        double t = i / 80.0;
        // The curve runs from x = 38 to x = 218 in 80 steps of 2.25 pixels. As x always grows, no
        // segment has zero length, and the divisions by len2 and len further down rely on that.
        double x = 38 + t * (N - 76);
        double y = N / 2.0 - 38 * std::sin((t - 0.5) * 2 * Pi * 0.9) + (t - 0.5) * 30;
        pts.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    std::vector<double> run(pts.size(), 0);
    for (std::size_t i = 1; i < pts.size(); ++i) {
        double dx = pts[i].x - pts[i - 1].x, dy = pts[i].y - pts[i - 1].y;
        // Adds up the real length along the bend. Using x instead would stretch the stripes where
        // the rope is steep.
        run[i] = run[i - 1] + std::sqrt(dx * dx + dy * dy);
    }
    // One repeat of the texture spans 2.5 rope widths, as on the board.
    const double repeat = 2 * HalfWidth * texture.width() / texture.height();
    const auto& tex = texture.pixels();
    const int tw = texture.width(), th = texture.height();
    // Blends the four nearest texels for one channel. Along the rope u wraps round, so 1.25 reads
    // like 0.25, while v is held between the two edges. With a width of 160, u = 0.25 gives fx =
    // 39.5, an even mix of columns 39 and 40.
    auto sample = [&](double u, double v, int ch) {
        u = u - std::floor(u);
        double fx = u * tw - 0.5, fy = std::clamp(v, 0.0, 1.0) * (th - 1);
        int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        double ax = fx - x0, ay = fy - y0;
        auto at = [&](int x, int y) {
            // The remainder of a negative number is negative in C++, so the width is added before
            // the second one. Column -1, which occurs at u = 0, becomes the last column.
            x = ((x % tw) + tw) % tw;
            y = std::clamp(y, 0, th - 1);
            return static_cast<double>(tex[static_cast<std::size_t>((y * tw + x) * 4 + ch)]);
        };
        return (at(x0, y0) * (1 - ax) + at(x0 + 1, y0) * ax) * (1 - ay) + (at(x0, y0 + 1) * (1 - ax) + at(x0 + 1, y0 + 1) * ax) * ay;
    };
    CairoCanvas c(N, N);
    // The shadow first, as a stroke of the same curve.
    c.DropShadow([&](cairo_t* ctx) {
        cairo_new_path(ctx);
        for (const auto& p : pts) cairo_line_to(ctx, p.x, p.y + 3);
        cairo_set_line_width(ctx, 2 * HalfWidth);
        cairo_set_line_cap(ctx, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(ctx);
    }, platform::Shadow{{0, 8}, 12, palette::Shadow.WithAlpha(0.3f)});
    // The nearest point of the curve for every pixel near it: each segment
    // visits only the pixels within a rope's width of it.
    std::vector<double> best(static_cast<std::size_t>(N) * N, 1e18), along(best.size(), 0), side(best.size(), 0);
    // A little more than the 28.5 pixels at which coverage ends, so no partly covered edge pixel
    // is missed. Pixels outside the boxes keep the huge starting distance and come out empty.
    const double reach = HalfWidth + 1.5;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const double ax = pts[i - 1].x, ay = pts[i - 1].y, bx = pts[i].x - ax, by = pts[i].y - ay;
        const double len2 = bx * bx + by * by, len = std::sqrt(len2);
        const int x0 = std::max(0, static_cast<int>(std::min(ax, ax + bx) - reach));
        const int x1 = std::min(N - 1, static_cast<int>(std::max(ax, ax + bx) + reach));
        const int y0 = std::max(0, static_cast<int>(std::min(ay, ay + by) - reach));
        const int y1 = std::min(N - 1, static_cast<int>(std::max(ay, ay + by) + reach));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // Projects the pixel's centre on the segment, 0 being its start and 1 its end. The
                // clamp makes pixels past an end measure to the end point, which rounds off the
                // ends of the rope.
                const double t = std::clamp(((x + 0.5 - ax) * bx + (y + 0.5 - ay) * by) / len2, 0.0, 1.0);
                const double px = x + 0.5 - (ax + t * bx), py = y + 0.5 - (ay + t * by);
                const double d = px * px + py * py;
                const std::size_t o = static_cast<std::size_t>(y * N + x);
                // Boxes of neighbouring segments overlap, so a pixel is visited several times and
                // keeps the values of the nearest segment. On a tie the earlier one stays.
                if (d < best[o]) {
                    best[o] = d;
                    along[o] = run[i - 1] + t * len;
                    side[o] = (bx * py - by * px) / len;  // signed distance across
                }
            }
    }
    std::vector<std::uint8_t> rope(static_cast<std::size_t>(N) * N * 4, 0);
    for (std::size_t o = 0; o < best.size(); ++o) {
        // Smooths the edge over one pixel: full cover up to a distance of 27.5, half at 28 and
        // none from 28.5 on.
        const double cover = std::clamp(HalfWidth + 0.5 - std::sqrt(best[o]), 0.0, 1.0);
        if (cover <= 0) continue;
        // Across the rope: the texture's top is the rope's left side.
        const double v = (side[o] + HalfWidth) / (2 * HalfWidth), u = along[o] / repeat;
        // Colours are stored as sampled and only the alpha is scaled by the coverage, so the edge
        // fades out without darkening.
        for (int ch = 0; ch < 3; ++ch) rope[o * 4 + ch] = static_cast<std::uint8_t>(std::clamp(sample(u, v, ch), 0.0, 255.0));
        rope[o * 4 + 3] = static_cast<std::uint8_t>(std::clamp(sample(u, v, 3) * cover, 0.0, 255.0));
    }
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, N, N);
    platform::RgbaToCairo(rope.data(), N, N, layer);
    // The rope is laid over the shadow already on the canvas. The context holds its own reference
    // to the layer, so destroying it after the paint only gives up this function's share.
    cairo_set_source_surface(c.cr(), layer, 0, 0);
    cairo_paint(c.cr());
    cairo_surface_destroy(layer);
    return c.ToRgba();
}

}  // namespace

SkinArt::SkinArt(std::filesystem::path boardCache, std::filesystem::path tilesCache)
    : _board(std::move(boardCache), CacheKey()), _tiles(std::move(tilesCache), CacheKey()), _ropes(RopeCount) {
    platform::ContrastLook::AddVariant("lock", [this] {
        return _tiles.Sprite("lock-hc", 112, 112, 100, [](CairoCanvas& c) { platform::icons::Padlock(c, {6, 4, 100, 100}, true); })->texture;
    });
}

// The one shared instance, built on the first call and kept until the program ends. The painters
// from Catalog hold a pointer to their SkinArt, so they can rely on this one.
SkinArt& SkinArt::Get() {
    static SkinArt art(platform::PictureBook::FileFor("skin-board"), platform::PictureBook::FileFor("skin-tiles"));
    return art;
}

// The key changes with the art hash or with the cairo library loaded at run time, since another
// cairo may draw the same shapes slightly differently.
std::string SkinArt::CacheKey() { return std::string("skin-art ") + QUENBY_SKIN_ART_HASH + " cairo " + cairo_version_string(); }

engine::MaterialPtr SkinArt::Rope(int id) {
    if (id < 0 || id >= RopeCount) return nullptr;
    auto& made = _ropes[static_cast<std::size_t>(id)];
    if (made) return made;
    const std::string name = "ropeSkin" + std::to_string(id);
    if (id == 0) {
        // Exactly the board's rope.
        made = engine::Material::Create(name, TwistRope("rope0", tone::BoardRopeCream, tone::BoardRopePink));
    } else {
        auto painted = _board.Texture("rope" + std::to_string(id), RopeW, RopeH, [id](CairoCanvas& c) { PaintRope(c, id); });
        made = engine::Material::Create(
            name, engine::Texture::Create(RopeW, RopeH, SoftRopeEdges(painted->pixels(), RopeW, RopeH, 5), painted->name()));
    }
    return made;
}

engine::SpritePtr SkinArt::Peg(int id) {
    if (id < 0 || id >= PegCount) return nullptr;
    // Peg 0 has half the pixels at half the density: 96 / 160 and 192 / 320 are both 0.6 units,
    // and the radii 30 / 160 and 60 / 320 are both 0.1875. Swapping skins therefore does not
    // change the size on the board.
    if (id == 0) return _board.Sprite("peg0", 96, 96, 160, [](CairoCanvas& c) { PaintPeg(c, 0, 48, 48, 30); });
    return _board.Sprite("peg" + std::to_string(id), PegPixels, PegPixels, PegPpu,
                  [id](CairoCanvas& c) { PaintPeg(c, id, PegPixels / 2.0, PegPixels / 2.0 - 2, 60); });
}

engine::SpritePtr SkinArt::Preview(Reward::Prize kind, int id) {
    if (kind == Reward::Prize::Rope) {
        // Goes through Rope, so the preview samples the very texture the board uses and also
        // creates that material if it was not made yet.
        engine::MaterialPtr rope = Rope(id);
        if (!rope) return nullptr;
        engine::TexturePtr texture = rope->texture;
        return _tiles.Sprite("ropePreview" + std::to_string(id), PreviewPixels, PreviewPixels, 200,
                      [texture](CairoCanvas& c) {
                          auto rgba = RopePreview(*texture);
                          // Writes the finished pixels straight to the canvas surface, as
                          // RopePreview has already put the shadow under the rope.
                          platform::RgbaToCairo(rgba.data(), PreviewPixels, PreviewPixels, cairo_get_target(c.cr()));
                      });
    }
    if (kind == Reward::Prize::Point) {
        if (id < 0 || id >= PegCount) return nullptr;
        // The centre sits 6 pixels above the middle. With a radius of 86 the peg spans 36 to 208
        // from top to bottom, which leaves more room below for the shadow.
        return _tiles.Sprite("pegPreview" + std::to_string(id), PreviewPixels, PreviewPixels, 200, [id](CairoCanvas& c) {
            // Skin 0 is drawn by the board's brush at this size too.
            PaintPeg(c, id, PreviewPixels / 2.0, PreviewPixels / 2.0 - 6, id == 0 ? 82 : 86);
        });
    }
    return nullptr;
}

// Works from the normal preview, which is fetched first. The result keeps its size and density, so
// a tile can swap the two without a shift. A null preview gives null here.
engine::SpritePtr SkinArt::Locked(Reward::Prize kind, int id) {
    engine::SpritePtr preview = Preview(kind, id);
    if (!preview) return nullptr;
    const std::string name = preview->name + "Locked";
    // The painters capture local variables by reference and are valid only while this call runs.
    return _tiles.SpriteOf(name, preview->pixelsPerUnit, [&] {
        return _tiles.Derived(name, preview->texture->width(), preview->texture->height(),
                             [&] { return LockedLook(preview->texture->pixels()); });
    });
}

engine::SpritePtr SkinArt::Tile() {
    // Corners of 28 units at twice the size, with a shadow margin of 16 units.
    static constexpr int Size = 2 * (32 + 56) + 16;
    return _tiles.Sprite("tile", Size, Size, 100, [](CairoCanvas& c) {
        engine::Rect box{32, 28, Size - 64.0f, Size - 64.0f};
        c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, box, 56); }, SoftShadow(2));
        platform::RoundedRectanglePath(c.cr(), box, 56);
        c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, Color::White()}, {1, palette::Cream}});
        cairo_fill(c.cr());
        platform::RoundedRectanglePath(c.cr(), {box.x + 3, box.y + 3, box.width - 6, box.height - 6}, 53);
        c.SetColor(palette::White.WithAlpha(0.7f));
        cairo_set_line_width(c.cr(), 3);
        cairo_stroke(c.cr());
    }, 94);
}

engine::SpritePtr SkinArt::TileSelected() {
    static constexpr int Size = 2 * (32 + 56) + 16;
    return _tiles.Sprite("tileSelected", Size, Size, 100, [](CairoCanvas& c) {
        engine::Rect box{32, 28, Size - 64.0f, Size - 64.0f};
        c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, box, 56); },
                     platform::Shadow{{0, 10}, 18, palette::Raspberry.WithAlpha(0.3f)});
        platform::RoundedRectanglePath(c.cr(), box, 56);
        c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, Color::White()}, {1, tone::TileInUseBottom}});
        cairo_fill(c.cr());
        platform::RoundedRectanglePath(c.cr(), {box.x + 4, box.y + 4, box.width - 8, box.height - 8}, 52);
        c.SetColor(palette::Raspberry);
        cairo_set_line_width(c.cr(), 8);
        cairo_stroke(c.cr());
    }, 94);
}

engine::SpritePtr SkinArt::Check() {
    return _tiles.Sprite("check", 112, 112, 100, [](CairoCanvas& c) { platform::icons::TickBadge(c, {6, 4, 100, 100}, tone::CheckMint); });
}

engine::SpritePtr SkinArt::Lock() {
    return _tiles.Sprite("lock", 112, 112, 100, [](CairoCanvas& c) { platform::icons::Padlock(c, {6, 4, 100, 100}); });
}

// Lists the ropes and then the pegs, with ids counted from 0 in both. The entries hold painters
// instead of pictures; these keep `this`, so the SkinArt must outlive the list. The id is captured
// by value, as the loop variable moves on.
std::vector<RewardsSprites::VisualItemExtended> SkinArt::Catalog() {
    std::vector<RewardsSprites::VisualItemExtended> items;
    for (int id = 0; id < RopeCount; ++id) {
        RewardsSprites::VisualItemExtended item;
        item.id = id;
        item.type = Reward::Prize::Rope;
        item.paintSprite = [this, id] { return Preview(Reward::Prize::Rope, id); };
        item.paintMaterial = [this, id] { return Rope(id); };
        items.push_back(std::move(item));
    }
    for (int id = 0; id < PegCount; ++id) {
        RewardsSprites::VisualItemExtended item;
        item.id = id;
        item.type = Reward::Prize::Point;
        item.paintSprite = [this, id] { return Preview(Reward::Prize::Point, id); };
        // Pegs get a board picture apart from the preview, while ropes get a material instead.
        item.paintPointSprite = [this, id] { return Peg(id); };
        items.push_back(std::move(item));
    }
    return items;
}
