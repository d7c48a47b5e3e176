#include "screens/MenuArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>
#include <functional>
#include <string>

#include "platform/CairoCanvas.h"
#include "platform/CairoFont.h"
#include "platform/CandyBrush.h"
#include "platform/IconBrush.h"
#include "platform/Palette.h"
#include "screens/MenuArtHash.h"

namespace {

using engine::Color;
using platform::CairoCanvas;
using namespace platform::brush;
namespace palette = platform::palette;

// The family's colours, the look's tokens at their root.
namespace tone {

inline constexpr Color PlayLight = Color::Hex(0xff8db5);
inline constexpr Color RaspberryDeep = Color::Hex(0xc02d66);
inline constexpr Color ShopLight = Color::Hex(0xa9f0dc);
inline constexpr Color Shop = Color::Hex(0x4fc7a6);
inline constexpr Color ShopDark = Color::Hex(0x2f9e82);
inline constexpr Color SettingsLight = Color::Hex(0xd6cbfa);
inline constexpr Color Settings = Color::Hex(0x9a86e6);
inline constexpr Color SettingsDark = Color::Hex(0x7260c2);
inline constexpr Color SkinsLight = Color::Hex(0xffc2dc);
inline constexpr Color Skins = Color::Hex(0xff7fb0);
inline constexpr Color SkinsDark = Color::Hex(0xd9558c);
inline constexpr Color LootboxLight = Color::Hex(0xffe6a3);
inline constexpr Color Lootbox = Color::Hex(0xffbf3f);
inline constexpr Color LootboxDark = Color::Hex(0xd9922a);
inline constexpr Color FurnaceLight = Color::Hex(0xffc6b8);
inline constexpr Color Furnace = Color::Hex(0xff8a6e);
inline constexpr Color FurnaceDark = Color::Hex(0xd9634c);
inline constexpr Color CakesLight = Color::Hex(0xc4e2ff);
inline constexpr Color Cakes = Color::Hex(0x6fb0f5);
inline constexpr Color CakesDark = Color::Hex(0x4a86cf);
inline constexpr Color BonusLight = Color::Hex(0xf1c9ff);
inline constexpr Color Bonus = Color::Hex(0xc98bf0);
inline constexpr Color BonusDark = Color::Hex(0x9c62cc);
inline constexpr Color SparkleYellow = Color::Hex(0xffe27a);
inline constexpr Color ButtonShadow = Color(0.45f, 0.15f, 0.3f);
inline constexpr Color ChipBottom = Color::Hex(0xf3d9e4);
inline constexpr Color RopeCream = Color::Hex(0xfff0e0);
inline constexpr Color RopePink = Color::Hex(0xf47aa5);
inline constexpr Color RopeShade = Color(0.45f, 0.1f, 0.25f);
inline constexpr Color MintPegDark = Color::Hex(0x3fb598);
inline constexpr Color WordLight = Color::Hex(0xffb3cf);
inline constexpr Color WordPink = Color::Hex(0xff6fa0);
inline constexpr Color WordRaspberry = palette::Raspberry;
inline constexpr Color FurEdge = Color::Hex(0xd9bccb);
inline constexpr Color Fur = Color::Hex(0xfffaf7);
inline constexpr Color FurShade = Color::Hex(0xefdbe6);
inline constexpr Color InnerEar = Color::Hex(0xffb3cd);
inline constexpr Color RabbitShadow = Color(0.42f, 0.2f, 0.32f);
inline constexpr Color BellyLight = Color::Hex(0xfff3e4);
inline constexpr Color Belly = Color::Hex(0xffe8d2);
inline constexpr Color BowLight = Color::Hex(0xff7aa8);
inline constexpr Color BowKnot = Color::Hex(0xc92f6a);
inline constexpr Color Cheek = palette::Pink;
inline constexpr Color EyeLight = Color::Hex(0x5a3447);
inline constexpr Color Eye = Color::Hex(0x3a2230);
inline constexpr Color Nose = Color::Hex(0xff7fa8);
inline constexpr Color Mouth = Color::Hex(0x8a5a6e);
inline constexpr Color PlateBottom = Color::Hex(0xfff1f6);

}  // namespace tone

// Top and bottom are the ends of the face's gradient. Base is the darker edge below the face and
// the shade under the sign; bottom also colours the holes cut in the sign.
struct ButtonLook {
    Color top, bottom, base;
};

ButtonLook LookOf(MenuArt::BarButton b) {
    switch (b) {
        case MenuArt::BarButton::Play: return {tone::PlayLight, palette::Raspberry, tone::RaspberryDeep};
        case MenuArt::BarButton::Shop: return {tone::ShopLight, tone::Shop, tone::ShopDark};
        case MenuArt::BarButton::Settings: return {tone::SettingsLight, tone::Settings, tone::SettingsDark};
        case MenuArt::BarButton::Skins: return {tone::SkinsLight, tone::Skins, tone::SkinsDark};
        case MenuArt::BarButton::Lootbox: return {tone::LootboxLight, tone::Lootbox, tone::LootboxDark};
        case MenuArt::BarButton::Furnace: return {tone::FurnaceLight, tone::Furnace, tone::FurnaceDark};
        case MenuArt::BarButton::Cakes: return {tone::CakesLight, tone::Cakes, tone::CakesDark};
        case MenuArt::BarButton::Bonus: return {tone::BonusLight, tone::Bonus, tone::BonusDark};
    }
    return {palette::Cream, palette::Cream, palette::Cocoa};
}

namespace bar_glyphs {

void Play(CairoCanvas& c, Color) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 40, 28);
    cairo_line_to(cr, 72, 48);
    cairo_line_to(cr, 40, 68);
    cairo_close_path(cr);
    c.SetColor(white);
    cairo_fill_preserve(cr);
    Stroke(cr, white, 9);
}

