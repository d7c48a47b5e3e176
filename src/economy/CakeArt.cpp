#include "economy/CakeArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "economy/CakeArtHash.h"
#include "platform/CairoCanvas.h"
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

inline constexpr Color StarsSponge = Color::Hex(0xc9bdf7);
inline constexpr Color StarsSpongeDark = Color::Hex(0x9a88e0);
inline constexpr Color StarsCream = Color::Hex(0xf4f0ff);
inline constexpr Color StarsIcing = Color::Hex(0x8fa8ff);
inline constexpr Color StarsIcingDark = Color::Hex(0x5f76d6);
inline constexpr Color ChocolateSponge = Color::Hex(0xa8704e);
inline constexpr Color ChocolateSpongeDark = Color::Hex(0x7a4a31);
inline constexpr Color ChocolateCream = Color::Hex(0xfff0dd);
inline constexpr Color ChocolateIcing = Color::Hex(0x6e3b26);
inline constexpr Color ChocolateIcingDark = Color::Hex(0x4a2519);
inline constexpr Color CaneSponge = Color::Hex(0xf6c680);
inline constexpr Color CaneSpongeDark = Color::Hex(0xd9964a);
inline constexpr Color CaneCream = Color::Hex(0xfff4e0);
inline constexpr Color CaneIcing = Color::Hex(0xf0a948);
inline constexpr Color CaneIcingDark = Color::Hex(0xc47a2a);
inline constexpr Color HoneySponge = Color::Hex(0xffe7a8);
inline constexpr Color HoneySpongeDark = Color::Hex(0xe8b95a);
inline constexpr Color HoneyCream = Color::Hex(0xfffaf0);
inline constexpr Color HoneyIcing = Color::Hex(0xffb930);
inline constexpr Color HoneyIcingDark = Color::Hex(0xd8781a);
inline constexpr Color LeavesSponge = Color::Hex(0xc8f2e2);
inline constexpr Color LeavesSpongeDark = Color::Hex(0x8fd8bd);
inline constexpr Color LeavesIcing = Color::Hex(0x6fd8bd);
inline constexpr Color LeavesIcingDark = Color::Hex(0x3fb598);
inline constexpr Color AppleSponge = Color::Hex(0xe3f5b8);
inline constexpr Color AppleSpongeDark = Color::Hex(0xb5d97a);
inline constexpr Color AppleCream = Color::Hex(0xfffdf0);
inline constexpr Color AppleIcing = Color::Hex(0x8fd36a);
inline constexpr Color AppleIcingDark = Color::Hex(0x5aa84a);
inline constexpr Color SwirlSponge = Color::Hex(0xfff2dc);
inline constexpr Color SwirlSpongeDark = Color::Hex(0xf0d2a8);
inline constexpr Color SwirlIcing = Color::Hex(0xffd0e2);
inline constexpr Color SwirlIcingDark = Color::Hex(0xf29ab9);
inline constexpr Color CherrySponge = Color::Hex(0xffd0d6);
inline constexpr Color CherrySpongeDark = Color::Hex(0xf59aaa);
inline constexpr Color CherryCream = Color::Hex(0xfff7f8);
inline constexpr Color CherryIcing = Color::Hex(0xf0445e);
inline constexpr Color CherryIcingDark = Color::Hex(0xb81f3f);
inline constexpr Color GoldLight = Color::Hex(0xfff3b8);
inline constexpr Color GoldDark = Color::Hex(0xe8932a);
inline constexpr Color CherryLight = Color::Hex(0xff8f9c);
inline constexpr Color LeafLight = Color::Hex(0xc8f7a8);
inline constexpr Color Cherry = Color::Hex(0xe0263f);
inline constexpr Color Leaf = Color::Hex(0x7ad36a);
inline constexpr Color CherryDark = Color::Hex(0x9c1030);
inline constexpr Color LeafDark = Color::Hex(0x3f9a4e);
inline constexpr Color CherryStem = Color::Hex(0x6a8f3a);
inline constexpr Color ChocolateChip = Color::Hex(0x5a3224);
inline constexpr Color CaneStripe = Color::Hex(0xe98a3a);
inline constexpr Color HoneyDropLight = Color::Hex(0xffe27a);
inline constexpr Color HoneyDrop = Color::Hex(0xe98a1a);
inline constexpr Color AppleLight = Color::Hex(0x9fe8a0);
inline constexpr Color AppleDark = Color::Hex(0x3fae6a);
inline constexpr Color SwirlShade = Color::Hex(0xf7d6e4);
inline constexpr Color StandLight = Color::Hex(0xf1ebff);
inline constexpr Color StandDark = Color::Hex(0xc9bdf0);
inline constexpr Color StandFoot = Color::Hex(0xd9cff5);
inline constexpr Color StandTopShade = Color::Hex(0xece6fb);
inline constexpr Color RibbonDark = Color::Hex(0xc92f6a);
inline constexpr Color BadgeGoldDark = Color::Hex(0xe0932a);
inline constexpr Color TickMint = Color::Hex(0x5fcdb3);
inline constexpr Color DotOff = Color::Hex(0xf1ebf8);

}  // namespace tone

