#include "economy/RewardArt.h"

#include <cairo.h>

#include <cmath>

#include "economy/RewardArtHash.h"
#include "platform/CairoCanvas.h"
#include "platform/CairoFont.h"
#include "platform/CandyBrush.h"
#include "platform/IconBrush.h"
#include "platform/Palette.h"

namespace {

using engine::Color;
using platform::CairoCanvas;
using namespace platform::brush;
namespace palette = platform::palette;

// The family's colours, the look's tokens at their root.
namespace tone {

inline constexpr Color MysteryLight = Color::Hex(0xf3eeff);
inline constexpr Color Mystery = Color::Hex(0xcfc2f7);
inline constexpr Color MysteryDark = Color::Hex(0x9d88dc);
inline constexpr Color MysteryMark = Color::Hex(0x7d68bf);
inline constexpr Color BadgeLight = Color::Hex(0xff8db5);
inline constexpr Color BadgeDark = Color::Hex(0xc02d66);
inline constexpr Color SparkleYellow = Color::Hex(0xffe27a);
inline constexpr Color RaysCentre = Color::Hex(0xfff6c8);
inline constexpr Color Rays = Color::Hex(0xffe7a0);
inline constexpr Color RaysGlow = Color::Hex(0xfff3c4);

}  // namespace tone

// An empty slot: a pale lilac bubble with a question mark.
void Mystery(CairoCanvas& c, engine::Rect box) {
    cairo_t* cr = c.cr();
    const double s = box.width / 100.0, x = box.x + 50 * s, y = box.y + 48 * s, r = 38 * s;
    c.DropShadow([&](cairo_t* ctx) { Circle(ctx, x, y + 2 * s, r); }, platform::Shadow{{0, static_cast<float>(4 * s)}, static_cast<float>(6 * s), palette::Shadow});
    Circle(cr, x, y, r);
    c.SetRadialGradient({static_cast<float>(x - 10 * s), static_cast<float>(y - 12 * s)}, static_cast<float>(3 * s), static_cast<float>(44 * s),
                        {{0, tone::MysteryLight}, {0.6f, tone::Mystery}, {1, tone::MysteryDark}});
    cairo_fill(cr);
    cairo_set_font_face(cr, platform::CairoFont::Bold());
    cairo_set_font_size(cr, 52 * s);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "?", &e);
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing + 2 * s);
    cairo_text_path(cr, "?");
    c.SetColor(tone::MysteryMark.WithAlpha(0.45f));
    cairo_save(cr);
    cairo_translate(cr, 0, 2.5 * s);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing + 2 * s);
    cairo_text_path(cr, "?");
    c.SetColor(Color::White());
    cairo_fill(cr);
    Gloss(c, x - 14 * s, y - 20 * s, 12 * s, 6 * s, 0.7);
}

void PaintPrize(CairoCanvas& c, Reward::Prize prize, engine::Rect box) {
    switch (prize) {
        case Reward::Prize::Candie: platform::icons::WrappedCandy(c, box); break;
        case Reward::Prize::Cake: platform::icons::CakeSlice(c, box); break;
        case Reward::Prize::Hint: platform::icons::HintBulb(c, box); break;
        // Reached by None; Rope and Point are turned away in Prize before any painting.
        default: Mystery(c, box); break;
    }
}

}  // namespace

RewardArt::RewardArt(std::filesystem::path cacheFile) : _book(std::move(cacheFile), CacheKey()) {}

// The shared instance is built on the first call and lives until the program ends, which the
// callbacks from Catalog rely on.
RewardArt& RewardArt::Get() {
    static RewardArt art(platform::PictureBook::FileFor("reward"));
    return art;
}

// The key changes with the art hash or with the cairo library loaded at run time, since either can
// alter the painted pixels.
std::string RewardArt::CacheKey() { return std::string("reward-art ") + QUENBY_REWARD_ART_HASH + " cairo " + cairo_version_string(); }

engine::SpritePtr RewardArt::Prize(Reward::Prize prize, Size size) {
    if (prize == Reward::Prize::Rope || prize == Reward::Prize::Point) return nullptr;
    // Two pixels for each canvas unit: 128 for a counter, 400 for the window. The size is also
    // part of the name, so the two pictures of one prize stay separate entries.
    const int pixels = static_cast<int>(2 * (size == Size::Counter ? CounterUnits : WindowUnits));
    const std::string name = Reward::ToString(prize) + (size == Size::Counter ? "Counter" : "Window");
    return _book.Sprite(name, pixels, pixels, 100, [prize, pixels](CairoCanvas& c) {
        PaintPrize(c, prize, {0, 0, static_cast<float>(pixels), static_cast<float>(pixels)});
    });
}

