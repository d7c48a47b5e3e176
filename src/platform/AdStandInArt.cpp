#include "platform/AdStandInArt.h"

#include <cairo.h>

#include <cmath>
#include <tuple>

#include "platform/CairoCanvas.h"
#include "platform/Palette.h"
#include "platform/CandyBrush.h"

namespace platform {

namespace {

using engine::Color;

constexpr double kPi = 3.14159265358979323846;

// The border is the edge strip a sliced sprite keeps unstretched; it has to cover the canvas
// margin plus the corner radius.
std::shared_ptr<engine::Sprite> ToSprite(const CairoCanvas& c, const char* name, float border = 0) {
    return engine::Sprite::Sliced(name, c.ToTexture(name), 200, border);
}

using platform::brush::Circle;

engine::SpritePtr Card() {
    CairoCanvas c(256, 256);
    engine::Rect r{24, 16, 208, 212};
    c.FillRoundedRectangleWithShadow(r, 88, palette::Cream, Shadow{{0, 12}, 20, palette::Shadow});
    RoundedRectanglePath(c.cr(), {r.x + 3, r.y + 3, r.width - 6, r.height - 6}, 85);
    c.SetColor(palette::White.WithAlpha(0.7f));
    cairo_set_line_width(c.cr(), 4);
    cairo_stroke(c.cr());
    return ToSprite(c, "adCard", 120);
}

engine::SpritePtr Chip() {
    CairoCanvas c(96, 96);
    c.FillRoundedRectangle({8, 8, 80, 80}, 32, stand_in_tone::Chip);
    RoundedRectanglePath(c.cr(), {10, 10, 76, 76}, 30);
    c.SetColor(palette::Lavender);
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
    return ToSprite(c, "adChip", 40);
}

void Cloud(CairoCanvas& c, double x, double y, double s, float alpha) {
    cairo_t* cr = c.cr();
    auto outline = [x, y, s](cairo_t* ctx) {
        Circle(ctx, x - 0.55 * s, y + 0.1 * s, 0.42 * s);
        Circle(ctx, x, y - 0.15 * s, 0.58 * s);
        Circle(ctx, x + 0.6 * s, y + 0.08 * s, 0.45 * s);
        RoundedRectanglePath(ctx, {float(x - 0.95 * s), float(y), float(1.95 * s), float(0.5 * s)}, float(0.25 * s));
    };
    c.DropShadow(outline, Shadow{{0, 6}, 10, stand_in_tone::CloudShadow.WithAlpha(0.18f * alpha)});
    outline(cr);
    c.SetLinearGradient({float(x), float(y - 0.7 * s)}, {float(x), float(y + 0.5 * s)},
                        {{0, palette::White.WithAlpha(alpha)}, {1, stand_in_tone::CloudBottom.WithAlpha(alpha)}});
    cairo_fill(cr);
}

void WrappedCandy(CairoCanvas& c, double x, double y, double r, double angle, Color body, Color stripe) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    auto outline = [r](cairo_t* ctx) {
        cairo_move_to(ctx, -r * 0.9, 0);
        cairo_line_to(ctx, -r * 1.75, -r * 0.6);
        cairo_line_to(ctx, -r * 1.6, 0);
        cairo_line_to(ctx, -r * 1.75, r * 0.6);
        cairo_close_path(ctx);
        cairo_move_to(ctx, r * 0.9, 0);
        cairo_line_to(ctx, r * 1.75, -r * 0.6);
        cairo_line_to(ctx, r * 1.6, 0);
        cairo_line_to(ctx, r * 1.75, r * 0.6);
        cairo_close_path(ctx);
        cairo_new_sub_path(ctx);
        cairo_save(ctx);
        cairo_scale(ctx, 1.0, 0.78);
        cairo_arc(ctx, 0, 0, r, 0, 2 * kPi);
        cairo_restore(ctx);
    };
    outline(cr);
    c.SetColor(body);
    cairo_fill(cr);
    // Stripes on the body and a gloss, light from the top-left.
    cairo_save(cr);
    cairo_scale(cr, 1.0, 0.78);
    Circle(cr, 0, 0, r);
    cairo_restore(cr);
    cairo_clip(cr);
    c.SetColor(stripe);
    cairo_set_line_width(cr, r * 0.28);
    for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cr, k * r * 0.6 - r * 0.5, r);
        cairo_line_to(cr, k * r * 0.6 + r * 0.5, -r);
    }
    cairo_stroke(cr);
    cairo_reset_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, -r * 0.3, -r * 0.35);
    cairo_scale(cr, 1.5, 0.7);
    Circle(cr, 0, 0, r * 0.22);
    cairo_restore(cr);
    c.SetColor(palette::White.WithAlpha(0.75f));
    cairo_fill(cr);
    cairo_restore(cr);
}