void Shop(CairoCanvas& c, Color cut) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 36, 11, Pi, 2 * Pi);
    Stroke(cr, white, 6);
    RoundRect(cr, 26, 34, 48, 40, 9);
    Fill(c, white);
    HeartPath(cr, 50, 54, 9);
    Fill(c, cut);
}

void Settings(CairoCanvas& c, Color cut) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    cairo_new_sub_path(cr);
    for (int k = 0; k < 8; ++k) {
        double a = k * Pi / 4;
        cairo_arc(cr, 50, 48, 30, a - 0.2, a + 0.2);
        cairo_arc(cr, 50, 48, 22, a + 0.36, a + Pi / 4 - 0.36);
    }
    cairo_close_path(cr);
    c.SetColor(white);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_fill_preserve(cr);
    Stroke(cr, white, 4);
    Circle(cr, 50, 48, 9);
    Fill(c, cut);
}

void Skins(CairoCanvas& c, Color cut) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    // A painter's palette with dabs of candy colours.
    platform::brush::PalettePath(cr);
    Fill(c, white);
    Circle(cr, 40, 66, 6.5);
    Fill(c, cut);
    const Color dabs[] = {palette::Raspberry, palette::Mint, palette::Lemon, palette::Lavender};
    const double at[][2] = {{34, 44}, {46, 34}, {60, 36}, {68, 48}};
    for (int i = 0; i < 4; ++i) {
        Circle(cr, at[i][0], at[i][1], 6);
        Fill(c, dabs[i]);
    }
}

void Lootbox(CairoCanvas& c, Color cut) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    RoundRect(cr, 28, 46, 44, 28, 5);
    RoundRect(cr, 24, 34, 52, 14, 5);
    Fill(c, white);
    cairo_rectangle(cr, 46, 34, 8, 40);
    Fill(c, cut);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 50, 33);
        cairo_curve_to(cr, 50 + side * 6, 18, 50 + side * 20, 18, 50 + side * 16, 30);
        cairo_close_path(cr);
        Fill(c, white);
    }
}

void Furnace(CairoCanvas& c, Color cut) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    RoundRect(cr, 24, 26, 52, 50, 9);
    Fill(c, white);
    RoundRect(cr, 31, 41, 38, 27, 6);
    Fill(c, cut);
    for (double x : {36.0, 50.0, 64.0}) {
        Circle(cr, x, 33, 3);
        Fill(c, cut);
    }
    // A little flame inside.
    cairo_move_to(cr, 50, 64);
    cairo_curve_to(cr, 40, 62, 42, 52, 50, 46);
    cairo_curve_to(cr, 50, 52, 58, 54, 56, 60);
    cairo_curve_to(cr, 55, 63, 52, 64, 50, 64);
    Fill(c, tone::SparkleYellow);
}

void Cakes(CairoCanvas& c, Color cut) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    RoundRect(cr, 24, 52, 52, 22, 6);
    RoundRect(cr, 32, 36, 36, 18, 6);
    Fill(c, white);
    cairo_move_to(cr, 24, 60);
    for (int k = 0; k < 6; ++k) cairo_curve_to(cr, 28 + k * 8.7, 66, 30 + k * 8.7, 66, 32.7 + k * 8.7, 60);
    Stroke(cr, cut, 3);
    cairo_rectangle(cr, 48, 24, 4, 12);
    Fill(c, white);
    cairo_move_to(cr, 50, 14);
    cairo_curve_to(cr, 46, 19, 47, 23, 50, 23);
    cairo_curve_to(cr, 53, 23, 54, 19, 50, 14);
    Fill(c, tone::SparkleYellow);
}

// A star candy with two sparkles: the packs that come as a treat.
void Bonus(CairoCanvas& c, Color cut) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    SoftStarPath(cr, 48, 52, 28, 14, 5, 0);
    Fill(c, white);
    Circle(cr, 48, 52, 7);
    Fill(c, cut);
    for (auto [x, y, r] : {std::tuple{76.0, 26.0, 7.0}, std::tuple{22.0, 24.0, 4.5}}) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x, y - r);
        cairo_curve_to(cr, x + r * 0.2, y - r * 0.2, x + r * 0.2, y - r * 0.2, x + r, y);
        cairo_curve_to(cr, x + r * 0.2, y + r * 0.2, x + r * 0.2, y + r * 0.2, x, y + r);
        cairo_curve_to(cr, x - r * 0.2, y + r * 0.2, x - r * 0.2, y + r * 0.2, x - r, y);
        cairo_curve_to(cr, x - r * 0.2, y - r * 0.2, x - r * 0.2, y - r * 0.2, x, y - r);
        cairo_close_path(cr);
        Fill(c, white);
    }
}

using Painter = void (*)(CairoCanvas&, Color);

// In MenuArt::BarButton's order.
constexpr Painter Painters[] = {
    Play,
    Shop,
    Settings,
    Skins,
    Lootbox,
    Furnace,
    Cakes,
    Bonus,
};
static_assert(std::size(Painters) == MenuArt::BarButtonCount);

}  // namespace bar_glyphs

