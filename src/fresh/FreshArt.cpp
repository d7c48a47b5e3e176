#include "fresh/FreshArt.h"

#include <cairo.h>

#include "platform/CairoCanvas.h"
#include "platform/CandyBrush.h"
#include "platform/Palette.h"
#include "screens/MenuArt.h"

namespace fresh {

namespace {

using engine::Color;
using platform::CairoCanvas;
namespace palette = platform::palette;
namespace brush = platform::brush;

// The family's colours, each one of the look's tokens.
namespace tone {
inline constexpr Color CalendarTile = palette::Pink;
inline constexpr Color CalendarBase = palette::Raspberry;
inline constexpr Color TicketTile = palette::Mint;
inline constexpr Color Page = palette::Cream;
inline constexpr Color PageTop = palette::Raspberry;
inline constexpr Color Rings = palette::Cocoa;
inline constexpr Color Star = palette::Lemon;
inline constexpr Color StarRim = palette::Gold;
inline constexpr Color Marks[] = {palette::Raspberry, palette::Mint, palette::Lavender};
inline constexpr Color Shadow = palette::Shadow;
}  // namespace tone

// A calendar page: a raspberry top with two rings, a cream sheet and a star on it.
void Calendar(CairoCanvas& c, double s) {
    cairo_t* cr = c.cr();
    const double x = 28 * s, y = 24 * s, w = 44 * s, h = 42 * s;
    c.DropShadow([&](cairo_t* ctx) { brush::RoundRect(ctx, x, y, w, h, 8 * s); },
                 platform::Shadow{{0, static_cast<float>(2 * s)}, static_cast<float>(3 * s), tone::Shadow});
    brush::RoundRect(cr, x, y, w, h, 8 * s);
    c.SetColor(tone::Page);
    cairo_fill(cr);
    cairo_save(cr);
    brush::RoundRect(cr, x, y, w, h, 8 * s);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, w, 13 * s);
    c.SetColor(tone::PageTop);
    cairo_fill(cr);
    cairo_restore(cr);
    for (double rx : {x + 12 * s, x + w - 12 * s}) {
        brush::RoundRect(cr, rx - 3 * s, y - 5 * s, 6 * s, 12 * s, 3 * s);
        c.SetColor(tone::Rings);
        cairo_fill(cr);
    }
    brush::SoftStarPath(cr, x + w / 2, y + 29 * s, 11 * s, 5 * s);
    c.SetColor(tone::Star);
    cairo_fill_preserve(cr);
    brush::Stroke(cr, brush::Lighter(tone::StarRim, -0.2f), 1.6 * s);
}

// A ticket with a notch on each side and three code marks on it.
void Ticket(CairoCanvas& c, double s) {
    cairo_t* cr = c.cr();
    const double x = 22 * s, y = 30 * s, w = 56 * s, h = 32 * s;
    auto outline = [&](cairo_t* ctx) {
        brush::RoundRect(ctx, x, y, w, h, 6 * s);
        cairo_new_sub_path(ctx);
        cairo_arc_negative(ctx, x, y + h / 2, 6 * s, 0.5 * 3.14159265, -0.5 * 3.14159265);
        cairo_new_sub_path(ctx);
        cairo_arc(ctx, x + w, y + h / 2, 6 * s, 0.5 * 3.14159265, 1.5 * 3.14159265);
    };
    c.DropShadow([&](cairo_t* ctx) { brush::RoundRect(ctx, x, y, w, h, 6 * s); },
                 platform::Shadow{{0, static_cast<float>(2 * s)}, static_cast<float>(3 * s), tone::Shadow});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    outline(cr);
    c.SetColor(tone::Page);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 3; ++i) {
        brush::RoundRect(cr, x + (10 + 13 * i) * s, y + 9 * s, 10 * s, 14 * s, 3 * s);
        c.SetColor(tone::Marks[i]);
        cairo_fill(cr);
    }
}

}  // namespace

FreshArt::FreshArt() : _book({}, "fresh-art") {}

FreshArt& FreshArt::Get() {
    static FreshArt art;
    return art;
}

engine::SpritePtr FreshArt::DailyTile() {
    const int px = static_cast<int>(TileUnits * 2);
    return _book.Sprite("dailyTile", px, px, 100, [px](CairoCanvas& c) {
        const double s = px / 100.0;
        MenuArt::PaintTile(c, {brush::Lighter(tone::CalendarTile, 0.35f), tone::CalendarTile, brush::Lighter(tone::CalendarBase, -0.1f), tone::Shadow},
                           100 * s, 100 * s);
        Calendar(c, s);
    });
}

engine::SpritePtr FreshArt::CodeTile() {
    const int px = static_cast<int>(TileUnits * 2);
    return _book.Sprite("codeTile", px, px, 100, [px](CairoCanvas& c) {
        const double s = px / 100.0;
        MenuArt::PaintTile(c, {brush::Lighter(tone::TicketTile, 0.35f), tone::TicketTile, brush::Lighter(tone::TicketTile, -0.3f), tone::Shadow},
                           100 * s, 100 * s);
        Ticket(c, s);
    });
}

}  // namespace fresh
