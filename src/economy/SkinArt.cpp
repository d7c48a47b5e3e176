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

// Rope textures after the first are drawn at twice the board's 80 x 32.
constexpr int RopeW = 160;
constexpr int RopeH = 64;
constexpr int PegPixels = 192;    // board pegs after the first: 0.6 world units
constexpr float PegPpu = 320;
constexpr int PreviewPixels = 256;

// Diagonal bands across the strip, `period` apart, each `width` wide along
// the rope and leaning by `lean` pixels from bottom to top.
void Bands(CairoCanvas& c, double period, double width, double offset, double lean, Color color) {
    cairo_t* cr = c.cr();
    for (double x = offset - 2 * period - std::abs(lean); x < RopeW + period + std::abs(lean); x += period) {
        cairo_move_to(cr, x, RopeH);
        cairo_line_to(cr, x + width, RopeH);
        cairo_line_to(cr, x + width + lean, 0);
        cairo_line_to(cr, x + lean, 0);
        cairo_close_path(cr);
    }
    Fill(c, color);
}

// Draws a mark three times, a strip apart, so the texture repeats without a seam.
template <typename F>
void Wrapped(F&& mark) {
    for (double dx : {-static_cast<double>(RopeW), 0.0, static_cast<double>(RopeW)}) mark(dx);
}

// A fixed scatter: the same sprinkles every time the texture is drawn.
struct Scatter {
    unsigned seed;
    double Next() {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 8) & 0xFFFF) / 65535.0;
    }
};

