#include "economy/LootboxArt.h"

#include <cairo.h>

#include <cmath>

#include "economy/LootboxArtHash.h"
#include "platform/CairoCanvas.h"
#include "platform/CandyBrush.h"
#include "platform/Palette.h"

namespace {

using engine::Color;
using platform::CairoCanvas;
using namespace platform::brush;
namespace palette = platform::palette;

// The family's colours, the look's tokens at their root.
namespace tone {

inline constexpr Color CrateShade = Color(0.3f, 0.05f, 0.2f);
inline constexpr Color PinkPaper = Color::Hex(0xff9cc5);
inline constexpr Color PinkPaperDark = Color::Hex(0xe0608f);
inline constexpr Color MintRibbon = palette::Mint;
inline constexpr Color MintRibbonDark = Color::Hex(0x3fb598);
inline constexpr Color RarePaper = Color::Hex(0xb49cf0);
inline constexpr Color RarePaperDark = Color::Hex(0x7c63c9);
inline constexpr Color GoldRibbonDark = Color::Hex(0xe0982a);
inline constexpr Color SparkleYellow = Color::Hex(0xffe27a);
inline constexpr Color GlowLight = Color::Hex(0xfff0a8);
inline constexpr Color Beam = Color::Hex(0xfff3b0);
inline constexpr Color Inside = Color::Hex(0xa3305e);
inline constexpr Color InsideGlow = Color::Hex(0xfff6c8);
inline constexpr Color BadgeFaceBottom = Color::Hex(0xf0eaff);

}  // namespace tone

// The colours of one box. Crate and Lid get the same Wrapping so that the two parts match; `stars`
// chooses stars over dots for the pattern.
struct Wrapping {
    Color paper, paperDark, ribbon, ribbonDark, pattern;
    bool stars;
};

// The box without its lid: paper with a pattern, the ribbon down the front.
void Crate(Grid& g, const Wrapping& w) {
    cairo_t* cr = g.c.cr();
    auto body = [](cairo_t* ctx) { RoundRect(ctx, 16, 46, 68, 46, 7); };
    g.c.DropShadow(body, g.shadow(4, 6));
    body(cr);
    g.Linear(16, 46, 84, 92, {{0, Lighter(w.paper, 0.2f)}, {1, w.paperDark}});
    cairo_fill(cr);
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col) {
            double x = 20 + col * 13 + (row % 2) * 6.5, y = 52 + row * 11;
            if (w.stars) StarPath(cr, x, y, 3.4, 1.5);
            else Circle(cr, x, y, 2.4);
        }
    Fill(g.c, w.pattern);
    // The lid's shade over the top of the box.
    cairo_rectangle(cr, 16, 46, 68, 7);
    Fill(g.c, tone::CrateShade.WithAlpha(0.16f));
    cairo_restore(cr);
    cairo_rectangle(cr, 43, 46, 14, 46);
    g.Linear(43, 0, 57, 0, {{0, Lighter(w.ribbon, 0.25f)}, {0.5f, w.ribbon}, {1, w.ribbonDark}});
    cairo_fill(cr);
    Gloss(g.c, 24, 62, 3, 10, 0.4);
}