// The white sign on a bar button, on the 100-unit grid; `cut` colours its holes.
void Glyph(CairoCanvas& c, MenuArt::BarButton b, Color cut) {
    bar_glyphs::Painters[static_cast<int>(b)](c, cut);
}

void PaintButton(CairoCanvas& c, MenuArt::BarButton b, int w, int h) {
    cairo_t* cr = c.cr();
    const ButtonLook look = LookOf(b);
    const double s = h / 100.0;
    MenuArt::PaintTile(c, {look.top, look.bottom, look.base, tone::ButtonShadow.WithAlpha(0.3f)}, w, h);
    // The sign, centred, with a soft shade of the button's own colour under it.
    cairo_save(cr);
    cairo_translate(cr, (w - h) / 2.0 + 2 * s, 0);
    cairo_scale(cr, s * 0.92, s * 0.92);
    cairo_translate(cr, 4, 2);
    cairo_push_group(cr);
    Glyph(c, b, look.bottom);
    cairo_pattern_t* sign = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 3);
    c.SetColor(look.base.WithAlpha(0.55f));
    cairo_mask(cr, sign);
    cairo_restore(cr);
    cairo_set_source(cr, sign);
    cairo_paint(cr);
    cairo_pattern_destroy(sign);
    cairo_restore(cr);
}

void PaintChip(CairoCanvas& c, Bank::Currency currency, int w, int h) {
    cairo_t* cr = c.cr();
    const double s = h / 104.0;
    // The pill the number sits in, starting under the icon.
    const engine::Rect pill{static_cast<float>(60 * s), static_cast<float>(24 * s), static_cast<float>(w - 72 * s), static_cast<float>(62 * s)};
    c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, pill, pill.height / 2); }, SoftShadow(static_cast<float>(s * 0.7)));
    platform::RoundedRectanglePath(cr, pill, pill.height / 2);
    c.SetLinearGradient({0, pill.y}, {0, pill.yMax()}, {{0, Color::White()}, {1, palette::Cream}});
    cairo_fill(cr);
    platform::RoundedRectanglePath(cr, {pill.x + static_cast<float>(3 * s), pill.y + static_cast<float>(3 * s),
                                        pill.width - static_cast<float>(6 * s), pill.height - static_cast<float>(6 * s)},
                                   pill.height / 2 - static_cast<float>(3 * s));
    c.SetLinearGradient({0, pill.y}, {0, pill.yMax()}, {{0, palette::White.WithAlpha(0.9f)}, {1, tone::ChipBottom.WithAlpha(0.9f)}});
    cairo_set_line_width(cr, 3 * s);
    cairo_stroke(cr);
    // A round pastel seat for the prize at the pill's left end, then the prize,
    // a little bigger than the seat.
    const Color seat = currency == Bank::Currency::Candies ? palette::Mint
                       : currency == Bank::Currency::Cake  ? palette::Lemon
                                                           : palette::Lavender;
    const double sx = 52 * s, sy = 54 * s, sr = 40 * s;
    c.DropShadow([&](cairo_t* ctx) { Circle(ctx, sx, sy, sr); }, SoftShadow(static_cast<float>(s * 0.6)));
    Circle(cr, sx, sy, sr);
    c.SetRadialGradient({static_cast<float>(sx - sr * 0.3), static_cast<float>(sy - sr * 0.4)}, static_cast<float>(sr * 0.1),
                        static_cast<float>(sr * 1.1), {{0, Lighter(seat, 0.55f)}, {1, Lighter(seat, 0.05f)}});
    cairo_fill(cr);
    Circle(cr, sx, sy, sr - 2 * s);
    c.SetColor(palette::White.WithAlpha(0.75f));
    cairo_set_line_width(cr, 3 * s);
    cairo_stroke(cr);
    const float icon = static_cast<float>(92 * s);
    const engine::Rect at{static_cast<float>(6 * s), static_cast<float>(6 * s), icon, icon};
    switch (currency) {
        case Bank::Currency::Candies: platform::icons::WrappedCandy(c, at); break;
        case Bank::Currency::Cake: platform::icons::CakeSlice(c, at); break;
        default: platform::icons::HintBulb(c, at); break;
    }
}

// The word of the logo, each letter on its own little bounce.
struct Letter {
    // One character and its terminating zero, since Cairo's text calls take a C string.
    char text[2];
    double x, y, turn;
};

void LogoText(cairo_t* cr, const std::vector<Letter>& letters, double size) {
    cairo_set_font_face(cr, platform::CairoFont::Bold());
    cairo_set_font_size(cr, size);
    // Gathers all letters into one path and paints nothing, so the caller can stroke, fill or clip
    // the whole word at once. The new path drops anything left over from earlier drawing.
    cairo_new_path(cr);
    for (const Letter& l : letters) {
        // Save and restore undo the move and the turn for the next letter but leave the path
        // alone, because Cairo does not keep the path in the saved state.
        cairo_save(cr);
        cairo_translate(cr, l.x, l.y);
        cairo_rotate(cr, l.turn);
        cairo_move_to(cr, 0, 0);
        cairo_text_path(cr, l.text);
        cairo_restore(cr);
    }
}

// Where the logo's parts stand: the canvas, its scale, and the word laid out
// to fit.
struct LogoLayout {
    double W, H, k, size;
    std::vector<Letter> letters;
};