constexpr float Scale = 1.25f;  // texture pixels per canvas unit
// The whole cake's box in texture pixels; the tier and stand geometry is given as fractions of it.
constexpr int BoxW = static_cast<int>(CakeArt::Width * Scale);
constexpr int BoxH = static_cast<int>(CakeArt::Height * Scale);

// The flavour of each cake: its sponges, its cream, its icing and what crowns it.
struct Flavour {
    // The table below fills these by position, so their order matters.
    Color sponge, spongeDark, cream, icing, icingDark;
    enum class Top { Stars, Chocolate, Cane, Honey, Leaves, Apple, Swirl, Cherry } top;
};

const Flavour& FlavourOf(int index) {
    static const Flavour flavours[CakeArt::CakeCount] = {
        // The cakes open the bonus packs b1..b8, and take after their candies.
        {tone::StarsSponge, tone::StarsSpongeDark, tone::StarsCream, tone::StarsIcing, tone::StarsIcingDark, Flavour::Top::Stars},
        {tone::ChocolateSponge, tone::ChocolateSpongeDark, tone::ChocolateCream, tone::ChocolateIcing, tone::ChocolateIcingDark, Flavour::Top::Chocolate},
        {tone::CaneSponge, tone::CaneSpongeDark, tone::CaneCream, tone::CaneIcing, tone::CaneIcingDark, Flavour::Top::Cane},
        {tone::HoneySponge, tone::HoneySpongeDark, tone::HoneyCream, tone::HoneyIcing, tone::HoneyIcingDark, Flavour::Top::Honey},
        {tone::LeavesSponge, tone::LeavesSpongeDark, palette::White, tone::LeavesIcing, tone::LeavesIcingDark, Flavour::Top::Leaves},
        {tone::AppleSponge, tone::AppleSpongeDark, tone::AppleCream, tone::AppleIcing, tone::AppleIcingDark, Flavour::Top::Apple},
        {tone::SwirlSponge, tone::SwirlSpongeDark, palette::White, tone::SwirlIcing, tone::SwirlIcingDark, Flavour::Top::Swirl},
        {tone::CherrySponge, tone::CherrySpongeDark, tone::CherryCream, tone::CherryIcing, tone::CherryIcingDark, Flavour::Top::Cherry},
    };
    return flavours[std::clamp(index, 0, CakeArt::CakeCount - 1)];
}

// A tier's place in the cake's box (pixels): its centre, half width, its top and bottom.
struct Tier {
    // Y grows downwards, so top is the smaller number.
    double cx, half, top, bottom;
};

