/*
 * Paints the icon back to front with cairo: ground, sprinkles, board card, holes, ropes, then
 * pegs. Every measure is a fraction of the canvas's shorter side, so the same code serves all
 * sizes, and fine details are left out below certain sizes. The helpers draw in the caller's
 * coordinates and put back any transform or clip they set, but they leave the current source
 * changed, so each shape sets its own colour before filling.
 */
#include "AppIcon.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace icon {

namespace {
using engine::Color;

constexpr double kPi = 3.14159265358979323846;
// The look's colours.
const Color Pink = Color::Hex(0xff8fb8);
const Color Raspberry = Color::Hex(0xe84a83);
const Color Cream = Color::Hex(0xfff6ea);
const Color Lavender = Color::Hex(0xb9a7f2);
const Color Mint = Color::Hex(0x8fe3cf);
const Color Lemon = Color::Hex(0xffd27f);

// Starts a new sub-path first; otherwise cairo would join the current point to the start of the
// arc with a line.
void Circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

void Source(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// A striped candy rope from a to b, w wide, with round ends.
void CandyRope(cairo_t* cr, double ax, double ay, double bx, double by, double w) {
    // The origin moves to a and the x axis turns along the rope, so everything below draws a level
    // rope from 0 to len. The outline reaches w / 2 past both ends, which puts the centres of the
    // round caps exactly on a and b.
    double len = std::hypot(bx - ax, by - ay);
    cairo_save(cr);
    cairo_translate(cr, ax, ay);
    cairo_rotate(cr, std::atan2(by - ay, bx - ax));
    platform::RoundedRectanglePath(cr, {static_cast<float>(-w / 2), static_cast<float>(-w / 2),
                                        static_cast<float>(len + w), static_cast<float>(w)},
                                   static_cast<float>(w / 2));
    cairo_save(cr);
    // Clipping keeps stripes and shading inside the rope; the preserving form leaves the outline
    // in place for the cream fill that follows.
    cairo_clip_preserve(cr);
    Source(cr, Cream);
    cairo_fill(cr);
    Source(cr, Pink);
    // Each stripe is a slanted parallelogram, 0.45 w wide and shifted by 0.7 w from top to bottom.
    // Stripes repeat every 1.1 w, which leaves 0.65 w of cream between them: for w = 20 that is 9
    // pink and 13 cream. The run starts and stops beyond the caps so that the slant leaves no bare
    // end.
    for (double x = -w * 1.5; x < len + w * 1.5; x += w * 1.1) {
        cairo_move_to(cr, x, -w);
        cairo_line_to(cr, x + w * 0.45, -w);
        cairo_line_to(cr, x + w * 0.45 + w * 0.7, w);
        cairo_line_to(cr, x + w * 0.7, w);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    // Shade on the lower side, light on the upper: the light comes from the top left.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, -w / 2, 0, w / 2);
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(shade, 0.5, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0.45, 0.1, 0.25, 0.25);
    cairo_set_source(cr, shade);
    // Paint fills the whole clip, so the gradient covers exactly the rope's shape.
    cairo_paint(cr);
    cairo_pattern_destroy(shade);
    // The first restore drops the clip, the second the move and turn; without both, later shapes
    // would be cut off or misplaced.
    cairo_restore(cr);
    cairo_restore(cr);
}

// A glossy candy peg.
void CandyPeg(cairo_t* cr, double x, double y, double r) {
    // A faint disc, 0.12 r lower, shows below the peg as its shadow.
    Circle(cr, x, y + r * 0.12, r);
    cairo_set_source_rgba(cr, 0.45, 0.2, 0.35, 0.25);
    cairo_fill(cr);
    Circle(cr, x, y, r);
    // The inner circle sits up and to the left to match the light on the ropes. The outer one is
    // larger than the peg, so the rim stops just short of full Raspberry.
    cairo_pattern_t* ball = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.35, r * 0.1, x, y, r * 1.15);
    Color light = Color::Lerp(Pink, Color::White(), 0.35f);
    cairo_pattern_add_color_stop_rgba(ball, 0, light.r, light.g, light.b, 1);
    cairo_pattern_add_color_stop_rgba(ball, 0.55, Pink.r, Pink.g, Pink.b, 1);
    cairo_pattern_add_color_stop_rgba(ball, 1, Raspberry.r, Raspberry.g, Raspberry.b, 1);
    cairo_set_source(cr, ball);
    cairo_fill(cr);
    cairo_pattern_destroy(ball);
    cairo_save(cr);
    cairo_translate(cr, x - r * 0.32, y - r * 0.42);
    cairo_scale(cr, r * 0.42, r * 0.24);
    Circle(cr, 0, 0, 1);
    // The path survives the restore already transformed, so the unit circle stays a flat ellipse
    // while the scale is gone before the fill.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
}

}  // namespace

void DrawAppIcon(platform::CairoCanvas& canvas) {
    cairo_t* cr = canvas.cr();
    // On a canvas that is not square the drawing keeps to the top left, sized by the shorter side.
    const double s = std::min(canvas.width(), canvas.height());
    canvas.Clear();

    // The ground: a rounded square with the game's gradient, a little deeper so it reads on a dock.
    const double inset = s * 0.06, radius = s * 0.22;
    engine::Rect ground{static_cast<float>(inset), static_cast<float>(inset), static_cast<float>(s - 2 * inset),
                        static_cast<float>(s - 2 * inset)};
    if (s >= 48)
        canvas.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, ground, static_cast<float>(radius)); },
                          platform::Shadow{{0, static_cast<float>(s * 0.015)}, static_cast<float>(s * 0.02),
                                           Color(0.45f, 0.2f, 0.35f, 0.3f)});
    platform::RoundedRectanglePath(cr, ground, static_cast<float>(radius));
    canvas.SetLinearGradient({0, ground.y}, {0, ground.yMax()},
                             {{0, Color::Hex(0xffb3cf)}, {0.55f, Color::Hex(0xf6c3e0)}, {1, Color::Hex(0xc8bdf7)}});
    cairo_fill(cr);
    if (s >= 64) {
        // Sprinkles at 28 %, in fixed places.
        const struct { double x, y, a; Color c; } sprinkles[] = {
            {0.16, 0.20, 0.6, Mint}, {0.84, 0.18, -0.5, Lemon}, {0.13, 0.80, -0.8, Lavender},
            {0.86, 0.83, 0.9, Mint}, {0.50, 0.11, 0.2, Color::White()}, {0.90, 0.50, 1.3, Lemon}};
        // Each entry holds a centre as fractions of s, an angle in radians and a colour. The bar
        // is drawn around the origin, so it turns about its own middle.
        for (const auto& p : sprinkles) {
            cairo_save(cr);
            cairo_translate(cr, p.x * s, p.y * s);
            cairo_rotate(cr, p.a);
            platform::RoundedRectanglePath(cr, {static_cast<float>(-s * 0.03), static_cast<float>(-s * 0.008),
                                                static_cast<float>(s * 0.06), static_cast<float>(s * 0.016)},
                                           static_cast<float>(s * 0.008));
            cairo_set_source_rgba(cr, p.c.r, p.c.g, p.c.b, 0.7);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }

    // The board: a cream card.
    const double b0 = s * 0.19, b1 = s * 0.81;
    engine::Rect board{static_cast<float>(b0), static_cast<float>(b0), static_cast<float>(b1 - b0), static_cast<float>(b1 - b0)};
    canvas.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, board, static_cast<float>(s * 0.1)); },
                      platform::Shadow{{0, static_cast<float>(s * 0.02)}, static_cast<float>(s * 0.03),
                                       Color(0.45f, 0.2f, 0.35f, 0.28f)});
    platform::RoundedRectanglePath(cr, board, static_cast<float>(s * 0.1));
    canvas.SetLinearGradient({0, board.y}, {0, board.yMax()}, {{0, Color::White()}, {1, Cream}});
    cairo_fill(cr);

    // A 3 x 3 grid of holes; a rope from the top corners bent around the bottom middle peg.
    const double step = (b1 - b0) / 4;
    auto at = [&](int i) { return b0 + step * (i + 1); };
    if (s >= 32)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                Circle(cr, at(i), at(j), s * 0.022);
                cairo_set_source_rgba(cr, 0.80, 0.62, 0.72, 1);
                cairo_fill(cr);
            }
    const double w = s * 0.075;
    // Both ropes end on the bottom middle peg, since y grows downwards here. The pegs come last
    // and, with a radius of 0.07 s against the rope's half width of 0.0375 s, hide the round ends
    // and the joint.
    CandyRope(cr, at(0), at(0), at(1), at(2), w);
    CandyRope(cr, at(1), at(2), at(2), at(0), w);
    for (auto [i, j] : {std::pair{0, 0}, {1, 2}, {2, 0}}) CandyPeg(cr, at(i), at(j), s * 0.07);
}

}  // namespace icon