engine::SpritePtr RewardArt::NewBadge() {
    return _book.Sprite("newBadge", 192, 192, 100, [](CairoCanvas& c) {
        cairo_t* cr = c.cr();
        // A scalloped sticker: sixteen bumps round a raspberry disc.
        auto sticker = [](cairo_t* ctx) {
            cairo_new_sub_path(ctx);
            for (int i = 0; i <= 160; ++i) {
                double a = i * 2 * Pi / 160, r = 78 + 6 * std::cos(a * 16);
                double x = 96 + r * std::cos(a), y = 92 + r * std::sin(a);
                if (i == 0) cairo_move_to(ctx, x, y);
                else cairo_line_to(ctx, x, y);
            }
            cairo_close_path(ctx);
        };
        c.DropShadow(sticker, SoftShadow(1.2f));
        sticker(cr);
        c.SetRadialGradient({80, 70}, 6, 96, {{0, tone::BadgeLight}, {0.6f, palette::Raspberry}, {1, tone::BadgeDark}});
        cairo_fill(cr);
        Circle(cr, 96, 92, 62);
        c.SetColor(palette::White.WithAlpha(0.5f));
        cairo_set_line_width(cr, 4);
        const double dash[] = {10, 8};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        // A sparkle: what is new shines.
        auto sparkle = [&](double x, double y, double r) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, x, y - r);
            cairo_curve_to(cr, x + r * 0.18, y - r * 0.18, x + r * 0.18, y - r * 0.18, x + r, y);
            cairo_curve_to(cr, x + r * 0.18, y + r * 0.18, x + r * 0.18, y + r * 0.18, x, y + r);
            cairo_curve_to(cr, x - r * 0.18, y + r * 0.18, x - r * 0.18, y + r * 0.18, x - r, y);
            cairo_curve_to(cr, x - r * 0.18, y - r * 0.18, x - r * 0.18, y - r * 0.18, x, y - r);
            cairo_close_path(cr);
        };
        sparkle(96, 94, 44);
        c.SetColor(Color::White());
        cairo_fill(cr);
        sparkle(136, 58, 14);
        c.SetColor(tone::SparkleYellow);
        cairo_fill(cr);
        Gloss(c, 70, 54, 22, 11, 0.55);
    });
}

engine::SpritePtr RewardArt::Rays() {
    return _book.Sprite("rays", 480, 480, 50, [](CairoCanvas& c) {
        cairo_t* cr = c.cr();
        // Twelve soft wedges fading out from the middle, then a warm glow.
        cairo_save(cr);
        for (int i = 0; i < 12; ++i) {
            double a = i * Pi / 6;
            cairo_move_to(cr, 240, 240);
            cairo_arc(cr, 240, 240, 240, a - 0.13, a + 0.13);
            cairo_close_path(cr);
        }
        cairo_clip(cr);
        c.SetRadialGradient({240, 240}, 20, 240, {{0, tone::RaysCentre.WithAlpha(0.9f)}, {0.5f, tone::Rays.WithAlpha(0.45f)}, {1, tone::Rays.WithAlpha(0)}});
        cairo_paint(cr);
        cairo_restore(cr);
        Circle(cr, 240, 240, 150);
        c.SetRadialGradient({240, 240}, 0, 150, {{0, palette::White.WithAlpha(0.85f)}, {0.45f, tone::RaysGlow.WithAlpha(0.5f)}, {1, tone::RaysGlow.WithAlpha(0)}});
        cairo_fill(cr);
    });
}

// Each entry has no sprite yet, only a callback that asks for it. The callback captures `this`, so
// this object must outlive the list.
std::vector<RewardsSprites::RewardSprite> RewardArt::Catalog() {
    std::vector<RewardsSprites::RewardSprite> list;
    for (Reward::Prize prize : {Reward::Prize::Candie, Reward::Prize::Cake, Reward::Prize::Hint, Reward::Prize::None})
        list.push_back({nullptr, prize, [this, prize] { return Prize(prize, Size::Window); }});
    return list;
}