// Tiers narrow as they rise; the cake always fits its box whatever its count.
Tier TierOf(int k, int count) {
    // Tier 0 is the lowest. With three tiers each is 0.21 of the box high, their tops lie at 0.59,
    // 0.38 and 0.17, and their half widths are 0.41, 0.315 and 0.22 of the box width.
    const double base = BoxH * 0.80, crown = BoxH * 0.17;   // room for the topping above
    const double height = (base - crown) / count;
    // A single tier would divide by zero here, so it takes t = 0 and the full width.
    const double t = count > 1 ? static_cast<double>(k) / (count - 1) : 0;
    const double half = BoxW * (0.41 - 0.19 * t);
    return {BoxW / 2.0, half, base - (k + 1) * height, base - k * height};
}

// Rounded ends of a tier are ellipses this flat.
constexpr double Flat = 0.16;

void PaintTier(CairoCanvas& c, const Flavour& f, const Tier& t, int k, bool last, double ox, double oy) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, -ox, -oy);
    const double ry = t.half * Flat, h = t.bottom - t.top;
    auto side = [&](cairo_t* ctx) {
        cairo_new_sub_path(ctx);
        cairo_move_to(ctx, t.cx - t.half, t.top);
        cairo_line_to(ctx, t.cx - t.half, t.bottom);
        cairo_save(ctx);
        cairo_translate(ctx, t.cx, t.bottom);
        cairo_scale(ctx, t.half, ry);
        cairo_arc_negative(ctx, 0, 0, 1, Pi, 0);
        cairo_restore(ctx);
        cairo_line_to(ctx, t.cx + t.half, t.top);
        cairo_close_path(ctx);
    };
    c.DropShadow(side, platform::Shadow{{0, static_cast<float>(6 * Scale)}, static_cast<float>(8 * Scale), palette::Shadow});
    // The sponge, round in the light from the left, a line of jam through it.
    side(cr);
    c.SetLinearGradient({static_cast<float>(t.cx - t.half), 0}, {static_cast<float>(t.cx + t.half), 0},
                        {{0, Lighter(f.sponge, 0.25f)}, {0.35f, f.sponge}, {1, f.spongeDark}});
    cairo_fill(cr);
    cairo_save(cr);
    side(cr);
    cairo_clip(cr);
    const double jam = t.top + h * 0.55;
    cairo_save(cr);
    cairo_translate(cr, t.cx, jam);
    cairo_scale(cr, t.half, ry);
    cairo_new_path(cr);
    cairo_arc_negative(cr, 0, 0, 1, Pi, 0);
    cairo_restore(cr);
    c.SetColor(f.cream);
    cairo_set_line_width(cr, std::max(5.0, h * 0.12));
    cairo_stroke(cr);
    // Dots of decoration round the tier, alternating with its number.
    const int dots = 7;
    for (int i = 0; i < dots; ++i) {
        double a = Pi * (i + 0.5) / dots;
        double x = t.cx - t.half * std::cos(a), y = t.top + h * 0.27 + ry * std::sin(a);
        Circle(cr, x, y, std::max(3.0, h * 0.07));
        c.SetColor((i + k) % 2 == 0 ? palette::White.WithAlpha(0.85f) : f.icing.WithAlpha(0.9f));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The icing: the top, and drips over the edge.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, t.cx, t.top);
    cairo_scale(cr, t.half * 1.02, ry * 1.05);
    cairo_arc(cr, 0, 0, 1, Pi, 2 * Pi);
    cairo_restore(cr);
    const int drips = 9;
    for (int i = drips; i >= 0; --i) {
        double a = Pi * i / drips, x = t.cx - t.half * 1.02 * std::cos(a), y = t.top + ry * std::sin(a);
        double len = h * (0.12 + 0.12 * ((i * 7 + k * 3) % 4) / 3.0);
        if (i == drips) cairo_line_to(cr, x, y);
        double a2 = Pi * (i - 0.5) / drips;
        double mx = t.cx - t.half * 1.02 * std::cos(a2), my = t.top + ry * std::sin(a2);
        if (i > 0) {
            cairo_curve_to(cr, x, y + len, mx + (x - mx) * 0.2, my + len, mx, my + len * 0.3);
            double a3 = Pi * (i - 1) / drips;
            double nx = t.cx - t.half * 1.02 * std::cos(a3), ny = t.top + ry * std::sin(a3);
            cairo_curve_to(cr, mx - (mx - nx) * 0.2, my - len * 0.2, nx, ny, nx, ny);
        }
    }
    cairo_close_path(cr);
    c.SetLinearGradient({0, static_cast<float>(t.top - ry)}, {0, static_cast<float>(t.top + h * 0.3)},
                        {{0, Lighter(f.icing, 0.3f)}, {1, f.icingDark}});
    cairo_fill(cr);
    Ellipse(cr, t.cx, t.top, t.half * 1.02, ry * 1.05);
    c.SetRadialGradient({static_cast<float>(t.cx - t.half * 0.3), static_cast<float>(t.top - ry * 0.3)}, 2,
                        static_cast<float>(t.half * 1.1), {{0, Lighter(f.icing, 0.5f)}, {0.7f, Lighter(f.icing, 0.15f)}, {1, f.icing}});
    cairo_fill(cr);
    Gloss(c, t.cx - t.half * 0.45, t.top - ry * 0.15, t.half * 0.22, ry * 0.35, 0.6);
    if (last) {
        // What crowns the cake, on the top tier.
        const double x = t.cx, y = t.top - ry * 0.2, r = std::min(t.half * 0.48, 56.0 * Scale);
        switch (f.top) {
            case Flavour::Top::Stars:
                for (int i = -1; i <= 1; ++i) {
                    double sx = x + i * r * 1.1, sy = y - r * (i == 0 ? 1.1 : 0.55);
                    c.DropShadow([&](cairo_t* ctx) { SoftStarPath(ctx, sx, sy, r * 0.6, r * 0.28); },
                                 platform::Shadow{{0, 3}, 4, palette::Shadow});
                    SoftStarPath(cr, sx, sy, r * 0.6, r * 0.28);
                    c.SetRadialGradient({static_cast<float>(sx - r * 0.2), static_cast<float>(sy - r * 0.2)}, 1, static_cast<float>(r * 0.7),
                                        {{0, tone::GoldLight}, {0.6f, palette::Gold}, {1, tone::GoldDark}});
                    cairo_fill(cr);
                }
                break;
            case Flavour::Top::Cherry:
            case Flavour::Top::Apple: {
                const Color light = f.top == Flavour::Top::Cherry ? tone::CherryLight : tone::LeafLight;
                const Color base = f.top == Flavour::Top::Cherry ? tone::Cherry : tone::Leaf;
                const Color dark = f.top == Flavour::Top::Cherry ? tone::CherryDark : tone::LeafDark;
                const double fr = r * 0.7, fy = y - fr * 0.85;
                cairo_move_to(cr, x, fy - fr * 0.6);
                cairo_curve_to(cr, x + fr * 0.1, fy - fr * 1.2, x + fr * 0.5, fy - fr * 1.6, x + fr * 0.9, fy - fr * 1.7);
                Stroke(cr, tone::CherryStem, std::max(3.0, fr * 0.14));
                c.DropShadow([&](cairo_t* ctx) { Circle(ctx, x, fy, fr); }, platform::Shadow{{0, 3}, 5, palette::Shadow});
                Circle(cr, x, fy, fr);
                c.SetRadialGradient({static_cast<float>(x - fr * 0.35), static_cast<float>(fy - fr * 0.4)}, 1, static_cast<float>(fr * 1.2),
                                    {{0, light}, {0.6f, base}, {1, dark}});
                cairo_fill(cr);
                Gloss(c, x - fr * 0.35, fy - fr * 0.35, fr * 0.3, fr * 0.16, 0.8);
                break;
            }
            case Flavour::Top::Chocolate:
                for (int i = 0; i < 5; ++i) {
                    double a = i * 2 * Pi / 5, px = x + r * 0.8 * std::cos(a), py = y + r * 0.18 * std::sin(a) - r * 0.1;
                    cairo_save(cr);
                    cairo_translate(cr, px, py);
                    cairo_rotate(cr, a);
                    platform::RoundedRectanglePath(cr, {static_cast<float>(-r * 0.22), static_cast<float>(-r * 0.5),
                                                        static_cast<float>(r * 0.44), static_cast<float>(r * 0.7)}, static_cast<float>(r * 0.1));
                    cairo_restore(cr);
                    c.SetColor(i % 2 == 0 ? tone::ChocolateChip : tone::ChocolateCream);
                    cairo_fill(cr);
                }
                break;
            case Flavour::Top::Cane: {
                cairo_move_to(cr, x - r * 0.2, y);
                cairo_line_to(cr, x - r * 0.2, y - r * 1.3);
                cairo_arc(cr, x + r * 0.2, y - r * 1.3, r * 0.4, Pi, 2 * Pi);
                cairo_line_to(cr, x + r * 0.6, y - r * 1.0);
                Stroke(cr, tone::CaneCream, r * 0.28);
                cairo_move_to(cr, x - r * 0.2, y);
                cairo_line_to(cr, x - r * 0.2, y - r * 1.3);
                cairo_arc(cr, x + r * 0.2, y - r * 1.3, r * 0.4, Pi, 2 * Pi);
                cairo_line_to(cr, x + r * 0.6, y - r * 1.0);
                const double dash[] = {r * 0.18, r * 0.2};
                cairo_set_dash(cr, dash, 2, 0);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
                c.SetColor(tone::CaneStripe);
                cairo_set_line_width(cr, r * 0.28);
                cairo_stroke(cr);
                cairo_set_dash(cr, nullptr, 0, 0);
                break;
            }
            case Flavour::Top::Honey: {
                // A bee-bright drop of honey.
                cairo_move_to(cr, x, y - r * 1.6);
                cairo_curve_to(cr, x + r * 0.7, y - r * 0.6, x + r * 0.6, y, x, y);
                cairo_curve_to(cr, x - r * 0.6, y, x - r * 0.7, y - r * 0.6, x, y - r * 1.6);
                c.SetLinearGradient({0, static_cast<float>(y - r * 1.6)}, {0, static_cast<float>(y)},
                                    {{0, tone::HoneyDropLight}, {1, tone::HoneyDrop}});
                cairo_fill(cr);
                Gloss(c, x - r * 0.18, y - r * 0.6, r * 0.14, r * 0.24, 0.8);
                break;
            }
            case Flavour::Top::Leaves:
                for (double side : {-1.0, 1.0}) {
                    cairo_save(cr);
                    cairo_translate(cr, x, y - r * 0.2);
                    cairo_rotate(cr, side * 0.7 - Pi / 2);
                    cairo_move_to(cr, 0, 0);
                    cairo_curve_to(cr, r * 0.4, -r * 0.4, r * 0.9, -r * 0.3, r * 1.2, 0);
                    cairo_curve_to(cr, r * 0.9, r * 0.3, r * 0.4, r * 0.4, 0, 0);
                    c.SetLinearGradient({0, static_cast<float>(-r * 0.3)}, {0, static_cast<float>(r * 0.3)},
                                        {{0, tone::AppleLight}, {1, tone::AppleDark}});
                    cairo_fill(cr);
                    cairo_restore(cr);
                }
                break;
            case Flavour::Top::Swirl: {
                // A tall swirl of cream.
                for (int i = 0; i < 3; ++i) {
                    double w = r * (1.0 - i * 0.28), sy = y - i * r * 0.42;
                    Ellipse(cr, x, sy - r * 0.1, w, r * 0.3);
                    c.SetRadialGradient({static_cast<float>(x - w * 0.3), static_cast<float>(sy - r * 0.25)}, 1, static_cast<float>(w * 1.1),
                                        {{0, Color::White()}, {1, tone::SwirlShade}});
                    cairo_fill(cr);
                }
                cairo_move_to(cr, x - r * 0.15, y - r * 1.05);
                cairo_curve_to(cr, x - r * 0.1, y - r * 1.45, x + r * 0.25, y - r * 1.4, x + r * 0.1, y - r * 1.7);
                Stroke(cr, tone::SwirlShade, r * 0.18);
                break;
            }
        }
    }
    cairo_restore(cr);
}

