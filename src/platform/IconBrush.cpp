#include "platform/IconBrush.h"

#include <cmath>

#include "platform/CandyBrush.h"
#include "platform/Palette.h"

namespace platform::icons {

using engine::Color;
using namespace platform::brush;

namespace {

// Icons are designed on a 100 x 100 grid; this puts that grid on the box.
struct Grid {
    CairoCanvas& c;
    double s;  // pixels per grid unit
    Grid(CairoCanvas& canvas, engine::Rect box) : c(canvas), s(box.width / 100.0) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), box.x, box.y);
        cairo_scale(c.cr(), s, s);
    }
    ~Grid() { cairo_restore(c.cr()); }
    Shadow shadow(double dy = 4, double blur = 5, float alpha = 0.3f) const {
        return Shadow{{0, static_cast<float>(dy * s)}, static_cast<float>(blur * s), Color(0.42f, 0.16f, 0.3f, alpha)};
    }
    void Linear(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops) {
        c.SetLinearGradient({static_cast<float>(x0), static_cast<float>(y0)}, {static_cast<float>(x1), static_cast<float>(y1)}, stops);
    }
    void Radial(double x, double y, double r0, double r1, std::initializer_list<GradientStop> stops) {
        c.SetRadialGradient({static_cast<float>(x), static_cast<float>(y)}, static_cast<float>(r0), static_cast<float>(r1), stops);
    }
};

void Stroke(cairo_t* cr, Color color, double width) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace

void WrappedCandy(CairoCanvas& c, engine::Rect box) {
    Grid g(c, box);
    cairo_t* cr = c.cr();
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -0.35);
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
        g.Linear(0, -24, 0, 24, {{0, Color::Hex(0xffc2da)}, {0.5f, Color::Hex(0xff8fb8)}, {1, Color::Hex(0xe0608f)}});
        cairo_fill(cr);
        // Pleats.
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, side * 24, k * 3.0);
            cairo_line_to(cr, side * 46, k * 15.0);
        }
        Stroke(cr, Color(1, 1, 1, 0.45f), 2.2);
        cairo_move_to(cr, side * 21, -4);
        cairo_line_to(cr, side * 21, 4);
        Stroke(cr, Color::Hex(0xc94a7a, 0.6f), 3);
    }
    // The candy: raspberry with cream stripes, shaded round.
    Circle(cr, 0, 0, 24);
    g.Radial(-8, -9, 2, 28, {{0, Color::Hex(0xff8db5)}, {0.6f, palette::Raspberry}, {1, Color::Hex(0xb52a61)}});
    cairo_fill(cr);
    cairo_save(cr);
    Circle(cr, 0, 0, 24);
    cairo_clip(cr);
    for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cr, k * 15 - 14, 30);
        cairo_curve_to(cr, k * 15 - 4, 8, k * 15 + 4, -8, k * 15 + 14, -30);
    }
    Stroke(cr, Color::Hex(0xfff0f5, 0.8f), 5);
    Circle(cr, 0, 0, 24);
    g.Radial(-6, -8, 10, 30, {{0, Color(0, 0, 0, 0)}, {1, Color(0.45f, 0.05f, 0.2f, 0.35f)}});
    cairo_fill(cr);
    cairo_restore(cr);
    Gloss(c, -9, -11, 9, 5);
}