void PaintRope(CairoCanvas& c, int id) {
    cairo_t* cr = c.cr();
    switch (id) {
        case 1:  // mint twist: mint bands edged by a thin deep-mint line
            c.Clear(Color::Hex(0xf4fffb));
            Bands(c, 80, 34, 0, 40, Color::Hex(0x6fd8bd));
            Bands(c, 80, 6, 40, 40, Color::Hex(0x2fae8e));
            break;
        case 2:  // lavender ribbon: two thin cream lines on lilac, leaning the other way
            c.Clear(Color::Hex(0xb49cf0));
            Bands(c, 40, 7, 0, -40, Color::Hex(0xfdf6ff));
            Bands(c, 40, 4, 14, -40, Color::Hex(0xfdf6ff, 0.8f));
            break;
        case 3: {  // rainbow
            const Color colors[] = {Color::Hex(0xff6b7f), Color::Hex(0xffa24d), Color::Hex(0xffd84d), Color::Hex(0x7ddc6a),
                                    Color::Hex(0x4fd1c5), Color::Hex(0x5aa8ff), Color::Hex(0x9b7bff), Color::Hex(0xff7fd0)};
            c.Clear(colors[0]);
            for (int k = 0; k < 8; ++k) Bands(c, 160, 21, k * 20, 40, colors[k]);
            break;
        }
        case 4: {  // liquorice: a glossy dark twist
            c.Clear(Color::Hex(0x2a1a2c));
            Bands(c, 40, 20, 0, 40, Color::Hex(0x4a3050));
            Bands(c, 40, 5, 3, 40, Color::Hex(0x8c6a94, 0.8f));
            break;
        }
        case 5: {  // strawberry with cream dots
            c.Clear(Color::Hex(0xff7fa6));
            c.SetColor(Color::Hex(0xfff4f7));
            Wrapped([&](double dx) {
                for (int k = 0; k < 4; ++k) {
                    Circle(cr, dx + k * 40 + 10, 20, 7.5);
                    Circle(cr, dx + k * 40 + 30, 45, 7.5);
                }
            });
            cairo_fill(cr);
            break;
        }
        case 6: {  // gold glitter
            c.SetLinearGradient({0, 0}, {RopeW, 0}, {{0, Color::Hex(0xffd66b)}, {0.5f, Color::Hex(0xffc23d)}, {1, Color::Hex(0xffd66b)}});
            cairo_paint(cr);
            Bands(c, 40, 14, 0, 40, Color::Hex(0xffe8a3, 0.55f));
            Scatter s{11};
            for (int k = 0; k < 26; ++k) {
                double x = s.Next() * RopeW, y = 8 + s.Next() * (RopeH - 16), r = 1.6 + s.Next() * 2.6;
                bool star = k % 3 == 0;
                Wrapped([&](double dx) {
                    if (star) Sparkle(cr, x + dx, y, r * 2.4, 0.15);
                    else Circle(cr, x + dx, y, r * 0.8);
                });
                c.SetColor(star ? Color::White() : Color::Hex(0xfff6d6, 0.9f));
                cairo_fill(cr);
            }
            break;
        }
        case 7:  // blueberry and lemon in a two-tone twist
            c.Clear(Color::Hex(0x7fbaff));
            Bands(c, 80, 36, 0, 40, Color::Hex(0xffdf6b));
            Bands(c, 40, 4, 38, 40, Color::Hex(0xffffff, 0.9f));
            break;
        case 8: {  // milk chocolate with sprinkles
            c.Clear(Color::Hex(0x9a5b3c));
            Bands(c, 40, 16, 0, 40, Color::Hex(0xa9694a));
            const Color colors[] = {Color::Hex(0xff8fb8), Color::Hex(0x8fe3cf), Color::Hex(0xffd27f), Color::Hex(0xb9a7f2),
                                    Color::Hex(0xffffff)};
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
            break;
        }
        case 9:  // cherry and lime: thin festive stripes on white
            c.Clear(Color::Hex(0xfffafa));
            Bands(c, 40, 12, 0, 40, Color::Hex(0xf0445e));
            Bands(c, 40, 6, 22, 40, Color::Hex(0x62c46a));
            break;
        case 10: {  // bubblegum with a cream zigzag
            c.Clear(Color::Hex(0xff9fcf));
            cairo_move_to(cr, -20, 46);
            for (int k = 0; k <= 9; ++k) cairo_line_to(cr, -20 + (k + 1) * 20, k % 2 == 0 ? 18 : 46);
            cairo_set_line_width(cr, 8);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            c.SetColor(Color::Hex(0xfff7fb));
            cairo_stroke(cr);
            c.SetColor(Color::Hex(0xe85fa0, 0.6f));
            Wrapped([&](double dx) {
                for (int k = 0; k < 8; ++k) Circle(cr, dx + k * 20 + 10, k % 2 == 0 ? 52 : 12, 3);
            });
            cairo_fill(cr);
            break;
        }
        case 11: {  // a starry night
            c.SetLinearGradient({0, 0}, {0, RopeH}, {{0, Color::Hex(0x3b3f8f)}, {1, Color::Hex(0x23265e)}});
            cairo_paint(cr);
            Bands(c, 80, 30, 10, 40, Color::Hex(0x5a4fb0, 0.45f));
            Scatter s{3};
            for (int k = 0; k < 7; ++k) {
                double x = k * (RopeW / 7.0) + s.Next() * 10, y = 16 + s.Next() * 32;
                Wrapped([&](double dx) { StarPath(cr, x + dx, y, 7, 3, 5, s.seed % 7 * 0.1); });
                Fill(c, Color::Hex(0xffe27a));
            }
            for (int k = 0; k < 16; ++k) {
                double x = s.Next() * RopeW, y = 8 + s.Next() * (RopeH - 16);
                Wrapped([&](double dx) { Circle(cr, x + dx, y, 1.5); });
                Fill(c, Color(1, 1, 1, 0.85f));
            }
            break;
        }
        default: break;
    }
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
        return {{0, static_cast<float>(dy * k)}, static_cast<float>(blur * k), Color(0.4f, 0.1f, 0.25f, 0.33f)};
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
    g.Radial(-18, -22, 4, reach, {{0, light}, {0.55f, base}, {1, dark}});
    cairo_fill(g.c.cr());
}