LogoLayout LayOutLogo(CairoCanvas& c) {
    cairo_t* cr = c.cr();
    LogoLayout l{double(c.width()), double(c.height()), c.width() / 880.0, 0, {}};
    const double W = l.W, H = l.H, k = l.k;
    const char* word = "Quenby";
    double size = 200 * k;
    cairo_set_font_face(cr, platform::CairoFont::Bold());
    cairo_set_font_size(cr, size);
    // The word takes at most 84 % of the width, its rim included.
    {
        cairo_text_extents_t e;
        cairo_text_extents(cr, word, &e);
        double fit = (W * 0.84 - 34 * k) / (e.width * 0.94);
        if (fit < 1) {
            size *= fit;
            cairo_set_font_size(cr, size);
        }
    }
    // Lay the letters out with a little overlap and a bounce.
    double total = 0;
    std::vector<double> advance;
    for (const char* p = word; *p; ++p) {
        char t[2] = {*p, 0};
        cairo_text_extents_t e;
        cairo_text_extents(cr, t, &e);
        advance.push_back(e.x_advance * 0.94);
        total += e.x_advance * 0.94;
    }
    double x = (W - total) / 2;
    const double bounce[] = {0, -14, 6, -10, 8, -6}, turn[] = {-0.08, 0.05, -0.04, 0.06, -0.05, 0.07};
    for (int i = 0; word[i]; ++i) {
        l.letters.push_back({{word[i], 0}, x, H * 0.5 + bounce[i] * k, turn[i]});
        x += advance[static_cast<std::size_t>(i)];
    }
    l.size = size;
    return l;
}

// A candy-cane rope smiling under the word.
void LogoRope(CairoCanvas& c, const LogoLayout& l) {
    cairo_t* cr = c.cr();
    const double W = l.W, H = l.H, k = l.k;
    auto rope = [&](cairo_t* ctx) {
        cairo_new_path(ctx);
        cairo_move_to(ctx, W * 0.1, H * 0.72);
        cairo_curve_to(ctx, W * 0.3, H * 0.97, W * 0.7, H * 0.97, W * 0.9, H * 0.72);
    };
    c.DropShadow([&](cairo_t* ctx) {
        rope(ctx);
        cairo_set_line_width(ctx, 30 * k);
        cairo_stroke(ctx);
    }, platform::Shadow{{0, static_cast<float>(8 * k)}, static_cast<float>(10 * k), palette::Shadow});
    // The board's candy-cane rope: cream with pink stripes twisting round it,
    // shaded light above and dark below.
    {
        const double half = 14 * k;
        const engine::Vec2 p0{static_cast<float>(W * 0.1), static_cast<float>(H * 0.72)}, p1{static_cast<float>(W * 0.3), static_cast<float>(H * 0.97)},
            p2{static_cast<float>(W * 0.7), static_cast<float>(H * 0.97)}, p3{static_cast<float>(W * 0.9), static_cast<float>(H * 0.72)};
        struct Station {
            double x, y, nx, ny, s;
        };
        std::vector<Station> line;
        double run = 0;
        for (int i = 0; i <= 240; ++i) {
            double t = i / 240.0, u = 1 - t;
            double x = u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
            double y = u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
            double dx = 3 * u * u * (p1.x - p0.x) + 6 * u * t * (p2.x - p1.x) + 3 * t * t * (p3.x - p2.x);
            double dy = 3 * u * u * (p1.y - p0.y) + 6 * u * t * (p2.y - p1.y) + 3 * t * t * (p3.y - p2.y);
            double len = std::hypot(dx, dy);
            if (!line.empty()) run += std::hypot(x - line.back().x, y - line.back().y);
            line.push_back({x, y, -dy / len, dx / len, run});
        }
        auto at = [&](double s, double side) {
            // The point `side` half-widths off the middle, `s` along it.
            auto it = std::lower_bound(line.begin(), line.end(), s, [](const Station& a, double v) { return a.s < v; });
            if (it == line.end()) it = line.end() - 1;
            return std::pair{it->x + it->nx * half * side, it->y + it->ny * half * side};
        };
        rope(cr);
        Stroke(cr, tone::RopeCream, 2 * half);
        const double period = 5 * half, lean = 1.2 * half;
        for (double s = -period; s < run + period; s += period) {
            auto a = at(std::max(0.0, s - lean), -1), b = at(std::max(0.0, s + period / 2 - lean), -1);
            auto c2 = at(std::min(run, s + period / 2 + lean), 1), d = at(std::min(run, s + lean), 1);
            cairo_move_to(cr, a.first, a.second);
            cairo_line_to(cr, b.first, b.second);
            cairo_line_to(cr, c2.first, c2.second);
            cairo_line_to(cr, d.first, d.second);
            cairo_close_path(cr);
        }
        c.SetColor(tone::RopePink);
        cairo_fill(cr);
        // Light along the upper side, shade along the lower.
        for (auto [side, color, width] : {std::tuple{-0.45, palette::White.WithAlpha(0.4f), 0.45}, std::tuple{0.75, tone::RopeShade.WithAlpha(0.22f), 0.5}}) {
            cairo_new_path(cr);
            for (const Station& st : line) cairo_line_to(cr, st.x + st.nx * half * side, st.y + st.ny * half * side);
            Stroke(cr, color, width * half);
        }
    }
}

// The two pegs holding the rope.
void LogoPegs(CairoCanvas& c, const LogoLayout& l) {
    const double W = l.W, H = l.H, k = l.k;
    CandyBall(c, W * 0.1, H * 0.72, 30 * k, palette::Pink, palette::Raspberry);
    CandyBall(c, W * 0.9, H * 0.72, 30 * k, palette::Mint, tone::MintPegDark);
}