void CakeSlice(CairoCanvas& c, engine::Rect box) {
    Grid g(c, box);
    cairo_t* cr = c.cr();
    // A wedge seen from the front: the cut face with its layers, the iced top
    // running back to the tip, a strawberry on top.
    const double fl = 14, fr = 70, ft = 50, fb = 86;  // front face
    const double tipX = 90, tipY = 34;               // the wedge's far corner
    auto body = [&](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, fl, ft);
        cairo_line_to(ctx, fr, ft - 8);
        cairo_line_to(ctx, tipX, tipY);
        cairo_line_to(ctx, tipX, tipY + 30);
        cairo_line_to(ctx, fr, fb);
        cairo_line_to(ctx, fl, fb);
        cairo_close_path(ctx);
    };
    c.DropShadow(body, g.shadow(4, 5));
    // Side face (the crust), a little in shade.
    cairo_move_to(cr, fr, ft - 8);
    cairo_line_to(cr, tipX, tipY);
    cairo_line_to(cr, tipX, tipY + 30);
    cairo_line_to(cr, fr, fb);
    cairo_close_path(cr);
    g.Linear(fr, 0, tipX, 0, {{0, Color::Hex(0xf2c98c)}, {1, Color::Hex(0xd9a266)}});
    cairo_fill(cr);
    // Front face: sponge, jam, sponge, cream.
    const struct { double from, to; Color color; } layers[] = {
        {0.00, 0.30, Color::Hex(0xffe9c4)}, {0.30, 0.48, Color::Hex(0xf5c27a)}, {0.48, 0.60, Color::Hex(0xff6f9c)},
        {0.60, 1.00, Color::Hex(0xf5c27a)}};
    for (const auto& l : layers) {
        double y0 = ft + (fb - ft) * l.from, y1 = ft + (fb - ft) * l.to;
        // The top edge of the face slopes up with the top.
        double s0 = (1 - l.from) * 8, s1 = (1 - l.to) * 8;
        cairo_move_to(cr, fl, y0);
        cairo_line_to(cr, fr, y0 - s0);
        cairo_line_to(cr, fr, y1 - s1);
        cairo_line_to(cr, fl, y1);
        cairo_close_path(cr);
        c.SetColor(l.color);
        cairo_fill(cr);
    }
    // Sponge crumbs.
    c.SetColor(Color::Hex(0xd99a52, 0.55f));
    const double crumbs[][2] = {{24, 76}, {38, 80}, {52, 74}, {62, 79}, {30, 68}, {46, 67}};
    for (const auto& p : crumbs) {
        Circle(cr, p[0], p[1], 1.6);
        cairo_fill(cr);
    }
    // Shade at the bottom of the face.
    cairo_move_to(cr, fl, ft);
    cairo_line_to(cr, fr, ft - 8);
    cairo_line_to(cr, fr, fb);
    cairo_line_to(cr, fl, fb);
    cairo_close_path(cr);
    g.Linear(0, ft, 0, fb, {{0, Color(1, 1, 1, 0)}, {1, Color(0.5f, 0.2f, 0.1f, 0.18f)}});
    cairo_fill(cr);
    // The icing on top, dripping over the front edge.
    cairo_move_to(cr, fl - 2, ft + 2);
    cairo_line_to(cr, fl - 2, ft - 2);
    cairo_line_to(cr, fr, ft - 11);
    cairo_line_to(cr, tipX + 2, tipY - 2);
    cairo_line_to(cr, tipX + 2, tipY + 4);
    cairo_line_to(cr, fr + 1, ft - 3);
    cairo_curve_to(cr, fr - 2, ft + 6, fr - 8, ft + 6, fr - 9, ft - 2);
    cairo_curve_to(cr, fr - 12, ft + 12, fr - 20, ft + 12, fr - 21, ft);
    cairo_curve_to(cr, fr - 26, ft + 4, fr - 30, ft + 4, fr - 32, ft + 1);
    cairo_curve_to(cr, fr - 36, ft + 10, fr - 44, ft + 10, fr - 45, ft + 3);
    cairo_curve_to(cr, fl + 6, ft + 6, fl + 2, ft + 6, fl - 2, ft + 2);
    cairo_close_path(cr);
    g.Linear(0, ft - 12, 0, ft + 10, {{0, Color::White()}, {1, Color::Hex(0xffe6f0)}});
    cairo_fill(cr);
    // The top face, seen from above.
    cairo_move_to(cr, fl - 2, ft - 2);
    cairo_line_to(cr, fr, ft - 11);
    cairo_line_to(cr, tipX + 2, tipY - 2);
    cairo_line_to(cr, 40, 28);
    cairo_close_path(cr);
    g.Linear(20, 20, 80, 50, {{0, Color::White()}, {1, Color::Hex(0xfff0f5)}});
    cairo_fill(cr);
    // A strawberry.
    auto berry = [](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, 50, 42);
        cairo_curve_to(ctx, 38, 38, 36, 22, 44, 18);
        cairo_curve_to(ctx, 48, 16, 52, 16, 56, 18);
        cairo_curve_to(ctx, 64, 22, 62, 38, 50, 42);
        cairo_close_path(ctx);
    };
    c.DropShadow(berry, g.shadow(2, 3, 0.35f));
    berry(cr);
    g.Radial(46, 24, 2, 22, {{0, Color::Hex(0xff7a7a)}, {0.6f, Color::Hex(0xf03b4f)}, {1, Color::Hex(0xb81f36)}});
    cairo_fill(cr);
    c.SetColor(Color::Hex(0xffe08a));
    const double seeds[][2] = {{45, 26}, {51, 24}, {55, 30}, {48, 33}, {53, 36}, {44, 31}};
    for (const auto& p : seeds) {
        Ellipse(cr, p[0], p[1], 0.9, 1.4);
        cairo_fill(cr);
    }
    // Its leaves.
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 50, 18);
        cairo_rotate(cr, k * 0.7);
        Ellipse(cr, 0, -4, 3, 6);
        cairo_restore(cr);
        c.SetColor(Color::Hex(0x5cc48f));
        cairo_fill(cr);
    }
    Gloss(c, 45, 23, 3.5, 2, 0.7);
}