void Lollipop(CairoCanvas& c, double x, double y, double r) {
    cairo_t* cr = c.cr();
    // Stick.
    RoundedRectanglePath(cr, {float(x - r * 0.09), float(y), float(r * 0.18), float(r * 1.9)}, float(r * 0.09));
    c.SetLinearGradient({float(x - r * 0.09), 0}, {float(x + r * 0.09), 0},
                        {{0, palette::White}, {1, stand_in_tone::LollipopStickShade}});
    cairo_fill(cr);
    c.DropShadow([x, y, r](cairo_t* ctx) { Circle(ctx, x, y, r); }, Shadow{{0, 8}, 12, stand_in_tone::LollipopShadow.WithAlpha(0.3f)});
    Circle(cr, x, y, r);
    c.SetColor(palette::Cream);
    cairo_fill(cr);
    // The swirl: a thick raspberry spiral on cream.
    cairo_save(cr);
    Circle(cr, x, y, r);
    cairo_clip(cr);
    cairo_set_line_width(cr, r * 0.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.SetColor(palette::Raspberry);
    cairo_new_path(cr);
    for (int i = 0; i <= 240; ++i) {
        double t = i / 240.0;
        double a = t * 2.6 * 2 * kPi;
        double rr = r * (0.06 + 0.9 * t);
        double px = x + rr * std::cos(a), py = y + rr * std::sin(a);
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
    }
    cairo_stroke(cr);
    // Round shading and the gloss.
    Circle(cr, x, y, r);
    c.SetRadialGradient({float(x - r * 0.3), float(y - r * 0.35)}, float(r * 0.1), float(r * 1.1),
                        {{0, palette::White.WithAlpha(0.25f)}, {0.7f, palette::White.WithAlpha(0)}, {1, stand_in_tone::LollipopRim.WithAlpha(0.25f)}});
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, x - r * 0.38, y - r * 0.45);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 1.6, 0.75);
    Circle(cr, 0, 0, r * 0.16);
    cairo_restore(cr);
    c.SetColor(palette::White.WithAlpha(0.75f));
    cairo_fill(cr);
}