// The word: a soft shadow, a wide white rim, a raspberry edge, a pink
// candy fill with stripes, and gloss on the upper half of every letter.
void LogoWord(CairoCanvas& c, const LogoLayout& l) {
    cairo_t* cr = c.cr();
    const double W = l.W, H = l.H, k = l.k;
    const auto& letters = l.letters;
    const double size = l.size;
    c.DropShadow([&](cairo_t* ctx) {
        LogoText(ctx, letters, size);
        cairo_set_line_width(ctx, 34 * k);
        cairo_set_line_join(ctx, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(ctx);
        cairo_fill(ctx);
    }, platform::Shadow{{0, static_cast<float>(10 * k)}, static_cast<float>(12 * k), tone::ButtonShadow.WithAlpha(0.3f)});
    LogoText(cr, letters, size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.SetColor(Color::White());
    cairo_set_line_width(cr, 34 * k);
    cairo_stroke_preserve(cr);
    c.SetColor(tone::RaspberryDeep);
    cairo_set_line_width(cr, 12 * k);
    cairo_stroke_preserve(cr);
    c.SetLinearGradient({0, static_cast<float>(H * 0.2)}, {0, static_cast<float>(H * 0.62)},
                        {{0, tone::WordLight}, {0.55f, tone::WordPink}, {1, tone::WordRaspberry}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    for (double sx = -H; sx < W + H; sx += 56 * k) {
        cairo_move_to(cr, sx, H);
        cairo_line_to(cr, sx + 20 * k, H);
        cairo_line_to(cr, sx + 20 * k + H * 0.6, 0);
        cairo_line_to(cr, sx + H * 0.6, 0);
        cairo_close_path(cr);
    }
    c.SetColor(palette::White.WithAlpha(0.16f));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, W, H * 0.4);
    c.SetLinearGradient({0, static_cast<float>(H * 0.18)}, {0, static_cast<float>(H * 0.4)},
                        {{0, palette::White.WithAlpha(0.55f)}, {1, palette::White.WithAlpha(0.08f)}});
    cairo_fill(cr);
    cairo_restore(cr);
}

// Sparkles about the word.
void LogoSparkles(CairoCanvas& c, const LogoLayout& l) {
    cairo_t* cr = c.cr();
    const double W = l.W, H = l.H, k = l.k;
    for (auto [sx, sy, r] : {std::tuple{0.9, 0.22, 22.0}, std::tuple{0.08, 0.3, 15.0}, std::tuple{0.8, 0.1, 10.0}}) {
        double px = W * sx, py = H * sy, rr = r * k;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, px, py - rr);
        cairo_curve_to(cr, px + rr * 0.18, py - rr * 0.18, px + rr * 0.18, py - rr * 0.18, px + rr, py);
        cairo_curve_to(cr, px + rr * 0.18, py + rr * 0.18, px + rr * 0.18, py + rr * 0.18, px, py + rr);
        cairo_curve_to(cr, px - rr * 0.18, py + rr * 0.18, px - rr * 0.18, py + rr * 0.18, px - rr, py);
        cairo_curve_to(cr, px - rr * 0.18, py - rr * 0.18, px - rr * 0.18, py - rr * 0.18, px, py - rr);
        cairo_close_path(cr);
        Fill(c, sx > 0.5 ? tone::SparkleYellow : Color::White());
    }
}

// The logo's parts, back to front.
constexpr void (*LogoParts[])(CairoCanvas&, const LogoLayout&) = {LogoRope, LogoPegs, LogoWord, LogoSparkles};

void PaintLogo(CairoCanvas& c) {
    const LogoLayout layout = LayOutLogo(c);
    for (auto part : LogoParts) part(c, layout);
}

// ---- the rabbit --------------------------------------------------------------

// A furry blob: the soft shadow, a rim of the edge tone, the fur lit from the top left.
void FurShape(Grid& g, const std::function<void(cairo_t*)>& path, double cx, double cy, double r) {
    cairo_t* cr = g.c.cr();
    g.c.DropShadow([&](cairo_t* ctx) { path(ctx); }, g.shadow(2.5, 4, 0.22f));
    path(cr);
    g.c.SetColor(tone::FurEdge);
    cairo_fill(cr);
    cairo_save(cr);
    path(cr);
    cairo_clip(cr);
    // The edge tone shows only as a thin rim: the fur is the same shape, a hair smaller.
    cairo_translate(cr, cx, cy);
    const double k = (r - 1.1) / r;
    cairo_scale(cr, k, k);
    cairo_translate(cr, -cx, -cy);
    path(cr);
    g.Radial(cx - r * 0.35, cy - r * 0.45, r * 0.15, r * 1.25, {{0, Color::White()}, {0.55f, tone::Fur}, {1, tone::FurShade}});
    cairo_fill(cr);
    cairo_restore(cr);
}

void PaintEar(CairoCanvas& c, bool left) {
    Grid g(c, {0, 0, static_cast<float>(c.width()), static_cast<float>(c.height())});
    cairo_t* cr = c.cr();
    // Long and soft, the tip leaning outwards a little.
    const double lean = left ? -4 : 4;
    auto outer = [&](cairo_t* ctx) {
        cairo_new_path(ctx);
        cairo_move_to(ctx, 39, 96);
        cairo_curve_to(ctx, 30, 70, 28 + lean, 22, 50 + lean, 6);
        cairo_curve_to(ctx, 72 + lean, 22, 70, 70, 61, 96);
        cairo_close_path(ctx);
    };
    FurShape(g, outer, 50, 50, 44);
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 90);
    cairo_curve_to(cr, 38, 68, 38 + lean, 30, 50 + lean, 17);
    cairo_curve_to(cr, 62 + lean, 30, 62, 68, 56, 90);
    cairo_close_path(cr);
    g.Linear(0, 17, 0, 90, {{0, Lighter(tone::InnerEar, 0.25f)}, {1, tone::InnerEar}});
    cairo_fill(cr);
    Gloss(c, 46 + lean, 36, 3, 10, 0.45);
}

void PaintPaw(CairoCanvas& c) {
    Grid g(c, {0, 0, static_cast<float>(c.width()), static_cast<float>(c.height())});
    cairo_t* cr = c.cr();
    // A short raised arm, its shoulder at the bottom middle, ending in a round open paw.
    auto arm = [&](cairo_t* ctx) {
        cairo_new_path(ctx);
        cairo_move_to(ctx, 40, 97);
        cairo_curve_to(ctx, 38, 80, 31, 62, 31, 46);
        cairo_curve_to(ctx, 31, 26, 69, 26, 69, 46);
        cairo_curve_to(ctx, 69, 62, 62, 80, 60, 97);
        cairo_close_path(ctx);
    };
    FurShape(g, arm, 50, 56, 36);
    // The pads: a heart and three beans.
    HeartPath(cr, 50, 48, 6.5);
    Fill(c, tone::InnerEar);
    for (auto [x, y] : {std::pair{40.0, 37.0}, std::pair{50.0, 33.0}, std::pair{60.0, 37.0}}) {
        Ellipse(cr, x, y, 3.4, 4);
        Fill(c, tone::InnerEar);
    }
}

void PaintRabbit(CairoCanvas& c) {
    Grid g(c, {0, 0, static_cast<float>(c.width()), static_cast<float>(c.height())});
    cairo_t* cr = c.cr();
    // Where it sits.
    Ellipse(cr, 50, 95, 30, 3.6);
    c.SetColor(tone::RabbitShadow.WithAlpha(0.16f));
    cairo_fill(cr);
    // Feet, body and the cream belly.
    for (double x : {36.0, 64.0}) {
        FurShape(g, [x](cairo_t* ctx) { cairo_new_path(ctx); Ellipse(ctx, x, 91, 11, 6); }, x, 91, 11);
        for (double dx : {-4.5, 0.0, 4.5}) {
            Circle(cr, x + dx, dx == 0 ? 89.4 : 90.4, 1.7);
            Fill(c, tone::InnerEar);
        }
    }
    FurShape(g, [](cairo_t* ctx) { cairo_new_path(ctx); Ellipse(ctx, 50, 72, 24, 20.5); }, 50, 72, 24);
    Ellipse(cr, 50, 76, 14.5, 14);
    g.Linear(0, 62, 0, 90, {{0, tone::BellyLight}, {1, tone::Belly}});
    cairo_fill(cr);
    // The lollipop in its left paw: a pink swirl on a striped stick.
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 74);
    cairo_line_to(cr, 22, 50);
    Stroke(cr, Color::White(), 3.6);
    for (int k = 0; k < 4; ++k) {
        const double t0 = 0.1 + k * 0.22, t1 = t0 + 0.09;
        cairo_move_to(cr, 30 - 8 * t0, 74 - 24 * t0);
        cairo_line_to(cr, 30 - 8 * t1, 74 - 24 * t1);
        Stroke(cr, palette::Raspberry, 3.6);
    }
    CandyBall(c, 21, 42, 11, palette::Pink, palette::Raspberry, true);
    FurShape(g, [](cairo_t* ctx) { cairo_new_path(ctx); Ellipse(ctx, 30, 72, 6.5, 7.5); }, 30, 72, 7);
    // The head.
    FurShape(g, [](cairo_t* ctx) { cairo_new_path(ctx); Ellipse(ctx, 50, 38, 26.5, 22.5); }, 50, 38, 26);
    // A raspberry bow under the chin.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 50, 61);
        cairo_curve_to(cr, 50 + side * 6, 54, 50 + side * 13, 55, 50 + side * 12, 61);
        cairo_curve_to(cr, 50 + side * 13, 67, 50 + side * 6, 68, 50, 61);
        cairo_close_path(cr);
        g.Linear(0, 55, 0, 67, {{0, tone::BowLight}, {1, palette::Raspberry}});
        cairo_fill(cr);
    }
    Circle(cr, 50, 61, 2.8);
    Fill(c, tone::BowKnot);
    // Cheeks, eyes with two lights each, a pink nose and a small smile.
    for (double x : {31.5, 68.5}) {
        Ellipse(cr, x, 46, 5.5, 3.4);
        c.SetColor(tone::Cheek.WithAlpha(0.45f));
        cairo_fill(cr);
    }
    for (double x : {40.0, 60.0}) {
        Ellipse(cr, x, 38, 4.4, 5.6);
        g.Linear(0, 32, 0, 44, {{0, tone::EyeLight}, {1, tone::Eye}});
        cairo_fill(cr);
        Circle(cr, x + 1.4, 35.8, 1.8);
        Fill(c, Color::White());
        Circle(cr, x - 1.5, 40.6, 0.9);
        Fill(c, palette::White.WithAlpha(0.8f));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 47.6);
    cairo_curve_to(cr, 46.6, 44.6, 46.8, 42.6, 50, 43.4);
    cairo_curve_to(cr, 53.2, 42.6, 53.4, 44.6, 50, 47.6);
    cairo_close_path(cr);
    Fill(c, tone::Nose);
    cairo_new_path(cr);
    cairo_move_to(cr, 46.4, 49.2);
    cairo_curve_to(cr, 47.6, 51, 49.4, 50.8, 50, 48.4);
    cairo_curve_to(cr, 50.6, 50.8, 52.4, 51, 53.6, 49.2);
    Stroke(cr, tone::Mouth, 0.9);
}