void PaintPeg(CairoCanvas& c, int id, double x, double y, double r) {
    cairo_t* cr = c.cr();
    if (id == 0) {
        CandyBall(c, x, y, r * 30 / 30, palette::Pink, palette::Raspberry);
        return;
    }
    PegGrid g(c, x, y, r);
    switch (id) {
        case 1: {  // a mint gumdrop with sugar crystals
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
            Ball(g, Color::Hex(0xc9fbe9), Color::Hex(0x6fd8bd), Color::Hex(0x2f9e86), 80);
            Scatter s{9};
            c.SetColor(Color(1, 1, 1, 0.75f));
            for (int k = 0; k < 34; ++k) {
                double a = s.Next() * 2 * Pi, d = std::sqrt(s.Next()) * 48;
                double px = std::cos(a) * d, py = std::sin(a) * d * 0.85 - 4;
                cairo_rectangle(cr, px - 1.8, py - 1.8, 3.6, 3.6);
            }
            cairo_fill(cr);
            Gloss(c, -18, -30, 20, 10);
            break;
        }
        case 2: {  // a lemon jelly bean, speckled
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
            Ball(g, Color::Hex(0xfff6b8), Color::Hex(0xffd84d), Color::Hex(0xe8a21f), 76);
            Scatter s{13};
            c.SetColor(Color::Hex(0xe8901f, 0.55f));
            for (int k = 0; k < 14; ++k) {
                double a = s.Next() * 2 * Pi, d = std::sqrt(s.Next()) * 34;
                Ellipse(cr, std::cos(a) * d, std::sin(a) * d * 0.8 + 4, 2.4, 1.6);
                cairo_fill(cr);
            }
            Gloss(c, -22, -24, 20, 9);
            break;
        }
        case 3: {  // a blueberry button candy with four holes
            c.DropShadow([](cairo_t* ctx) { Circle(ctx, 0, 0, 58); }, g.shadow());
            Circle(cr, 0, 0, 58);
            Ball(g, Color::Hex(0xcfe6ff), Color::Hex(0x7aaef5), Color::Hex(0x4a78c9));
            Circle(cr, 0, 2, 42);
            g.Radial(10, 14, 6, 48, {{0, Color::Hex(0x8fbcff)}, {1, Color::Hex(0x5f8fdf)}});
            cairo_fill(cr);
            Circle(cr, 0, 0, 42);
            Stroke(cr, Color(1, 1, 1, 0.45f), 3);
            for (int k = 0; k < 4; ++k) {
                double hx = (k % 2 == 0 ? -13 : 13), hy = (k < 2 ? -13 : 13);
                Circle(cr, hx, hy + 1.5, 7);
                Fill(c, Color(1, 1, 1, 0.5f));
                Circle(cr, hx, hy, 7);
                Fill(c, Color::Hex(0x36589c));
            }
            Gloss(c, -22, -28, 18, 9);
            break;
        }
        case 4: {  // a golden star
            auto star = [](cairo_t* ctx) { SoftStarPath(ctx, 0, 4, 64, 30); };
            c.DropShadow(star, g.shadow());
            star(cr);
            Ball(g, Color::Hex(0xfff3b8), Color::Hex(0xffc94d), Color::Hex(0xe8932a), 70);
            SoftStarPath(cr, 0, 4, 46, 21);
            Stroke(cr, Color(1, 1, 1, 0.4f), 3);
            Gloss(c, -12, -18, 12, 6);
            break;
        }
        case 5: {  // a flower with five petals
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
                g.Radial(px - 8, py - 10, 2, 34, {{0, Color::Hex(0xffe0ee)}, {0.6f, Color::Hex(0xff9cc5)}, {1, Color::Hex(0xe36a9d)}});
                cairo_fill(cr);
            }
            Circle(cr, 0, 0, 22);
            g.Radial(-6, -8, 2, 26, {{0, Color::Hex(0xfff6c2)}, {0.6f, Color::Hex(0xffd045)}, {1, Color::Hex(0xe89a1c)}});
            cairo_fill(cr);
            c.SetColor(Color::Hex(0xd9821e, 0.6f));
            for (int k = 0; k < 7; ++k) {
                double a = k * 2 * Pi / 7;
                Circle(cr, std::cos(a) * 11, std::sin(a) * 11, 2.2);
            }
            cairo_fill(cr);
            Gloss(c, -8, -10, 7, 4);
            break;
        }
        case 6: {  // a red heart
            auto heart = [](cairo_t* ctx) { HeartPath(ctx, 0, 2, 60); };
            c.DropShadow(heart, g.shadow());
            heart(cr);
            Ball(g, Color::Hex(0xff9aa8), Color::Hex(0xf0445e), Color::Hex(0xb81f3f), 74);
            Gloss(c, -26, -24, 16, 8);
            break;
        }
        case 7: {  // a peppermint pinwheel
            c.DropShadow([](cairo_t* ctx) { Circle(ctx, 0, 0, 58); }, g.shadow());
            Circle(cr, 0, 0, 58);
            Fill(c, Color::Hex(0xfffafa));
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
            Fill(c, Color::Hex(0xf0445e));
            cairo_restore(cr);
            Circle(cr, 0, 0, 58);
            g.Radial(-18, -22, 10, 66, {{0, Color(1, 1, 1, 0.15f)}, {0.7f, Color(0, 0, 0, 0)}, {1, Color(0.4f, 0, 0.1f, 0.25f)}});
            cairo_fill(cr);
            Gloss(c, -20, -28, 20, 11);
            break;
        }
        case 8: {  // a chocolate truffle with a cream drizzle
            c.DropShadow([](cairo_t* ctx) { Circle(ctx, 0, 0, 57); }, g.shadow());
            Circle(cr, 0, 0, 57);
            Ball(g, Color::Hex(0xb77b58), Color::Hex(0x7a4530), Color::Hex(0x4a2519));
            cairo_save(cr);
            Circle(cr, 0, 0, 57);
            cairo_clip(cr);
            cairo_move_to(cr, -60, -18);
            for (int k = 0; k < 6; ++k) cairo_line_to(cr, -60 + (k + 1) * 20, k % 2 == 0 ? -34 : -6);
            Stroke(cr, Color::Hex(0xfff0dd, 0.92f), 6);
            cairo_move_to(cr, -60, 14);
            for (int k = 0; k < 6; ++k) cairo_line_to(cr, -60 + (k + 1) * 20, k % 2 == 0 ? 0 : 28);
            Stroke(cr, Color::Hex(0xfff0dd, 0.8f), 5);
            cairo_restore(cr);
            Gloss(c, -20, -30, 14, 7, 0.55);
            break;
        }
        case 9: {  // a lavender gumball with glitter
            c.DropShadow([](cairo_t* ctx) { Circle(ctx, 0, 0, 58); }, g.shadow());
            Circle(cr, 0, 0, 58);
            Ball(g, Color::Hex(0xebe2ff), Color::Hex(0xb9a7f2), Color::Hex(0x7c63c9));
            Scatter s{21};
            for (int k = 0; k < 16; ++k) {
                double a = s.Next() * 2 * Pi, d = std::sqrt(s.Next()) * 46;
                bool star = k % 4 == 0;
                if (star) Sparkle(cr, std::cos(a) * d, std::sin(a) * d, 8, 0.15);
                else Circle(cr, std::cos(a) * d, std::sin(a) * d, 2.2);
                Fill(c, Color(1, 1, 1, star ? 0.95f : 0.7f));
            }
            Gloss(c, -20, -30, 20, 11);
            break;
        }
        case 10: {  // a donut with pink icing and sprinkles
            auto ring = [](cairo_t* ctx) {
                Circle(ctx, 0, 0, 58);
                cairo_new_sub_path(ctx);
                cairo_arc_negative(ctx, 0, 0, 18, 0, -2 * Pi);
            };
            c.DropShadow(ring, g.shadow());
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            ring(cr);
            Ball(g, Color::Hex(0xf7d29a), Color::Hex(0xe0a35e), Color::Hex(0xb9743a));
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
            Ball(g, Color::Hex(0xffd5e6), Color::Hex(0xff8fb8), Color::Hex(0xe0608f));
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            const Color colors[] = {Color::White(), Color::Hex(0x8fe3cf), Color::Hex(0xffd27f), Color::Hex(0xb9a7f2)};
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
            g.Radial(3, 4, 6, 20, {{0, Color::Hex(0xf7ebe4)}, {0.7f, Color::Hex(0xf0dcd6)}, {1, Color::Hex(0xc99a86)}});
            cairo_fill(cr);
            Gloss(c, -24, -30, 12, 6, 0.6);
            break;
        }
        case 11: {  // an orange slice
            c.DropShadow([](cairo_t* ctx) { Circle(ctx, 0, 0, 58); }, g.shadow());
            Circle(cr, 0, 0, 58);
            Ball(g, Color::Hex(0xffd08a), Color::Hex(0xff9a3c), Color::Hex(0xe06a1a));
            Circle(cr, 0, 0, 49);
            Fill(c, Color::Hex(0xfff3dc));
            for (int k = 0; k < 8; ++k) {
                double a0 = k * Pi / 4 + 0.06, a1 = (k + 1) * Pi / 4 - 0.06;
                cairo_move_to(cr, 4 * std::cos((a0 + a1) / 2), 4 * std::sin((a0 + a1) / 2));
                cairo_arc(cr, 0, 0, 44, a0, a1);
                cairo_close_path(cr);
                g.Radial(0, 0, 4, 46, {{0, Color::Hex(0xffd36b)}, {1, Color::Hex(0xffa03c)}});
                cairo_fill(cr);
            }
            Gloss(c, -22, -26, 14, 7, 0.6);
            break;
        }
        case 12: {  // a cookie with chocolate chips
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
            Ball(g, Color::Hex(0xf5d39b), Color::Hex(0xdca763), Color::Hex(0xa96f35));
            const double chips[][2] = {{-22, -24}, {14, -30}, {30, 2}, {-30, 12}, {0, 4}, {10, 32}, {-12, 34}, {36, -22}};
            for (const auto& p : chips) {
                cairo_save(cr);
                cairo_translate(cr, p[0], p[1]);
                cairo_rotate(cr, p[0] * 0.05);
                platform::RoundedRectanglePath(cr, {-6, -5, 12, 10}, 4);
                cairo_restore(cr);
                Fill(c, Color::Hex(0x5a3224));
            }
            Gloss(c, -22, -28, 12, 6, 0.45);
            break;
        }
        case 13: {  // a rainbow lollipop spiral
            c.DropShadow([](cairo_t* ctx) { Circle(ctx, 0, 0, 58); }, g.shadow());
            Circle(cr, 0, 0, 58);
            Fill(c, Color::Hex(0xfff7fb));
            const Color colors[] = {Color::Hex(0xff6b7f), Color::Hex(0xffb14d), Color::Hex(0xffdf5e), Color::Hex(0x6fd8a0),
                                    Color::Hex(0x5aa8ff), Color::Hex(0xa486ff)};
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
            g.Radial(-18, -22, 10, 66, {{0, Color(1, 1, 1, 0.2f)}, {0.7f, Color(0, 0, 0, 0)}, {1, Color(0.3f, 0, 0.2f, 0.22f)}});
            cairo_fill(cr);
            Gloss(c, -20, -28, 20, 11);
            break;
        }
        case 14: {  // a cut sugar gem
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
            Ball(g, Color::Hex(0xd6fbff), Color::Hex(0x6fd6ea), Color::Hex(0x2c9bbd), 72);
            // Facets: an inner table and rays to the corners.
            cairo_new_sub_path(cr);
            for (int k = 0; k < 8; ++k) {
                double a = -Pi / 2 + Pi / 8 + k * Pi / 4;
                cairo_line_to(cr, 32 * std::cos(a), 32 * std::sin(a));
            }
            cairo_close_path(cr);
            g.Linear(-30, -30, 30, 30, {{0, Color::Hex(0xeafdff, 0.9f)}, {1, Color::Hex(0x8fe6f5, 0.6f)}});
            cairo_fill(cr);
            for (int k = 0; k < 8; ++k) {
                double a = -Pi / 2 + Pi / 8 + k * Pi / 4;
                cairo_move_to(cr, 32 * std::cos(a), 32 * std::sin(a));
                cairo_line_to(cr, 60 * std::cos(a), 60 * std::sin(a));
            }
            Stroke(cr, Color(1, 1, 1, 0.55f), 2.5);
            // Darker lower facets.
            for (int k = 2; k < 5; ++k) {
                double a0 = -Pi / 2 + Pi / 8 + k * Pi / 4, a1 = a0 + Pi / 4;
                cairo_move_to(cr, 32 * std::cos(a0), 32 * std::sin(a0));
                cairo_line_to(cr, 60 * std::cos(a0), 60 * std::sin(a0));
                cairo_line_to(cr, 60 * std::cos(a1), 60 * std::sin(a1));
                cairo_line_to(cr, 32 * std::cos(a1), 32 * std::sin(a1));
                cairo_close_path(cr);
            }
            Fill(c, Color(0.05f, 0.3f, 0.45f, 0.18f));
            Sparkle(cr, -22, -26, 13, 0.15);
            Fill(c, Color::White());
            break;
        }
        default: break;
    }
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
        double x = 38 + t * (N - 76);
        double y = N / 2.0 - 38 * std::sin((t - 0.5) * 2 * Pi * 0.9) + (t - 0.5) * 30;
        pts.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    std::vector<double> run(pts.size(), 0);
    for (std::size_t i = 1; i < pts.size(); ++i) {
        double dx = pts[i].x - pts[i - 1].x, dy = pts[i].y - pts[i - 1].y;
        run[i] = run[i - 1] + std::sqrt(dx * dx + dy * dy);
    }
    // One repeat of the texture spans 2.5 rope widths, as on the board.
    const double repeat = 2 * HalfWidth * texture.width() / texture.height();
    const auto& tex = texture.pixels();
    const int tw = texture.width(), th = texture.height();
    auto sample = [&](double u, double v, int ch) {
        u = u - std::floor(u);
        double fx = u * tw - 0.5, fy = std::clamp(v, 0.0, 1.0) * (th - 1);
        int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        double ax = fx - x0, ay = fy - y0;
        auto at = [&](int x, int y) {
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
                const double t = std::clamp(((x + 0.5 - ax) * bx + (y + 0.5 - ay) * by) / len2, 0.0, 1.0);
                const double px = x + 0.5 - (ax + t * bx), py = y + 0.5 - (ay + t * by);
                const double d = px * px + py * py;
                const std::size_t o = static_cast<std::size_t>(y * N + x);
                if (d < best[o]) {
                    best[o] = d;
                    along[o] = run[i - 1] + t * len;
                    side[o] = (bx * py - by * px) / len;  // signed distance across
                }
            }
    }
    std::vector<std::uint8_t> rope(static_cast<std::size_t>(N) * N * 4, 0);
    for (std::size_t o = 0; o < best.size(); ++o) {
        const double cover = std::clamp(HalfWidth + 0.5 - std::sqrt(best[o]), 0.0, 1.0);
        if (cover <= 0) continue;
        // Across the rope: the texture's top is the rope's left side.
        const double v = (side[o] + HalfWidth) / (2 * HalfWidth), u = along[o] / repeat;
        for (int ch = 0; ch < 3; ++ch) rope[o * 4 + ch] = static_cast<std::uint8_t>(std::clamp(sample(u, v, ch), 0.0, 255.0));
        rope[o * 4 + 3] = static_cast<std::uint8_t>(std::clamp(sample(u, v, 3) * cover, 0.0, 255.0));
    }
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, N, N);
    platform::RgbaToCairo(rope.data(), N, N, layer);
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

