#include "platform/CandyBrush.h"

#include <algorithm>
#include <cmath>

#include "platform/Palette.h"

namespace platform::brush {

using engine::Color;

// The brushes' own shades (the light and shadow they lay over a picture's colours).
namespace tone {

inline constexpr Color GridShadow = Color(0.42f, 0.16f, 0.3f);
inline constexpr Color BallShadow = Color(0.4f, 0.1f, 0.25f);
inline constexpr Color CentreLift = Color(1.1f, 1.1f, 1.1f);

}  // namespace tone

void Circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * Pi);
}

void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
}

void StarPath(cairo_t* cr, double x, double y, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        double a = turn - Pi / 2 + i * Pi / points;
        double r = i % 2 == 0 ? outer : inner;
        if (i == 0) cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        else cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void SoftStarPath(cairo_t* cr, double x, double y, double outer, double inner, int points, double turn) {
    // Quadratic curves through the dents, from the middle of one edge to the next:
    // each tip is rounded by its own control point pulled in a little.
    const int n = 2 * points;
    auto at = [&](int i, double shrink) {
        double a = turn - Pi / 2 + i * Pi / points;
        double r = (i % 2 == 0 ? outer : inner) * shrink;
        return engine::Vec2{static_cast<float>(x + r * std::cos(a)), static_cast<float>(y + r * std::sin(a))};
    };
    auto mid = [&](int i) {
        engine::Vec2 p = at(i, 1), q = at((i + 1) % n, 1);
        return engine::Vec2{(p.x + q.x) / 2, (p.y + q.y) / 2};
    };
    cairo_new_sub_path(cr);
    engine::Vec2 start = mid(n - 1);
    cairo_move_to(cr, start.x, start.y);
    for (int i = 0; i < n; ++i) {
        engine::Vec2 ctrl = at(i, i % 2 == 0 ? 0.97 : 1.02), end = mid(i);
        double cx0 = start.x + 2.0 / 3 * (ctrl.x - start.x), cy0 = start.y + 2.0 / 3 * (ctrl.y - start.y);
        double cx1 = end.x + 2.0 / 3 * (ctrl.x - end.x), cy1 = end.y + 2.0 / 3 * (ctrl.y - end.y);
        cairo_curve_to(cr, cx0, cy0, cx1, cy1, end.x, end.y);
        start = end;
    }
    cairo_close_path(cr);
}

void PalettePath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 50, 22);
    cairo_curve_to(cr, 74, 22, 82, 40, 78, 54);
    cairo_curve_to(cr, 75, 64, 62, 60, 58, 66);
    cairo_curve_to(cr, 54, 72, 62, 78, 52, 80);
    cairo_curve_to(cr, 30, 82, 18, 64, 20, 48);
    cairo_curve_to(cr, 22, 32, 34, 22, 50, 22);
    cairo_close_path(cr);
}

void RaisedRims(CairoCanvas& c, engine::Rect box, float radius, engine::Color rim, float width) {
    RoundedRectanglePath(c.cr(), {box.x + 3, box.y + 3, box.width - 6, box.height - 6}, radius - 3);
    c.SetColor(palette::White.WithAlpha(0.6f));
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
    if (width <= 0) return;
    RoundedRectanglePath(c.cr(), {box.x + width / 2, box.y + width / 2, box.width - width, box.height - width}, radius - width / 2);
    c.SetColor(rim);
    cairo_set_line_width(c.cr(), width);
    cairo_stroke(c.cr());
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    RoundedRectanglePath(cr, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)},
                         static_cast<float>(r));
}

void Sparkle(cairo_t* cr, double x, double y, double r, double pinch) {
    const double p = r * pinch;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y - r);
    cairo_curve_to(cr, x + p, y - p, x + p, y - p, x + r, y);
    cairo_curve_to(cr, x + p, y + p, x + p, y + p, x, y + r);
    cairo_curve_to(cr, x - p, y + p, x - p, y + p, x - r, y);
    cairo_curve_to(cr, x - p, y - p, x - p, y - p, x, y - r);
    cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y + r * 0.95);
    cairo_curve_to(cr, x - r * 0.35, y + r * 0.62, x - r * 1.05, y + r * 0.2, x - r * 1.0, y - r * 0.32);
    cairo_curve_to(cr, x - r * 0.95, y - r * 0.9, x - r * 0.2, y - r * 1.0, x, y - r * 0.52);
    cairo_curve_to(cr, x + r * 0.2, y - r * 1.0, x + r * 0.95, y - r * 0.9, x + r * 1.0, y - r * 0.32);
    cairo_curve_to(cr, x + r * 1.05, y + r * 0.2, x + r * 0.35, y + r * 0.62, x, y + r * 0.95);
    cairo_close_path(cr);
}

Grid::Grid(CairoCanvas& canvas, engine::Rect box) : c(canvas), s(box.width / 100.0) {
    cairo_save(c.cr());
    cairo_translate(c.cr(), box.x, box.y);
    cairo_scale(c.cr(), s, s);
}

Grid::~Grid() { cairo_restore(c.cr()); }

Shadow Grid::shadow(double dy, double blur, float alpha) const {
    return Shadow{{0, static_cast<float>(dy * s)}, static_cast<float>(blur * s), tone::GridShadow.WithAlpha(alpha)};
}

void Grid::Linear(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops) {
    c.SetLinearGradient({static_cast<float>(x0), static_cast<float>(y0)}, {static_cast<float>(x1), static_cast<float>(y1)}, stops);
}

