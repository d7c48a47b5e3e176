#include "app/dev/ShowcaseArt.h"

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

constexpr double kPi = 3.14159265358979323846;
constexpr float kScale = 2;  // texture pixels per canvas unit
const float kMargin = ShowcaseArt::CardMargin * kScale;

std::shared_ptr<engine::Sprite> ToSprite(const CairoCanvas& c, const char* name, float border = 0) {
    return engine::Sprite::Sliced(name, c.ToTexture(name), 100, border);
}

using platform::brush::Circle;

// A colour as Cairo's source at `alpha`.
void Source(cairo_t* cr, Color color, double alpha) { cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha); }

platform::Shadow CardShadow() { return {{0, 6 * kScale}, 10 * kScale, palette::Shadow}; }

// A rounded card with its shadow; nine-sliced at the corners.
engine::SpritePtr Card(const char* name, float radius, Color top, Color bottom, Color rim, float rimWidth) {
    const float r = radius * kScale;
    const int size = static_cast<int>(2 * (kMargin + r) + 16);
    CairoCanvas c(size, size);
    engine::Rect box{kMargin, kMargin - 4, size - 2 * kMargin, size - 2 * kMargin};
    c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, box, r); }, CardShadow());
    platform::RoundedRectanglePath(c.cr(), box, r);
    c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, top}, {1, bottom}});
    cairo_fill(c.cr());
    platform::brush::RaisedRims(c, box, r, rim, rimWidth * kScale);
    return ToSprite(c, name, kMargin + r + 6);
}

engine::SpritePtr PrimaryButton() {
    const float r = 32 * kScale;
    const int size = static_cast<int>(2 * (kMargin + r) + 16);
    CairoCanvas c(size, size);
    engine::Rect box{kMargin, kMargin - 4, size - 2 * kMargin, size - 2 * kMargin};
    c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, box, r); },
                 platform::Shadow{{0, 5 * kScale}, 8 * kScale, showcase_tone::PrimaryShadow.WithAlpha(0.3f)});
    platform::RoundedRectanglePath(c.cr(), box, r);
    c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, showcase_tone::PrimaryTop}, {1, palette::Raspberry}});
    cairo_fill(c.cr());
    platform::RoundedRectanglePath(c.cr(), {box.x + 4, box.y + 4, box.width - 8, box.height * 0.45f}, r - 4);
    c.SetColor(palette::White.WithAlpha(0.22f));
    cairo_fill(c.cr());
    return ToSprite(c, "primary", kMargin + r + 6);
}

engine::SpritePtr Disc() {
    CairoCanvas c(64, 64);
    Circle(c.cr(), 32, 32, 30);
    c.SetColor(Color::White());
    cairo_fill(c.cr());
    return ToSprite(c, "dot");
}

// A white ribbon of confetti, tinted per piece.
engine::SpritePtr Ribbon() {
    CairoCanvas c(24, 48);
    platform::RoundedRectanglePath(c.cr(), {2, 2, 20, 44}, 6);
    c.SetColor(Color::White());
    cairo_fill(c.cr());
    return ToSprite(c, "ribbon");
}

engine::SpritePtr CloseButton() {
    CairoCanvas c(192, 192);
    cairo_t* cr = c.cr();
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 96, 94, 64); }, platform::Shadow{{0, 8}, 14, palette::Shadow});
    Circle(cr, 96, 92, 64);
    c.SetLinearGradient({0, 28}, {0, 156}, {{0, Color::White()}, {1, palette::Cream}});
    cairo_fill(cr);
    c.SetColor(palette::Cocoa);
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 74, 70);
    cairo_line_to(cr, 118, 114);
    cairo_move_to(cr, 118, 70);
    cairo_line_to(cr, 74, 114);
    cairo_stroke(cr);
    return ToSprite(c, "close");
}

engine::SpritePtr CheckBadge() {
    CairoCanvas c(112, 112);
    cairo_t* cr = c.cr();
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 56, 58, 40); }, platform::Shadow{{0, 4}, 8, palette::Shadow});
    Circle(cr, 56, 56, 40);
    c.SetRadialGradient({48, 44}, 4, 44, {{0, showcase_tone::CheckLight}, {1, showcase_tone::Check}});
    cairo_fill(cr);
    c.SetColor(Color::White());
    cairo_set_line_width(cr, 11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 36, 58);
    cairo_line_to(cr, 51, 72);
    cairo_line_to(cr, 77, 42);
    cairo_stroke(cr);
    return ToSprite(c, "check");
}

engine::SpritePtr FrostRim() {
    CairoCanvas c(4, 48);
    c.SetLinearGradient({0, 0}, {0, 40}, {{0, palette::Shadow.WithAlpha(0)}, {1, palette::Shadow.WithAlpha(0.16f)}});
    cairo_rectangle(c.cr(), 0, 0, 4, 40);
    cairo_fill(c.cr());
    c.SetColor(palette::White.WithAlpha(0.9f));
    cairo_rectangle(c.cr(), 0, 40, 4, 4);
    cairo_fill(c.cr());
    return ToSprite(c, "frostRim");
}