// The eyes shut: fur over them and two happy arcs.
void PaintBlink(CairoCanvas& c) {
    Grid g(c, {0, 0, static_cast<float>(c.width()), static_cast<float>(c.height())});
    cairo_t* cr = c.cr();
    for (double x : {40.0, 60.0}) {
        Ellipse(cr, x, 38, 5.6, 6.6);
        g.Radial(34, 24, 4, 40, {{0, Color::White()}, {0.55f, tone::Fur}, {1, Lighter(tone::Fur, -0.02f)}});
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 4.2, 38);
        cairo_curve_to(cr, x - 2, 41.6, x + 2, 41.6, x + 4.2, 38);
        Stroke(cr, tone::Eye, 1.5);
    }
}

}  // namespace

void MenuArt::PaintTile(CairoCanvas& c, const TileLook& look, double w, double h) {
    cairo_t* cr = c.cr();
    const double s = h / 100.0;
    const engine::Rect box{static_cast<float>(8 * s), static_cast<float>(6 * s), static_cast<float>(w - 16 * s), static_cast<float>(h - 20 * s)};
    const float r = static_cast<float>(26 * s);
    c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, box, r); },
                 platform::Shadow{{0, static_cast<float>(5 * s)}, static_cast<float>(7 * s), look.shadow});
    platform::RoundedRectanglePath(cr, box, r);
    c.SetColor(look.base);
    cairo_fill(cr);
    const engine::Rect face{box.x, box.y, box.width, box.height - static_cast<float>(7 * s)};
    platform::RoundedRectanglePath(cr, face, r);
    c.SetLinearGradient({0, face.y}, {0, face.yMax()}, {{0, look.top}, {1, look.bottom}});
    cairo_fill(cr);
    platform::RoundedRectanglePath(cr, {face.x + static_cast<float>(6 * s), face.y + static_cast<float>(5 * s),
                                        face.width - static_cast<float>(12 * s), face.height * 0.44f}, r - static_cast<float>(6 * s));
    c.SetColor(palette::White.WithAlpha(0.26f));
    cairo_fill(cr);
}