void PaintStand(CairoCanvas& c) {
    cairo_t* cr = c.cr();
    const double cx = BoxW / 2.0, y = BoxH * 0.80, half = BoxW * 0.46;
    c.DropShadow([&](cairo_t* ctx) { Ellipse(ctx, cx, y + 20 * Scale, half, half * Flat + 10 * Scale); },
                 platform::Shadow{{0, static_cast<float>(8 * Scale)}, static_cast<float>(12 * Scale), palette::Shadow});
    // The foot of the stand.
    cairo_move_to(cr, cx - half * 0.22, y + 20 * Scale);
    cairo_line_to(cr, cx - half * 0.34, BoxH * 0.97);
    cairo_line_to(cr, cx + half * 0.34, BoxH * 0.97);
    cairo_line_to(cr, cx + half * 0.22, y + 20 * Scale);
    cairo_close_path(cr);
    c.SetLinearGradient({static_cast<float>(cx - half * 0.34), 0}, {static_cast<float>(cx + half * 0.34), 0},
                        {{0, tone::StandLight}, {0.4f, Color::White()}, {1, tone::StandDark}});
    cairo_fill(cr);
    Ellipse(cr, cx, BoxH * 0.97, half * 0.34, half * 0.05);
    Fill(c, tone::StandFoot);
    // The plate.
    Ellipse(cr, cx, y + 8 * Scale, half, half * Flat + 6 * Scale);
    Fill(c, tone::StandDark);
    Ellipse(cr, cx, y, half, half * Flat);
    c.SetRadialGradient({static_cast<float>(cx - half * 0.3), static_cast<float>(y - half * 0.05)}, 4, static_cast<float>(half),
                        {{0, Color::White()}, {1, tone::StandTopShade}});
    cairo_fill(cr);
    Ellipse(cr, cx, y, half * 0.9, half * Flat * 0.85);
    c.SetColor(tone::StandFoot.WithAlpha(0.7f));
    cairo_set_line_width(cr, 2.5 * Scale);
    cairo_stroke(cr);
}

}  // namespace