void Grid::Radial(double x, double y, double r0, double r1, std::initializer_list<GradientStop> stops) {
    c.SetRadialGradient({static_cast<float>(x), static_cast<float>(y)}, static_cast<float>(r0), static_cast<float>(r1), stops);
}

void Stroke(cairo_t* cr, Color color, double width) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void Fill(CairoCanvas& c, Color color) {
    c.SetColor(color);
    cairo_fill(c.cr());
}

Shadow SoftShadow(float scale) { return Shadow{{0, 6 * scale}, 10 * scale, palette::Shadow}; }

void Gloss(CairoCanvas& c, double x, double y, double rx, double ry, double alpha) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.35);
    Ellipse(cr, 0, 0, rx, ry);
    cairo_restore(cr);
    c.SetRadialGradient({static_cast<float>(x), static_cast<float>(y)}, 0, static_cast<float>(std::max(rx, ry)),
                        {{0, palette::White.WithAlpha(static_cast<float>(alpha))}, {0.7f, palette::White.WithAlpha(static_cast<float>(alpha * 0.85))},
                         {1, palette::White.WithAlpha(0)}});
    cairo_fill(cr);
}

void CandyBall(CairoCanvas& c, double x, double y, double r, Color base, Color dark, bool swirl) {
    cairo_t* cr = c.cr();
    const double k = r / 30;  // the board's peg is drawn at r = 30
    c.DropShadow([&](cairo_t* ctx) { Circle(ctx, x, y + 2 * k, r); },
                 Shadow{{0, static_cast<float>(4 * k)}, static_cast<float>(6 * k), tone::BallShadow.WithAlpha(0.35f)});
    Circle(cr, x, y, r);
    c.SetRadialGradient({static_cast<float>(x - 8 * k), static_cast<float>(y - 10 * k)}, static_cast<float>(3 * k),
                        static_cast<float>(34 * k), {{0, base * tone::CentreLift}, {0.6f, base}, {1, dark}});
    cairo_fill(cr);
    if (swirl) {
        cairo_save(cr);
        Circle(cr, x, y, r);
        cairo_clip(cr);
        c.SetColor(palette::White.WithAlpha(0.28f));
        cairo_set_line_width(cr, 6 * k);
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, (10 + i * 9) * k, Pi * (0.1 + i * 0.35), Pi * (0.9 + i * 0.35));
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, x - 10 * k, y - 16 * k);
    cairo_scale(cr, 1.4, 0.8);
    Circle(cr, 0, 0, 8 * k);
    cairo_restore(cr);
    c.SetColor(palette::White.WithAlpha(0.75f));
    cairo_fill(cr);
}

Color Lighter(Color c, float t) {
    if (t >= 0) return Color(c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a);
    float k = 1 + t;
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}

void RopeShade(CairoCanvas& c) {
    c.SetLinearGradient({0, 0}, {0, static_cast<float>(c.height())},
                        {{0, palette::Black.WithAlpha(0.28f)}, {0.3f, palette::White.WithAlpha(0.25f)}, {0.55f, palette::White.WithAlpha(0)}, {1, palette::Black.WithAlpha(0.32f)}});
    cairo_paint(c.cr());
}

std::vector<std::uint8_t> SoftRopeEdges(std::vector<std::uint8_t> px, int width, int height, float edge) {
    for (int y = 0; y < height; ++y) {
        float e = std::min(y, height - 1 - y) / edge;
        float k = e < 1 ? e : 1;
        for (int x = 0; x < width; ++x) {
            auto& alpha = px[static_cast<std::size_t>((y * width + x) * 4 + 3)];
            alpha = static_cast<std::uint8_t>(alpha * k);
        }
    }
    return px;
}

engine::TexturePtr TwistRope(const char* name, Color a, Color b) {
    CairoCanvas c(80, 32);
    cairo_t* cr = c.cr();
    c.SetColor(a);
    cairo_paint(cr);
    c.SetColor(b);
    for (int k = -1; k < 3; ++k) {
        cairo_move_to(cr, k * 40 + 0, 32);
        cairo_line_to(cr, k * 40 + 20, 32);
        cairo_line_to(cr, k * 40 + 40, 0);
        cairo_line_to(cr, k * 40 + 20, 0);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    RopeShade(c);
    return engine::Texture::Create(80, 32, SoftRopeEdges(c.ToRgba(), 80, 32, 2.5f), name);
}

std::vector<std::uint8_t> LockedLook(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> out(rgba.size());
    const Color tint = palette::Locked;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        float l = (0.3f * rgba[i] + 0.59f * rgba[i + 1] + 0.11f * rgba[i + 2]) / 255.0f;
        // Keep the shape's light and shade, in the locked tone, lifted to stay soft.
        float v = 0.45f + 0.55f * l;
        out[i] = static_cast<std::uint8_t>(std::clamp(v * tint.r * 255.0f + 10, 0.0f, 255.0f));
        out[i + 1] = static_cast<std::uint8_t>(std::clamp(v * tint.g * 255.0f + 10, 0.0f, 255.0f));
        out[i + 2] = static_cast<std::uint8_t>(std::clamp(v * tint.b * 255.0f + 14, 0.0f, 255.0f));
        out[i + 3] = static_cast<std::uint8_t>(rgba[i + 3] * 0.85f);
    }
    return out;
}

}  // namespace platform::brush