// CacheKey reads no member, so it can be called while the object is still being built.
MenuArt::MenuArt(std::filesystem::path cacheFile) : _book(std::move(cacheFile), CacheKey()) {}

MenuArt& MenuArt::Get() {
    // Built on the first call and shared by all later ones; C++ guarantees that this happens once
    // even with several threads.
    static MenuArt art(platform::PictureBook::FileFor("menu"));
    return art;
}

// The key changes with the art hash or with the Cairo library loaded at run time, so pictures
// drawn by different code or a different Cairo get different keys.
std::string MenuArt::CacheKey() { return std::string("menu-art ") + QUENBY_MENU_ART_HASH + " cairo " + cairo_version_string(); }

engine::SpritePtr MenuArt::CounterChip(Bank::Currency currency) {
    // Callers must expect a null sprite for NONE; other currencies reach the painter.
    if (currency == Bank::Currency::NONE) return nullptr;
    constexpr int H = static_cast<int>(2 * ChipHeight), W = 2 * 300;
    // Left border: the icon; right border: the pill's round end.
    return _book.Sprite("chip" + Bank::ToString(currency), W, H, 100, [currency](CairoCanvas& c) { PaintChip(c, currency, W, H); },
                        platform::PictureBook::Borders{2 * 118, 2 * 44, 0, 0});
}

engine::SpritePtr MenuArt::Button(BarButton button) {
    // Indexed by the enumerator's value, so the order must follow BarButton. The names also become
    // part of the picture's name and keep the buttons apart in the book.
    const char* names[] = {"Play", "Shop", "Settings", "Skins", "Lootbox", "Furnace", "Cakes", "Bonus"};
    const auto i = static_cast<std::size_t>(button);
    // The cast to an unsigned type turns a negative value into a huge one, so this single test
    // refuses both ends before the array is read.
    if (i >= static_cast<std::size_t>(BarButtonCount)) return nullptr;
    // Play is twice as wide as it is high, the others are square. Both sizes are captured by
    // value, so the painter does not depend on this call's locals.
    const int h = static_cast<int>(2 * ButtonUnits), w = button == BarButton::Play ? 2 * h : h;
    return _book.Sprite(std::string("button") + names[i], w, h, 100, [button, w, h](CairoCanvas& c) { PaintButton(c, button, w, h); });
}

engine::SpritePtr MenuArt::BarPlate() {
    constexpr int Size = 2 * (16 + 48) * 2 + 16;
    return _book.Sprite("barPlate", Size, Size, 100, [](CairoCanvas& c) {
        engine::Rect box{32, 28, Size - 64.0f, Size - 64.0f};
        c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, box, 96); }, SoftShadow(2));
        platform::RoundedRectanglePath(c.cr(), box, 96);
        c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, palette::White.WithAlpha(0.95f)}, {1, tone::PlateBottom.WithAlpha(0.92f)}});
        cairo_fill(c.cr());
        platform::RoundedRectanglePath(c.cr(), {box.x + 3, box.y + 3, box.width - 6, box.height - 6}, 93);
        c.SetColor(palette::White.WithAlpha(0.8f));
        cairo_set_line_width(c.cr(), 3);
        cairo_stroke(c.cr());
    }, 32 + 96 + 4);
}