SkinArt& SkinArt::Get() {
    static SkinArt art(platform::PictureBook::FileFor("skin-board"), platform::PictureBook::FileFor("skin-tiles"));
    return art;
}

std::string SkinArt::CacheKey() { return std::string("skin-art ") + QUENBY_SKIN_ART_HASH + " cairo " + cairo_version_string(); }

engine::MaterialPtr SkinArt::Rope(int id) {
    if (id < 0 || id >= RopeCount) return nullptr;
    auto& made = _ropes[static_cast<std::size_t>(id)];
    if (made) return made;
    const std::string name = "ropeSkin" + std::to_string(id);
    if (id == 0) {
        // Exactly the board's rope.
        made = engine::Material::Create(name, TwistRope("rope0", Color::Hex(0xfff0e0), Color::Hex(0xf47aa5)));
    } else {
        auto painted = _board.Texture("rope" + std::to_string(id), RopeW, RopeH, [id](CairoCanvas& c) { PaintRope(c, id); });
        made = engine::Material::Create(
            name, engine::Texture::Create(RopeW, RopeH, SoftRopeEdges(painted->pixels(), RopeW, RopeH, 5), painted->name()));
    }
    return made;
}

engine::SpritePtr SkinArt::Peg(int id) {
    if (id < 0 || id >= PegCount) return nullptr;
    if (id == 0) return _board.Sprite("peg0", 96, 96, 160, [](CairoCanvas& c) { PaintPeg(c, 0, 48, 48, 30); });
    return _board.Sprite("peg" + std::to_string(id), PegPixels, PegPixels, PegPpu,
                  [id](CairoCanvas& c) { PaintPeg(c, id, PegPixels / 2.0, PegPixels / 2.0 - 2, 60); });
}