void Lid(Grid& g, const Wrapping& w) {
    cairo_t* cr = g.c.cr();
    auto lid = [](cairo_t* ctx) { RoundRect(ctx, 10, 32, 80, 18, 7); };
    g.c.DropShadow(lid, g.shadow(3, 4, 0.25f));
    lid(cr);
    g.Linear(0, 32, 0, 50, {{0, Lighter(w.paper, 0.35f)}, {1, w.paper}});
    cairo_fill(cr);
    cairo_rectangle(cr, 43, 32, 14, 18);
    g.Linear(43, 0, 57, 0, {{0, Lighter(w.ribbon, 0.25f)}, {0.5f, w.ribbon}, {1, w.ribbonDark}});
    cairo_fill(cr);
    RoundRect(cr, 13, 34, 74, 5, 2.5);
    Fill(g.c, palette::White.WithAlpha(0.35f));
    // The bow: two loops, two tails and the knot.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 50, 31);
        cairo_curve_to(cr, 50 + side * 8, 26, 50 + side * 14, 34, 50 + side * 20, 40);
        cairo_line_to(cr, 50 + side * 15, 41);
        cairo_line_to(cr, 50 + side * 13, 46);
        cairo_curve_to(cr, 50 + side * 8, 40, 50 + side * 4, 36, 50, 33);
        cairo_close_path(cr);
        Fill(g.c, w.ribbonDark);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 50, 31);
        cairo_curve_to(cr, 50 + side * 6, 8, 50 + side * 30, 8, 50 + side * 26, 26);
        cairo_curve_to(cr, 50 + side * 22, 34, 50 + side * 8, 34, 50, 31);
        cairo_close_path(cr);
        g.Linear(50, 10, 50, 34, {{0, Lighter(w.ribbon, 0.35f)}, {1, w.ribbonDark}});
        cairo_fill(cr);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 50 + side * 4, 28);
        cairo_curve_to(cr, 50 + side * 8, 18, 50 + side * 18, 16, 50 + side * 20, 24);
        Stroke(cr, palette::White.WithAlpha(0.4f), 2);
    }
    Circle(cr, 50, 30, 6.5);
    g.Radial(48, 28, 1, 8, {{0, Lighter(w.ribbon, 0.3f)}, {1, w.ribbonDark}});
    cairo_fill(cr);
}

void Glow(Grid& g, double x, double y, double r, Color color) {
    Circle(g.c.cr(), x, y, r);
    // The alpha falls to 45% at half the radius and to 0 at the rim, so the circle shows no edge.
    // The rare box's 0.8 becomes 0.36 halfway out.
    g.Radial(x, y, 0, r, {{0, color}, {0.5f, color.WithAlpha(color.a * 0.45f)}, {1, color.WithAlpha(0)}});
    cairo_fill(g.c.cr());
}

void PaintBox(CairoCanvas& c, LootboxArt::Box box) {
    const float size = static_cast<float>(c.width());
    Grid g(c, {0, 0, size, size});
    cairo_t* cr = c.cr();
    const Wrapping pink{tone::PinkPaper, tone::PinkPaperDark, tone::MintRibbon, tone::MintRibbonDark,
                        palette::White.WithAlpha(0.45f), false};
    const Wrapping rare{tone::RarePaper, tone::RarePaperDark, palette::Gold, tone::GoldRibbonDark,
                        tone::SparkleYellow.WithAlpha(0.85f), true};
    switch (box) {
        case LootboxArt::Box::Closed:
            Crate(g, pink);
            Lid(g, pink);
            break;
        case LootboxArt::Box::Rare:
            Glow(g, 50, 56, 48, tone::GlowLight.WithAlpha(0.8f));
            Crate(g, rare);
            Lid(g, rare);
            for (auto [x, y, r] : {std::tuple{86.0, 22.0, 7.0}, std::tuple{12.0, 40.0, 5.0}, std::tuple{80.0, 86.0, 4.5},
                                   std::tuple{18.0, 88.0, 3.5}}) {
                Sparkle(cr, x, y, r);
                Fill(c, x > 50 ? Color::White() : tone::SparkleYellow);
            }
            break;
        case LootboxArt::Box::Opened: {
            // Light pours out of the open box; the lid has flown off to one side.
            cairo_save(cr);
            cairo_move_to(cr, 22, 52);
            cairo_line_to(cr, 4, 0);
            cairo_line_to(cr, 96, 0);
            cairo_line_to(cr, 78, 52);
            cairo_close_path(cr);
            g.Linear(0, 52, 0, 0, {{0, tone::Beam.WithAlpha(0.85f)}, {1, tone::Beam.WithAlpha(0)}});
            cairo_fill(cr);
            cairo_restore(cr);
            Crate(g, pink);
            // The dark inside.
            cairo_move_to(cr, 18, 48);
            cairo_line_to(cr, 82, 48);
            cairo_line_to(cr, 78, 54);
            cairo_line_to(cr, 22, 54);
            cairo_close_path(cr);
            Fill(c, tone::Inside);
            Ellipse(cr, 50, 50, 30, 4);
            Fill(c, tone::InsideGlow.WithAlpha(0.9f));
            cairo_save(cr);
            cairo_translate(cr, 27, 27);
            cairo_rotate(cr, -0.45);
            cairo_scale(cr, 0.62, 0.62);
            cairo_translate(cr, -50, -34);
            Lid(g, pink);
            cairo_restore(cr);
            for (auto [x, y, r] : {std::tuple{64.0, 22.0, 8.0}, std::tuple{82.0, 36.0, 5.0}, std::tuple{50.0, 8.0, 4.0},
                                   std::tuple{40.0, 34.0, 3.5}}) {
                Sparkle(cr, x, y, r);
                Fill(c, Color::White());
            }
            break;
        }
    }
}

}  // namespace