CakeArt::CakeArt(std::filesystem::path cacheFile) : _book(std::move(cacheFile), CacheKey()) {}

// Built on first use and shared from then on.
CakeArt& CakeArt::Get() {
    static CakeArt art(platform::PictureBook::FileFor("cake"));
    return art;
}

// Joins the art's hash with the version of the cairo library in use, so a change in either gives a
// different key.
std::string CakeArt::CacheKey() { return std::string("cake-art ") + QUENBY_CAKE_ART_HASH + " cairo " + cairo_version_string(); }

// Returns an empty picture for an index or layer count out of range. Otherwise the first request
// for a pair fills its entry and later ones get that entry back.
const CakeArt::CakePicture& CakeArt::Cake(int index, int layers) {
    static const CakePicture none;
    if (index < 0 || index >= CakeCount || layers < 1 || layers > MaxLayers) return none;
    auto [it, added] = _cakes.try_emplace({index, layers});
    CakePicture& cake = it->second;
    if (!added) return cake;
    platform::PictureBook::Batch batch(_book);
    // The name holds no cake index, as the same stand serves all cakes.
    cake.stand = _book.Sprite("stand", BoxW, BoxH, 100 * Scale, [](CairoCanvas& c) { PaintStand(c); });
    const Flavour& flavour = FlavourOf(index);
    for (int k = 0; k < layers; ++k) {
        const Tier t = TierOf(k, layers);
        const bool last = k + 1 == layers;
        // Each tier's picture covers its own band of the box: its drips, its
        // round bottom and shadow, and on the top one its crown.
        const double ry = t.half * Flat;
        // The top tier needs room for its crown: 2.4 times the crown's size, where the tallest
        // crown rises less than 2 times. Other tiers need only a little above the icing's rim.
        const double above = ry * 1.2 + (last ? std::min(t.half * 0.48, 56.0 * Scale) * 2.4 : 4);
        // 1.06 of the half width covers the icing, which overhangs to 1.02, and the 14 units leave
        // space for the shadow. Rounding outwards at each edge keeps partly covered pixels.
        const int x0 = static_cast<int>(std::floor(t.cx - t.half * 1.06 - 14 * Scale));
        const int y0 = std::max(0, static_cast<int>(std::floor(t.top - above)));
        const int x1 = static_cast<int>(std::ceil(t.cx + t.half * 1.06 + 14 * Scale));
        const int y1 = std::min(BoxH, static_cast<int>(std::ceil(t.bottom + ry + 22 * Scale)));
        // The layer count belongs in the name because the same tier has another size in a cake
        // with a different count.
        const std::string name = "cake" + std::to_string(index) + "of" + std::to_string(layers) + "layer" + std::to_string(k);
        // The painter captures this loop's locals by reference, so it must not be kept beyond the
        // call.
        engine::SpritePtr sprite = _book.Sprite(name, x1 - x0, y1 - y0, 100 * Scale, [&](CairoCanvas& c) {
            PaintTier(c, flavour, t, k, last, x0, y0);
        });
        // The place is stored as fractions of the box, so the cake can be shown at any size. Tiers
        // are added from the bottom up; drawn in that order, each one overlaps the icing of the
        // tier below.
        cake.layers.push_back({sprite,
                               {static_cast<float>(x0) / BoxW, static_cast<float>(y0) / BoxH, static_cast<float>(x1 - x0) / BoxW,
                                static_cast<float>(y1 - y0) / BoxH}});
    }
    return cake;
}