engine::SpritePtr SkinArt::Preview(Reward::Prize kind, int id) {
    if (kind == Reward::Prize::Rope) {
        engine::MaterialPtr rope = Rope(id);
        if (!rope) return nullptr;
        engine::TexturePtr texture = rope->texture;
        return _tiles.Sprite("ropePreview" + std::to_string(id), PreviewPixels, PreviewPixels, 200,
                      [texture](CairoCanvas& c) {
                          auto rgba = RopePreview(*texture);
                          platform::RgbaToCairo(rgba.data(), PreviewPixels, PreviewPixels, cairo_get_target(c.cr()));
                      });
    }
    if (kind == Reward::Prize::Point) {
        if (id < 0 || id >= PegCount) return nullptr;
        return _tiles.Sprite("pegPreview" + std::to_string(id), PreviewPixels, PreviewPixels, 200, [id](CairoCanvas& c) {
            // Skin 0 is drawn by the board's brush at this size too.
            PaintPeg(c, id, PreviewPixels / 2.0, PreviewPixels / 2.0 - 6, id == 0 ? 82 : 86);
        });
    }
    return nullptr;
}

engine::SpritePtr SkinArt::Locked(Reward::Prize kind, int id) {
    engine::SpritePtr preview = Preview(kind, id);
    if (!preview) return nullptr;
    const std::string name = preview->name + "Locked";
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
        c.SetColor(Color(1, 1, 1, 0.7f));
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
        c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, Color::White()}, {1, Color::Hex(0xffeef5)}});
        cairo_fill(c.cr());
        platform::RoundedRectanglePath(c.cr(), {box.x + 4, box.y + 4, box.width - 8, box.height - 8}, 52);
        c.SetColor(palette::Raspberry);
        cairo_set_line_width(c.cr(), 8);
        cairo_stroke(c.cr());
    }, 94);
}

engine::SpritePtr SkinArt::Check() {
    return _tiles.Sprite("check", 112, 112, 100, [](CairoCanvas& c) { platform::icons::TickBadge(c, {6, 4, 100, 100}, Color::Hex(0x5fcdb3)); });
}

engine::SpritePtr SkinArt::Lock() {
    return _tiles.Sprite("lock", 112, 112, 100, [](CairoCanvas& c) { platform::icons::Padlock(c, {6, 4, 100, 100}); });
}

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
        item.paintPointSprite = [this, id] { return Peg(id); };
        items.push_back(std::move(item));
    }
    return items;
}
