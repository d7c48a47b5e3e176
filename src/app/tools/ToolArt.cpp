#include "app/tools/ToolArt.h"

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
const float kMargin = ToolArt::CardMargin * kScale;

engine::SpritePtr ToSprite(const CairoCanvas& c, const char* name, float border = 0, float ppu = 100) {
    return engine::Sprite::Sliced(name, c.ToTexture(name), ppu, border);
}

using platform::brush::Circle;

// A rounded shape with its soft shadow, a top-to-bottom fill, the lighter rim
// on its top edge and, when given, a coloured rim; nine-sliced at the corners.
engine::SpritePtr Rounded(const char* name, float radius, Color top, Color bottom, Color rim, float rimWidth,
                          bool raised = true, bool gloss = false) {
    const float r = radius * kScale;
    const int size = static_cast<int>(2 * (kMargin + r) + 16);
    CairoCanvas c(size, size);
    engine::Rect box{kMargin, kMargin - 4, size - 2 * kMargin, size - 2 * kMargin};
    if (raised)
        c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, box, r); },
                     platform::Shadow{{0, 6 * kScale}, 10 * kScale, palette::Shadow});
    platform::RoundedRectanglePath(c.cr(), box, r);
    c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, top}, {1, bottom}});
    cairo_fill(c.cr());
    if (gloss) {
        platform::RoundedRectanglePath(c.cr(), {box.x + 4, box.y + 4, box.width - 8, box.height * 0.45f}, r - 4);
        c.SetColor(palette::White.WithAlpha(0.22f));
        cairo_fill(c.cr());
    }
    if (raised) {
        platform::brush::RaisedRims(c, box, r, rim, rimWidth * kScale);
    } else if (rimWidth > 0) {
        const float w = rimWidth * kScale;
        platform::RoundedRectanglePath(c.cr(), {box.x + w / 2, box.y + w / 2, box.width - w, box.height - w}, r - w / 2);
        c.SetColor(rim);
        cairo_set_line_width(c.cr(), w);
        cairo_stroke(c.cr());
    }
    return ToSprite(c, name, kMargin + r + 6);
}

// A round badge for the message line; `mark` draws its white sign.
template <typename Mark>
engine::SpritePtr Badge(const char* name, Color light, Color dark, Mark mark) {
    CairoCanvas c(112, 112);
    cairo_t* cr = c.cr();
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 56, 58, 40); }, platform::Shadow{{0, 4}, 8, palette::Shadow});
    Circle(cr, 56, 56, 40);
    c.SetRadialGradient({48, 44}, 4, 44, {{0, light}, {1, dark}});
    cairo_fill(cr);
    c.SetColor(Color::White());
    cairo_set_line_width(cr, 11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    mark(cr);
    return ToSprite(c, name);
}

// A soft raspberry ring with a glow, around a peg: where the rope being laid starts.
engine::SpritePtr StartRing() {
    CairoCanvas c(128, 128);
    cairo_t* cr = c.cr();
    c.SetRadialGradient({64, 64}, 30, 62, {{0, palette::Raspberry.WithAlpha(0.35f)}, {1, palette::Raspberry.WithAlpha(0)}});
    Circle(cr, 64, 64, 62);
    cairo_fill(cr);
    Circle(cr, 64, 64, 40);
    c.SetColor(palette::Raspberry);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    Circle(cr, 64, 64, 40);
    c.SetColor(palette::White.WithAlpha(0.6f));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // 128 pixels over 1.3 board units: it sits just outside a peg.
    return ToSprite(c, "startRing", 0, 128 / 1.3f);
}

}  // namespace

const ToolArt& ToolArt::Get() {
    static const ToolArt art = [] {
        ToolArt a;
        a.card = Rounded("toolCard", 44, Color::White(), palette::Cream, {}, 0);
        a.field = Rounded("toolField", 28, Color::White(), Color::White(), palette::Lavender, 3, false);
        a.fieldFocus = Rounded("toolFieldFocus", 28, Color::White(), Color::White(), palette::Raspberry, 4, false);
        a.primary = Rounded("toolPrimary", 32, tool_tone::PrimaryTop, palette::Raspberry, {}, 0, true, true);
        a.secondary = Rounded("toolSecondary", 32, Color::White(), palette::Cream, tool_tone::SecondaryRim, 2, true, true);
        a.disabled = Rounded("toolDisabled", 32, tool_tone::DisabledTop, tool_tone::DisabledBottom, {}, 0, false);
        a.saved = Badge("saved", tool_tone::SavedLight, tool_tone::SavedDark, [](cairo_t* cr) {
            cairo_move_to(cr, 36, 58);
            cairo_line_to(cr, 51, 72);
            cairo_line_to(cr, 77, 42);
            cairo_stroke(cr);
        });
        a.refused = Badge("refused", tool_tone::RefusedLight, tool_tone::RefusedDark, [](cairo_t* cr) {
            cairo_move_to(cr, 40, 40);
            cairo_line_to(cr, 72, 72);
            cairo_move_to(cr, 72, 40);
            cairo_line_to(cr, 40, 72);
            cairo_stroke(cr);
        });
        a.question = Badge("question", tool_tone::QuestionLight, tool_tone::QuestionDark, [](cairo_t* cr) {
            cairo_new_path(cr);
            cairo_arc(cr, 56, 46, 13, kPi * 1.05, kPi * 2.35);
            cairo_line_to(cr, 56, 64);
            cairo_stroke(cr);
            Circle(cr, 56, 79, 6);
            cairo_fill(cr);
        });
        a.startRing = StartRing();
        return a;
    }();
    return art;
}

}  // namespace app