LootboxArt::LootboxArt(std::filesystem::path cacheFile) : _book(std::move(cacheFile), CacheKey()) {}

LootboxArt& LootboxArt::Get() {
    // Built on the first call and shared by all later callers.
    static LootboxArt art(platform::PictureBook::FileFor("lootbox"));
    return art;
}

// The key changes with the art hash or with the cairo library in use at run time.
std::string LootboxArt::CacheKey() { return std::string("lootbox-art ") + QUENBY_LOOTBOX_ART_HASH + " cairo " + cairo_version_string(); }

engine::SpritePtr LootboxArt::BoxPicture(Box box) {
    // The names must stay in the order of the Box enum, whose value is the index here. At 2 pixels
    // a unit, the 240-unit box is painted 480 pixels square.
    const char* names[] = {"boxClosed", "boxOpened", "boxRare"};
    const auto i = static_cast<std::size_t>(box);
    if (i >= 3) return nullptr;
    constexpr int px = static_cast<int>(2 * BoxUnits);
    return _book.Sprite(names[i], px, px, 100, [box](CairoCanvas& c) { PaintBox(c, box); });
}

engine::SpritePtr LootboxArt::AdBadge() {
    constexpr int px = static_cast<int>(2 * BadgeUnits);
    return _book.Sprite("adBadge", px, px, 100, [](CairoCanvas& c) {
        Grid g(c, {0, 0, static_cast<float>(px), static_cast<float>(px)});
        cairo_t* cr = c.cr();
        auto screen = [](cairo_t* ctx) { RoundRect(ctx, 10, 20, 80, 60, 14); };
        c.DropShadow(screen, g.shadow(4, 5));
        screen(cr);
        g.Linear(0, 20, 0, 80, {{0, palette::Lavender}, {1, tone::RarePaperDark}});
        cairo_fill(cr);
        RoundRect(cr, 18, 28, 64, 44, 9);
        g.Linear(0, 28, 0, 72, {{0, palette::White}, {1, tone::BadgeFaceBottom}});
        cairo_fill(cr);
        cairo_move_to(cr, 43, 38);
        cairo_line_to(cr, 61, 50);
        cairo_line_to(cr, 43, 62);
        cairo_close_path(cr);
        c.SetColor(palette::Raspberry);
        cairo_fill_preserve(cr);
        Stroke(cr, palette::Raspberry, 5);
        cairo_move_to(cr, 36, 14);
        cairo_line_to(cr, 44, 20);
        cairo_move_to(cr, 64, 14);
        cairo_line_to(cr, 56, 20);
        Stroke(cr, tone::RarePaperDark, 4);
    });
}