engine::SpritePtr Picture() {
    const int w = 820, h = 560;
    CairoCanvas c(w, h);
    cairo_t* cr = c.cr();
    RoundedRectanglePath(cr, {0, 0, float(w), float(h)}, 64);
    cairo_clip(cr);
    c.SetLinearGradient({0, 0}, {0, float(h)}, {{0, stand_in_tone::PictureTop}, {0.6f, stand_in_tone::PictureMiddle}, {1, stand_in_tone::PictureBottom}});
    cairo_paint(cr);
    // Soft sun glow behind the lollipop.
    Circle(cr, 560, 210, 230);
    c.SetRadialGradient({560, 210}, 0, 230, {{0, stand_in_tone::Sun.WithAlpha(0.9f)}, {1, stand_in_tone::Sun.WithAlpha(0)}});
    cairo_fill(cr);
    Cloud(c, 170, 150, 110, 0.85f);
    Cloud(c, 690, 420, 130, 0.95f);
    Lollipop(c, 560, 200, 140);
    Cloud(c, 250, 450, 150, 1.0f);
    WrappedCandy(c, 150, 330, 46, -0.4, palette::Mint, palette::White.WithAlpha(0.55f));
    WrappedCandy(c, 380, 120, 36, 0.5, palette::Lavender, palette::White.WithAlpha(0.5f));
    WrappedCandy(c, 740, 110, 30, -0.2, palette::Pink, palette::White.WithAlpha(0.55f));
    // Sprinkles and sparkles.
    const Color sprinkles[] = {palette::Pink, palette::Mint, palette::Lavender, palette::Lemon};
    unsigned seed = 11;
    for (int i = 0; i < 34; ++i) {
        seed = seed * 1103515245u + 12345u;
        double x = (seed >> 8) % w, y = (seed >> 4) % h, a = (seed % 360) * kPi / 180;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        RoundedRectanglePath(cr, {-9, -3, 18, 6}, 3);
        c.SetColor(sprinkles[i % 4].WithAlpha(0.55f));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    for (auto [x, y, r] : {std::tuple{88.0, 70.0, 22.0}, {430.0, 300.0, 16.0}, {760.0, 260.0, 24.0}, {330.0, 40.0, 14.0}}) {
        brush::Sparkle(cr, x, y, r, 0.15);
        c.SetColor(palette::White.WithAlpha(0.9f));
        cairo_fill(cr);
    }
    auto s = engine::Sprite::Create("adPicture", c.ToTexture("adPicture"), 100);
    return s;
}

engine::SpritePtr Ring(const char* name, Color color, float width) {
    CairoCanvas c(256, 256);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Half the line width and 4 more pixels are taken off the radius to keep the stroke inside the
    // canvas: width 26 gives radius 111 and a band from 98 to 124.
    cairo_arc(cr, 128, 128, 128 - width / 2 - 4, 0, 2 * kPi);
    c.SetColor(color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    return ToSprite(c, name);
}

engine::SpritePtr CloseButton() {
    CairoCanvas c(264, 264);
    cairo_t* cr = c.cr();
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 132, 132, 92); }, Shadow{{0, 10}, 14, palette::Shadow.WithAlpha(0.3f)});
    Circle(cr, 132, 128, 92);
    c.SetLinearGradient({0, 36}, {0, 220}, {{0, Color::White()}, {1, stand_in_tone::CloseButtonBottom}});
    cairo_fill(cr);
    Circle(cr, 132, 128, 89);
    c.SetColor(palette::White.WithAlpha(0.8f));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    c.SetColor(palette::Cocoa);
    cairo_set_line_width(cr, 20);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 102, 98);
    cairo_line_to(cr, 162, 158);
    cairo_move_to(cr, 162, 98);
    cairo_line_to(cr, 102, 158);
    cairo_stroke(cr);
    return ToSprite(c, "adClose");
}

engine::SpritePtr Primary() {
    CairoCanvas c(192, 192);
    engine::Rect r{16, 12, 160, 160};
    c.DropShadow([&](cairo_t* ctx) { RoundedRectanglePath(ctx, r, 64); }, Shadow{{0, 10}, 12, stand_in_tone::PrimaryShadow.WithAlpha(0.3f)});
    RoundedRectanglePath(c.cr(), r, 64);
    c.SetLinearGradient({0, 12}, {0, 172}, {{0, stand_in_tone::PrimaryTop}, {1, palette::Raspberry}});
    cairo_fill(c.cr());
    // A soft gloss over the top half, and a lighter rim on the top edge.
    RoundedRectanglePath(c.cr(), r, 64);
    c.SetLinearGradient({0, r.y}, {0, r.y + r.height * 0.55f}, {{0, palette::White.WithAlpha(0.3f)}, {1, palette::White.WithAlpha(0)}});
    cairo_fill(c.cr());
    RoundedRectanglePath(c.cr(), {r.x + 2, r.y + 2, r.width - 4, r.height - 4}, 62);
    c.SetColor(palette::White.WithAlpha(0.35f));
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
    return ToSprite(c, "adPrimary", 84);
}

engine::SpritePtr White() {
    CairoCanvas c(4, 4);
    c.Clear(Color::White());
    return ToSprite(c, "adWhite");
}

}  // namespace

const AdStandInArt& AdStandInArt::Get() {
    static const AdStandInArt art = [] {
        AdStandInArt a;
        a.card = Card();
        a.chip = Chip();
        a.picture = Picture();
        a.ringTrack = Ring("adRingTrack", stand_in_tone::RingTrack, 26);
        a.ring = Ring("adRing", Color::White(), 26);  // tinted by its image
        a.closeButton = CloseButton();
        a.primary = Primary();
        a.white = White();
        return a;
    }();
    return art;
}

}  // namespace platform