engine::SpritePtr CakeArt::CompleteBadge() {
    return _book.Sprite("complete", 240, 240, 200, [](CairoCanvas& c) {
        Grid g(c, {0, 0, 240, 240});
        cairo_t* cr = c.cr();
        // Two ribbon tails under a golden rosette with a tick.
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, 50 + side * 6, 56);
            cairo_line_to(cr, 50 + side * 26, 92);
            cairo_line_to(cr, 50 + side * 16, 88);
            cairo_line_to(cr, 50 + side * 12, 97);
            cairo_line_to(cr, 50 - side * 6, 62);
            cairo_close_path(cr);
            Fill(c, side < 0 ? palette::Raspberry : tone::RibbonDark);
        }
        auto rosette = [](cairo_t* ctx) {
            cairo_new_sub_path(ctx);
            for (int i = 0; i <= 120; ++i) {
                double a = i * 2 * Pi / 120, r = 38 + 3.5 * std::cos(a * 12);
                if (i == 0) cairo_move_to(ctx, 50 + r * std::cos(a), 44 + r * std::sin(a));
                else cairo_line_to(ctx, 50 + r * std::cos(a), 44 + r * std::sin(a));
            }
            cairo_close_path(ctx);
        };
        c.DropShadow(rosette, g.shadow(4, 6));
        rosette(cr);
        g.Radial(40, 32, 3, 46, {{0, tone::GoldLight}, {0.6f, palette::Gold}, {1, tone::BadgeGoldDark}});
        cairo_fill(cr);
        platform::icons::TickBadge(c, {22, 16, 56, 56}, tone::TickMint);
    });
}

engine::SpritePtr CakeArt::ProgressDot(bool lit) {
    return _book.Sprite(lit ? "dotLit" : "dotUnlit", 112, 112, 200, [lit](CairoCanvas& c) {
        cairo_t* cr = c.cr();
        if (lit) {
            CandyBall(c, 56, 54, 38, palette::Pink, palette::Raspberry, false);
        } else {
            Circle(cr, 56, 56, 34);
            c.SetColor(tone::DotOff);
            cairo_fill(cr);
            Circle(cr, 56, 56, 34);
            c.SetColor(palette::Locked);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        }
    });
}