void HintBulb(CairoCanvas& c, engine::Rect box) {
    Grid g(c, box);
    cairo_t* cr = c.cr();
    // A soft glow behind.
    Circle(cr, 50, 40, 44);
    g.Radial(50, 40, 10, 44, {{0, Color::Hex(0xfff3b0, 0.75f)}, {1, Color::Hex(0xffe27a, 0)}});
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
    g.Linear(37, 0, 63, 0, {{0, Color::Hex(0xc9b8f0)}, {0.35f, Color::Hex(0xf1ebff)}, {1, Color::Hex(0x9c86d6)}});
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 38, 70 + k * 5.5);
        cairo_line_to(cr, 62, 68 + k * 5.5);
    }
    Stroke(cr, Color::Hex(0x7e68b8, 0.55f), 1.8);
    platform::RoundedRectanglePath(cr, {44, 84, 12, 6}, 3);
    c.SetColor(Color::Hex(0x7e68b8));
    cairo_fill(cr);
    // Lemon glass.
    glass(cr);
    g.Radial(42, 26, 3, 42, {{0, Color::Hex(0xfffbe0)}, {0.45f, Color::Hex(0xffe27a)}, {1, Color::Hex(0xf5a623)}});
    cairo_fill(cr);
    // The filament.
    cairo_move_to(cr, 44, 64);
    cairo_line_to(cr, 44, 46);
    cairo_curve_to(cr, 40, 40, 46, 36, 48, 42);
    cairo_curve_to(cr, 50, 36, 54, 42, 52, 42);
    cairo_curve_to(cr, 54, 36, 60, 40, 56, 46);
    cairo_line_to(cr, 56, 64);
    Stroke(cr, Color::Hex(0xd9822b, 0.85f), 2.4);
    Gloss(c, 38, 24, 8, 5);
    // Little rays.
    for (int k = 0; k < 5; ++k) {
        double a = -Pi / 2 + (k - 2) * 0.62;
        cairo_move_to(cr, 50 + 36 * std::cos(a), 36 + 36 * std::sin(a));
        cairo_line_to(cr, 50 + 45 * std::cos(a), 36 + 45 * std::sin(a));
    }
    Stroke(cr, Color::Hex(0xffc94d), 4);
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
    c.SetColor(Color(0.3f, 0.05f, 0.15f, 0.14f));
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
    c.SetColor(Color(1, 1, 1, 0.35f));
    cairo_fill(cr);
    Gloss(c, 26, 58, 4, 8, 0.45);
}

void Padlock(CairoCanvas& c, engine::Rect box) {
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
    // The shackle: lilac metal.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 44, 17.5, Pi, 2 * Pi);
    cairo_line_to(cr, 67.5, 50);
    cairo_move_to(cr, 32.5, 50);
    cairo_line_to(cr, 32.5, 44);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    g.Linear(30, 20, 70, 50, {{0, Color::Hex(0xeee6ff)}, {0.5f, Color::Hex(0xb6a4e4)}, {1, Color::Hex(0x8a74c8)}});
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    // The body: cocoa-gold candy.
    platform::RoundedRectanglePath(cr, {22, 44, 56, 44}, 12);
    g.Linear(0, 44, 0, 88, {{0, Color::Hex(0xffd97a)}, {1, Color::Hex(0xf0a93a)}});
    cairo_fill(cr);
    platform::RoundedRectanglePath(cr, {26, 47, 48, 12}, 6);
    c.SetColor(Color(1, 1, 1, 0.35f));
    cairo_fill(cr);
    // The keyhole.
    Circle(cr, 50, 63, 6);
    cairo_move_to(cr, 46.5, 65);
    cairo_line_to(cr, 53.5, 65);
    cairo_line_to(cr, 52.5, 77);
    cairo_line_to(cr, 47.5, 77);
    cairo_close_path(cr);
    c.SetColor(Color::Hex(0x8a5a2c));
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
    Stroke(cr, Color(1, 1, 1, 0.45f), 2.5);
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