engine::SpritePtr MenuArt::Logo() {
    // Both sides need the same factor: the letters' size follows the width, but their height on
    // the picture and the rope follow the height.
    constexpr int W = static_cast<int>(1.6f * LogoWidth), H = static_cast<int>(1.6f * LogoHeight);
    return _book.Sprite("logo", W, H, 160, [](CairoCanvas& c) { PaintLogo(c); });
}

engine::SpritePtr MenuArt::Rabbit(RabbitPart part) {
    switch (part) {
        case RabbitPart::Body: {
            // Same pixel size as the blink picture, and both are painted on the same grid, so the
            // shut eyes fit when the two are laid over each other.
            constexpr int px = static_cast<int>(2 * RabbitUnits);
            return _book.Sprite("rabbit", px, px, 100, [](CairoCanvas& c) { PaintRabbit(c); });
        }
        case RabbitPart::Blink: {
            constexpr int px = static_cast<int>(2 * RabbitUnits);
            return _book.Sprite("rabbitBlink", px, px, 100, [](CairoCanvas& c) { PaintBlink(c); });
        }
        case RabbitPart::LeftEar:
        case RabbitPart::RightEar: {
            constexpr int px = static_cast<int>(2 * EarUnits);
            // Both ears share one painter; the flag chooses the lean, and the two names keep the
            // pictures apart.
            const bool left = part == RabbitPart::LeftEar;
            return _book.Sprite(left ? "rabbitEarLeft" : "rabbitEarRight", px, px, 100, [left](CairoCanvas& c) { PaintEar(c, left); });
        }
        case RabbitPart::Paw: {
            constexpr int px = static_cast<int>(2 * PawUnits);
            return _book.Sprite("rabbitPaw", px, px, 100, [](CairoCanvas& c) { PaintPaw(c); });
        }
    }
    return nullptr;
}

engine::SpritePtr MenuArt::Bubble() {
    constexpr float Margin = 2 * BubbleMargin, Radius = 56;
    // Room for two margins, two corners of 56 and 16 pixels of straight edge. With the border
    // given below, 12 pixels are left between the two sides.
    constexpr int Size = static_cast<int>(2 * (Margin + Radius) + 16);
    return _book.Sprite("bubble", Size, Size, 100, [](CairoCanvas& c) {
        // Raised by 6 pixels, so the space below exceeds the space above by 12 and the shadow has
        // more room there.
        const engine::Rect box{Margin, Margin - 6, Size - 2 * Margin, Size - 2 * Margin};
        c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, box, Radius); }, SoftShadow(2));
        platform::RoundedRectanglePath(c.cr(), box, Radius);
        c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, Color::White()}, {1, palette::Cream}});
        cairo_fill(c.cr());
        platform::RoundedRectanglePath(c.cr(), {box.x + 2, box.y + 2, box.width - 4, box.height - 4}, Radius - 2);
        c.SetColor(palette::Pink.WithAlpha(0.8f));
        cairo_set_line_width(c.cr(), 4);
        cairo_stroke(c.cr());
    }, Margin + Radius + 2);
}

engine::SpritePtr MenuArt::BubbleTail() {
    return _book.Sprite("bubbleTail", 112, 72, 100, [](CairoCanvas& c) {
        cairo_t* cr = c.cr();
        auto tail = [](cairo_t* ctx) {
            cairo_new_path(ctx);
            cairo_move_to(ctx, 8, 0);
            cairo_curve_to(ctx, 40, 6, 54, 30, 56, 62);
            // Ends at (104, 0), so closing the path draws the root as a straight line along the
            // picture's top.
            cairo_curve_to(ctx, 64, 34, 80, 10, 104, 0);
            cairo_close_path(ctx);
        };
        c.DropShadow(tail, platform::Shadow{{0, 6}, 6, palette::Shadow});
        tail(cr);
        c.SetColor(palette::Cream);
        cairo_fill_preserve(cr);
        c.SetColor(palette::Pink.WithAlpha(0.8f));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The bubble's own edge goes on over the tail's root.
        cairo_rectangle(cr, 0, 0, 112, 4);
        // The stroke also ran along the root and left 2 pixels of pink inside the picture. This
        // strip of 4 pixels paints them over, so no line shows between bubble and tail.
        c.SetColor(palette::Cream);
        cairo_fill(cr);
    });
}

engine::SpritePtr MenuArt::PlusBadge() {
    return _book.Sprite("plus", 144, 144, 100, [](CairoCanvas& c) {
        cairo_t* cr = c.cr();
        c.DropShadow([](cairo_t* ctx) { Circle(ctx, 72, 68, 60); }, SoftShadow(2));
        Circle(cr, 72, 68, 60);
        c.SetRadialGradient({56, 48}, 6, 72, {{0, tone::PlayLight}, {1, palette::Raspberry}});
        cairo_fill(cr);
        Gloss(c, 60, 44, 24, 12, 0.5);
        cairo_move_to(cr, 72, 44);
        cairo_line_to(cr, 72, 92);
        cairo_move_to(cr, 48, 68);
        cairo_line_to(cr, 96, 68);
        Stroke(cr, Color::White(), 13);
    });
}