// Round candy things: a lighter centre-top, a darker rim, a gloss ellipse.
void Gloss(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    Source(cr, palette::White, 0.75);
    cairo_fill(cr);
}

void CandyBall(CairoCanvas& c, double x, double y, double r, Color base, Color dark) {
    cairo_t* cr = c.cr();
    Circle(cr, x, y, r);
    c.SetRadialGradient({static_cast<float>(x - r * 0.3), static_cast<float>(y - r * 0.35)}, static_cast<float>(r * 0.1),
                        static_cast<float>(r * 1.15), {{0, Color::Lerp(base, Color::White(), 0.35f)}, {0.55f, base}, {1, dark}});
    cairo_fill(cr);
}

engine::SpritePtr Lollipop() {
    CairoCanvas c(400, 400);
    cairo_t* cr = c.cr();
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 200, 170, 120); }, platform::Shadow{{0, 14}, 22, palette::Shadow});
    // The stick.
    platform::RoundedRectanglePath(cr, {188, 250, 24, 130}, 12);
    c.SetLinearGradient({188, 0}, {212, 0}, {{0, showcase_tone::StickLight}, {1, showcase_tone::StickDark}});
    cairo_fill(cr);
    CandyBall(c, 200, 165, 120, palette::Pink, palette::Raspberry);
    // The swirl at 28 %.
    cairo_save(cr);
    Circle(cr, 200, 165, 120);
    cairo_clip(cr);
    Source(cr, palette::White, 0.45);
    cairo_set_line_width(cr, 20);
    cairo_new_path(cr);
    for (double t = 0; t < 5.2 * kPi; t += 0.05) {
        double rr = 8 + t * 6.6;
        double px = 200 + rr * std::cos(t), py = 165 + rr * std::sin(t);
        if (t == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    Gloss(cr, 160, 105, 38, 20);
    return ToSprite(c, "lollipop");
}

engine::SpritePtr Wrapped() {
    CairoCanvas c(400, 400);
    cairo_t* cr = c.cr();
    auto wings = [](cairo_t* ctx) {
        cairo_move_to(ctx, 120, 200);
        cairo_line_to(ctx, 30, 130);
        cairo_curve_to(ctx, 50, 180, 50, 220, 30, 270);
        cairo_close_path(ctx);
        cairo_move_to(ctx, 280, 200);
        cairo_line_to(ctx, 370, 130);
        cairo_curve_to(ctx, 350, 180, 350, 220, 370, 270);
        cairo_close_path(ctx);
    };
    c.DropShadow([&](cairo_t* ctx) { wings(ctx); Circle(ctx, 200, 200, 100); }, platform::Shadow{{0, 14}, 22, palette::Shadow});
    wings(cr);
    c.SetLinearGradient({0, 130}, {0, 270}, {{0, showcase_tone::WrapperLight}, {1, showcase_tone::WrapperDark}});
    cairo_fill(cr);
    CandyBall(c, 200, 200, 100, palette::Lavender, showcase_tone::LavenderCandyRim);
    cairo_save(cr);
    Circle(cr, 200, 200, 100);
    cairo_clip(cr);
    Source(cr, palette::White, 0.4);
    cairo_set_line_width(cr, 18);
    for (int k = -3; k <= 3; ++k) {
        cairo_move_to(cr, 140 + k * 50, 90);
        cairo_line_to(cr, 260 + k * 50, 310);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    Gloss(cr, 165, 145, 30, 16);
    return ToSprite(c, "wrapped");
}

engine::SpritePtr Donut() {
    CairoCanvas c(400, 400);
    cairo_t* cr = c.cr();
    auto ring = [](cairo_t* ctx) {
        Circle(ctx, 200, 200, 130);
        cairo_new_sub_path(ctx);
        cairo_arc_negative(ctx, 200, 200, 46, 2 * kPi, 0);
    };
    c.DropShadow(ring, platform::Shadow{{0, 14}, 22, palette::Shadow});
    ring(cr);
    c.SetRadialGradient({180, 170}, 40, 150, {{0, showcase_tone::DoughLight}, {1, showcase_tone::Dough}});
    cairo_fill(cr);
    // Icing with a wavy edge.
    cairo_new_path(cr);
    for (int i = 0; i <= 72; ++i) {
        double a = 2 * kPi * i / 72;
        double rr = 112 + 8 * std::sin(a * 9);
        double px = 200 + rr * std::cos(a), py = 196 + rr * std::sin(a);
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 200, 196, 60, 2 * kPi, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    c.SetRadialGradient({170, 160}, 20, 140, {{0, showcase_tone::IcingLight}, {1, palette::Pink}});
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Sprinkles.
    const Color sprinkles[] = {palette::Mint, palette::Lavender, palette::Lemon, Color::White()};
    for (int i = 0; i < 18; ++i) {
        double a = i * 2.4, rr = 78 + (i % 3) * 14;
        cairo_save(cr);
        cairo_translate(cr, 200 + rr * std::cos(a), 196 + rr * std::sin(a));
        cairo_rotate(cr, a * 1.7);
        platform::RoundedRectanglePath(cr, {-11, -3.5f, 22, 7}, 3.5f);
        Color col = sprinkles[i % 4];
        Source(cr, col, 0.95);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    Gloss(cr, 140, 128, 26, 12);
    return ToSprite(c, "donut");
}

engine::SpritePtr Macaroon() {
    CairoCanvas c(400, 400);
    cairo_t* cr = c.cr();
    auto shell = [](cairo_t* ctx, double y) {
        cairo_save(ctx);
        cairo_translate(ctx, 200, y);
        cairo_scale(ctx, 130, 62);
        Circle(ctx, 0, 0, 1);
        cairo_restore(ctx);
    };
    c.DropShadow([&](cairo_t* ctx) { shell(ctx, 250); shell(ctx, 160); }, platform::Shadow{{0, 14}, 22, palette::Shadow});
    shell(cr, 250);
    c.SetLinearGradient({0, 190}, {0, 312}, {{0, showcase_tone::MacaroonShellLight}, {1, showcase_tone::MacaroonShellDark}});
    cairo_fill(cr);
    platform::RoundedRectanglePath(cr, {78, 188, 244, 44}, 22);
    c.SetColor(palette::Cream);
    cairo_fill(cr);
    shell(cr, 160);
    c.SetLinearGradient({0, 98}, {0, 222}, {{0, showcase_tone::MacaroonTopLight}, {1, palette::Mint}});
    cairo_fill(cr);
    Gloss(cr, 160, 128, 40, 14);
    return ToSprite(c, "macaroon");
}

engine::SpritePtr Star() {
    CairoCanvas c(400, 400);
    cairo_t* cr = c.cr();
    auto star = [](cairo_t* ctx) {
        cairo_new_path(ctx);
        for (int i = 0; i < 10; ++i) {
            double a = -kPi / 2 + i * kPi / 5;
            double rr = i % 2 == 0 ? 150 : 70;
            double px = 200 + rr * std::cos(a), py = 210 + rr * std::sin(a);
            if (i == 0) cairo_move_to(ctx, px, py);
            else cairo_line_to(ctx, px, py);
        }
        cairo_close_path(ctx);
    };
    c.DropShadow(star, platform::Shadow{{0, 14}, 22, palette::Shadow});
    star(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.SetRadialGradient({180, 170}, 10, 170, {{0, showcase_tone::StarLight}, {0.6f, palette::Lemon}, {1, showcase_tone::StarDark}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 22);
    cairo_stroke(cr);
    Gloss(cr, 165, 150, 30, 14);
    return ToSprite(c, "star");
}

engine::SpritePtr Coin() {
    CairoCanvas c(160, 160);
    cairo_t* cr = c.cr();
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 80, 84, 56); }, platform::Shadow{{0, 6}, 10, palette::Shadow});
    CandyBall(c, 80, 78, 56, palette::Pink, palette::Raspberry);
    cairo_save(cr);
    Circle(cr, 80, 78, 56);
    cairo_clip(cr);
    Source(cr, palette::White, 0.3);
    cairo_set_line_width(cr, 10);
    for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        cairo_arc(cr, 80, 78, 16 + k * 16, kPi * (0.1 + k * 0.35), kPi * (0.9 + k * 0.35));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    Gloss(cr, 62, 52, 18, 10);
    return ToSprite(c, "coin");
}

}  // namespace

const ShowcaseArt& ShowcaseArt::Get() {
    static const ShowcaseArt art = [] {
        ShowcaseArt a;
        a.card = Card("card", 44, Color::White(), palette::Cream, {}, 0);
        a.page = Card("page", 40, Color::White(), showcase_tone::PageBottom, {}, 0);
        a.tile = Card("tile", 28, Color::White(), palette::Cream, {}, 0);
        a.tileSelected = Card("tileSelected", 28, Color::White(), palette::Cream, palette::Raspberry, 4);
        a.field = Card("field", 28, Color::White(), Color::White(), palette::Lavender, 3);
        a.primary = PrimaryButton();
        a.close = CloseButton();
        a.check = CheckBadge();
        a.dot = Disc();
        a.ribbon = Ribbon();
        a.frostRim = FrostRim();
        a.coin = Coin();
        a.candies = {Lollipop(), Wrapped(), Donut(), Macaroon(), Star()};
        return a;
    }();
    return art;
}

}  // namespace app
