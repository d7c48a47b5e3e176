#include "screens/SettingsArt.h"

#include <cairo.h>

#include <cmath>
#include <functional>

#include "platform/CairoCanvas.h"
#include "platform/CandyBrush.h"
#include "platform/IconBrush.h"
#include "platform/Palette.h"
#include "screens/SettingsArtHash.h"

namespace {

using engine::Color;
using platform::CairoCanvas;
using platform::RoundedRectanglePath;
using namespace platform::brush;
namespace palette = platform::palette;

// The family's colours, the look's tokens at their root.
namespace tone {

inline constexpr Color SoundLight = Color::Hex(0xff9cc2);
inline constexpr Color RaspberryDeep = Color::Hex(0xc02d66);
inline constexpr Color MusicLight = Color::Hex(0xd9cffb);
inline constexpr Color Music = Color::Hex(0x9a86e6);
inline constexpr Color MusicDark = Color::Hex(0x7260c2);
inline constexpr Color VibrationLight = Color::Hex(0xb3f0e0);
inline constexpr Color Vibration = Color::Hex(0x4fc7a6);
inline constexpr Color VibrationDark = Color::Hex(0x2f9e82);
inline constexpr Color ContrastLight = Color::Hex(0xa08494);
inline constexpr Color ContrastDark = Color::Hex(0x4a3040);
inline constexpr Color LanguageLight = Color::Hex(0xc4e2ff);
inline constexpr Color Language = Color::Hex(0x6fb0f5);
inline constexpr Color LanguageDark = Color::Hex(0x4a86cf);
inline constexpr Color MailLight = Color::Hex(0xffc6b8);
inline constexpr Color Mail = Color::Hex(0xff8a6e);
inline constexpr Color MailDark = Color::Hex(0xd9634c);
inline constexpr Color RateLight = Color::Hex(0xffe6a3);
inline constexpr Color Rate = Color::Hex(0xffb21f);
inline constexpr Color RateDark = Color::Hex(0xd98a12);
inline constexpr Color OffLight = Color::Hex(0xd8ccd3);
inline constexpr Color Off = Color::Hex(0xa8949f);
inline constexpr Color OffDark = Color::Hex(0x7d6572);
inline constexpr Color UnionBlue = Color::Hex(0x012169);
inline constexpr Color UnionRed = Color::Hex(0xc8102e);
inline constexpr Color RussianBlue = Color::Hex(0x0039a6);
inline constexpr Color RussianRed = Color::Hex(0xd52b1e);
inline constexpr Color SpanishRed = Color::Hex(0xaa151b);
inline constexpr Color SpanishYellow = Color::Hex(0xf1bf00);
inline constexpr Color FrenchBlue = Color::Hex(0x0055a4);
inline constexpr Color FrenchRed = Color::Hex(0xef4135);
inline constexpr Color GermanBlack = Color::Hex(0x1a1a1a);
inline constexpr Color GermanRed = Color::Hex(0xdd0000);
inline constexpr Color GermanGold = Color::Hex(0xffce00);
inline constexpr Color TrackOnTop = Color::Hex(0xd63c74);
inline constexpr Color TrackOnBottom = Color::Hex(0xff7fa9);
inline constexpr Color TrackOffTop = Color::Hex(0xb4aac4);
inline constexpr Color TrackOffBottom = Color::Hex(0xe2dcea);
inline constexpr Color TrackInnerShade = Color(0.2f, 0.05f, 0.15f);
inline constexpr Color Knob = palette::Cream;
inline constexpr Color KnobRim = Color::Hex(0xf0dcd0);
inline constexpr Color ChosenPanelTop = Color::Hex(0xffe3ee);
inline constexpr Color ChosenPanelBottom = Color::Hex(0xffcfe0);
inline constexpr Color PanelRim = Color::Hex(0xf3d6df);
inline constexpr Color ChipBottom = Color::Hex(0xfff0f5);
inline constexpr Color ChipRim = Color::Hex(0xffb8cf);
inline constexpr Color StarLight = Color::Hex(0xfff1b8);
inline constexpr Color StarDark = Color::Hex(0xe59a1c);
inline constexpr Color StarGlint = Color::Hex(0xffe27a);
inline constexpr Color ArrowDark = Color::Hex(0xe0608f);

}  // namespace tone

// The shades of one candy: a lightened top at the heart of the gradient, base a little past its
// middle, rim at its end. PaintBadge uses base again for the holes in the sign and rim for the
// sign's shadow.
struct BadgeLook {
    Color top, base, rim;
};

BadgeLook LookOf(SettingsArt::Badge b) {
    using B = SettingsArt::Badge;
    switch (b) {
        case B::Sound: return {tone::SoundLight, palette::Raspberry, tone::RaspberryDeep};
        case B::Music: return {tone::MusicLight, tone::Music, tone::MusicDark};
        case B::Vibration: return {tone::VibrationLight, tone::Vibration, tone::VibrationDark};
        case B::Contrast: return {tone::ContrastLight, palette::Cocoa, tone::ContrastDark};
        case B::Language: return {tone::LanguageLight, tone::Language, tone::LanguageDark};
        case B::Mail: return {tone::MailLight, tone::Mail, tone::MailDark};
        case B::Rate: return {tone::RateLight, tone::Rate, tone::RateDark};
        case B::CloudIn: return {tone::LanguageLight, tone::Language, tone::LanguageDark};
        case B::CloudOut: return {tone::VibrationLight, tone::Vibration, tone::VibrationDark};
    }
    return {palette::Cream, palette::Cream, palette::Cocoa};
}

// A round candy badge on the 100-unit grid, its shadow inside the box.
void RoundCandy(CairoCanvas& c, Grid& g, BadgeLook look, double r = 42) {
    cairo_t* cr = c.cr();
    c.DropShadow([r](cairo_t* ctx) { Circle(ctx, 50, 49, r); }, g.shadow(4, 5));
    Circle(cr, 50, 48, r);
    g.Radial(40, 32, 4, r + 6, {{0, Lighter(look.top, 0.25f)}, {0.55f, look.base}, {1, look.rim}});
    cairo_fill(cr);
    Circle(cr, 50, 48, r - 3);
    Stroke(cr, palette::White.WithAlpha(0.35f), 2.5);
    Gloss(c, 36, 27, 12, 6, 0.5);
}

// Three puffs and a flat base gathered in one path for a single fill. The shapes overlap, so the
// path relies on the winding rule that Glyph sets; an even-odd fill would leave holes where two of
// them meet.
void CloudPath(cairo_t* cr) {
    Circle(cr, 36, 55, 12);
    Circle(cr, 51, 46, 16);
    Circle(cr, 65, 55, 11);
    RoundedRectanglePath(cr, {36, 50, 29, 17}, 4);
}

namespace badge_glyphs {

void Sound(CairoCanvas& c, Color) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    RoundedRectanglePath(cr, {27, 40, 12, 17}, 3);
    Fill(c, white);
    cairo_move_to(cr, 36, 41);
    cairo_line_to(cr, 52, 29);
    cairo_line_to(cr, 52, 68);
    cairo_line_to(cr, 36, 56);
    cairo_close_path(cr);
    c.SetColor(white);
    cairo_fill_preserve(cr);
    Stroke(cr, white, 4);
    for (double r : {11.0, 20.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 54, 48.5, r, -0.75, 0.75);
        Stroke(cr, white, 5);
    }
}

// Two eighth notes under one beam.
void Music(CairoCanvas& c, Color) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    Ellipse(cr, 37, 64, 9, 7);
    Ellipse(cr, 63, 58, 9, 7);
    Fill(c, white);
    cairo_move_to(cr, 44, 64);
    cairo_line_to(cr, 44, 33);
    cairo_move_to(cr, 70, 58);
    cairo_line_to(cr, 70, 27);
    Stroke(cr, white, 5);
    cairo_move_to(cr, 42, 31);
    cairo_line_to(cr, 72, 24);
    cairo_line_to(cr, 72, 34);
    cairo_line_to(cr, 42, 41);
    cairo_close_path(cr);
    Fill(c, white);
}

void Vibration(CairoCanvas& c, Color cut) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    RoundedRectanglePath(cr, {38, 26, 24, 44}, 6);
    Fill(c, white);
    RoundedRectanglePath(cr, {42, 32, 16, 28}, 2);
    Fill(c, cut);
    Circle(cr, 50, 65, 2.2);
    Fill(c, cut);
    for (double side : {-1.0, 1.0}) {
        double x = 50 + side * 20;
        cairo_move_to(cr, x, 34);
        cairo_line_to(cr, x + side * 4, 40);
        cairo_line_to(cr, x, 46);
        cairo_line_to(cr, x + side * 4, 52);
        cairo_line_to(cr, x, 58);
        cairo_line_to(cr, x + side * 4, 64);
        Stroke(cr, white, 3.6);
    }
}

void Contrast(CairoCanvas& c, Color) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    Circle(cr, 50, 48, 21);
    Stroke(cr, white, 5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 48, 21, Pi / 2, 3 * Pi / 2);
    cairo_close_path(cr);
    Fill(c, white);
}

void Language(CairoCanvas& c, Color) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    Circle(cr, 50, 48, 22);
    Stroke(cr, white, 4.5);
    Ellipse(cr, 50, 48, 9.5, 22);
    Stroke(cr, white, 3.5);
    cairo_move_to(cr, 28, 48);
    cairo_line_to(cr, 72, 48);
    cairo_move_to(cr, 32, 37);
    cairo_line_to(cr, 68, 37);
    cairo_move_to(cr, 32, 59);
    cairo_line_to(cr, 68, 59);
    Stroke(cr, white, 3.5);
}

void Mail(CairoCanvas& c, Color cut) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    RoundedRectanglePath(cr, {25, 32, 50, 34}, 5);
    Fill(c, white);
    cairo_move_to(cr, 28, 36);
    cairo_line_to(cr, 50, 52);
    cairo_line_to(cr, 72, 36);
    Stroke(cr, cut, 3.6);
}

void Rate(CairoCanvas& c, Color) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    SoftStarPath(cr, 50, 50, 25, 12);
    Fill(c, white);
}

void CloudIn(CairoCanvas& c, Color cut) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    CloudPath(cr);
    Fill(c, white);
    cairo_move_to(cr, 51, 64);
    cairo_line_to(cr, 51, 48);
    cairo_move_to(cr, 44, 54);
    cairo_line_to(cr, 51, 47);
    cairo_line_to(cr, 58, 54);
    Stroke(cr, cut, 4.5);
}

void CloudOut(CairoCanvas& c, Color cut) {
    const Color white = Color::White();
    cairo_t* cr = c.cr();
    CloudPath(cr);
    Fill(c, white);
    cairo_move_to(cr, 42, 56);
    cairo_line_to(cr, 49, 62);
    cairo_line_to(cr, 60, 49);
    Stroke(cr, cut, 4.5);
}

using Painter = void (*)(CairoCanvas&, Color);

// In SettingsArt::Badge's order.
constexpr Painter Painters[] = {
    Sound,
    Music,
    Vibration,
    Contrast,
    Language,
    Mail,
    Rate,
    CloudIn,
    CloudOut,
};
static_assert(std::size(Painters) == SettingsArt::BadgeCount);

}  // namespace badge_glyphs

// The white sign of a badge; `cut` colours its holes.
void Glyph(CairoCanvas& c, SettingsArt::Badge b, Color cut) {
    cairo_t* cr = c.cr();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    badge_glyphs::Painters[static_cast<int>(b)](c, cut);
}

// A switched-off sound or music: the candy in a quiet grey, its sign struck through.
BadgeLook OffLook() { return {tone::OffLight, tone::Off, tone::OffDark}; }

void PaintBadge(CairoCanvas& c, SettingsArt::Badge b, bool off = false) {
    Grid g(c, {0, 0, static_cast<float>(c.width()), static_cast<float>(c.height())});
    const BadgeLook look = off ? OffLook() : LookOf(b);
    RoundCandy(c, g, look);
    cairo_t* cr = c.cr();
    cairo_push_group(cr);
    Glyph(c, b, look.base);
    if (off) {
        // The stroke cuts through the sign with a gap of the candy's colour on each side.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 27, 25);
        cairo_line_to(cr, 73, 71);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_set_line_width(cr, 15);
        cairo_stroke_preserve(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        Stroke(cr, Color::White(), 6);
    }
    cairo_pattern_t* sign = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 2.5);
    c.SetColor(look.rim.WithAlpha(0.5f));
    cairo_mask(cr, sign);
    cairo_restore(cr);
    cairo_set_source(cr, sign);
    cairo_paint(cr);
    cairo_pattern_destroy(sign);
}

// ---- flags ----------------------------------------------------------------------------

using Painter = std::function<void(cairo_t*, double w, double h)>;

// Paints bands one after another, each given as a share of the height when across is set, else of
// the width. The shares are meant to add up to 1, as a band starts where the shares before it end.
void Stripes(cairo_t* cr, double w, double h, bool across, std::initializer_list<std::pair<double, Color>> bands) {
    double at = 0;
    for (const auto& [share, color] : bands) {
        // Half a pixel extra lets the next band cover the seam, so no thin line shows between
        // them. At a height of 90, thirds start at 0, 30 and 60 and are 30.5 tall; the last one's
        // excess is cut by the clip in PaintFlag.
        if (across) cairo_rectangle(cr, 0, at * h, w, share * h + 0.5);
        else cairo_rectangle(cr, at * w, 0, share * w + 0.5, h);
        cairo_set_source_rgba(cr, color.r, color.g, color.b, 1);
        cairo_fill(cr);
        at += share;
    }
}

void UnionFlag(cairo_t* cr, double w, double h) {
    const Color blue = tone::UnionBlue, red = tone::UnionRed, white = Color::White();
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgba(cr, blue.r, blue.g, blue.b, 1);
    cairo_fill(cr);
    auto diagonals = [&](Color color, double width) {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w, h);
        cairo_move_to(cr, w, 0);
        cairo_line_to(cr, 0, h);
        cairo_set_source_rgba(cr, color.r, color.g, color.b, 1);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        cairo_stroke(cr);
    };
    diagonals(white, h * 0.2);
    diagonals(red, h * 0.066);
    auto cross = [&](Color color, double width) {
        cairo_rectangle(cr, 0, (h - width) / 2, w, width);
        cairo_rectangle(cr, (w - width) / 2, 0, width, h);
        cairo_set_source_rgba(cr, color.r, color.g, color.b, 1);
        cairo_fill(cr);
    };
    cross(white, h / 3);
    cross(red, h / 5);
}

void GlobeFlag(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgba(cr, 0.44, 0.69, 0.96, 1);
    cairo_fill(cr);
    // The globe is sized by the height alone, so it stays round on a wide flag.
    const double r = h * 0.32, x = w / 2, y = h / 2;
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, h * 0.05);
    Circle(cr, x, y, r);
    cairo_stroke(cr);
    Ellipse(cr, x, y, r * 0.45, r);
    cairo_move_to(cr, x - r, y);
    cairo_line_to(cr, x + r, y);
    cairo_stroke(cr);
}

Painter FlagPainter(const std::string& language) {
    if (language == "English") return UnionFlag;
    if (language == "Russian")
        return [](cairo_t* cr, double w, double h) {
            Stripes(cr, w, h, true, {{1 / 3.0, Color::White()}, {1 / 3.0, tone::RussianBlue}, {1 / 3.0, tone::RussianRed}});
        };
    if (language == "Spanish")
        return [](cairo_t* cr, double w, double h) {
            Stripes(cr, w, h, true, {{0.25, tone::SpanishRed}, {0.5, tone::SpanishYellow}, {0.25, tone::SpanishRed}});
        };
    if (language == "French")
        return [](cairo_t* cr, double w, double h) {
            Stripes(cr, w, h, false, {{1 / 3.0, tone::FrenchBlue}, {1 / 3.0, Color::White()}, {1 / 3.0, tone::FrenchRed}});
        };
    if (language == "German")
        return [](cairo_t* cr, double w, double h) {
            Stripes(cr, w, h, true, {{1 / 3.0, tone::GermanBlack}, {1 / 3.0, tone::GermanRed}, {1 / 3.0, tone::GermanGold}});
        };
    return GlobeFlag;
}

void PaintFlag(CairoCanvas& c, const Painter& paint) {
    cairo_t* cr = c.cr();
    const float m = 16;  // the shadow's margin, in pixels
    const engine::Rect box{m, m - 4, c.width() - 2 * m, c.height() - 2 * m};
    const float r = 18;
    c.DropShadow([&](cairo_t* ctx) { RoundedRectanglePath(ctx, box, r); }, SoftShadow(2));
    cairo_save(cr);
    RoundedRectanglePath(cr, box, r);
    cairo_clip(cr);
    cairo_translate(cr, box.x, box.y);
    paint(cr, box.width, box.height);
    cairo_restore(cr);
    // A soft candy sheen on top, and a thin light rim.
    cairo_save(cr);
    RoundedRectanglePath(cr, box, r);
    cairo_clip(cr);
    c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, palette::White.WithAlpha(0.34f)}, {0.45f, palette::White.WithAlpha(0.08f)}, {1, palette::Black.WithAlpha(0.1f)}});
    cairo_paint(cr);
    cairo_restore(cr);
    RoundedRectanglePath(cr, {box.x + 2, box.y + 2, box.width - 4, box.height - 4}, r - 2);
    Stroke(cr, palette::White.WithAlpha(0.55f), 3);
}

// ---- the switch -------------------------------------------------------------------------

void PaintTrack(CairoCanvas& c, bool on) {
    cairo_t* cr = c.cr();
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const engine::Rect box{8, 8, w - 16, h - 16};
    const float r = box.height / 2;
    RoundedRectanglePath(cr, box, r);
    if (on) c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, tone::TrackOnTop}, {0.5f, palette::Raspberry}, {1, tone::TrackOnBottom}});
    else c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, tone::TrackOffTop}, {0.5f, palette::Locked}, {1, tone::TrackOffBottom}});
    cairo_fill(cr);
    // Sunk into the card: a shade along the top inside, a light line along the bottom.
    cairo_save(cr);
    RoundedRectanglePath(cr, box, r);
    cairo_clip(cr);
    RoundedRectanglePath(cr, {box.x - 6, box.y + 5, box.width + 12, box.height + 6}, r + 3);
    Stroke(cr, tone::TrackInnerShade.WithAlpha(0.18f), 10);
    cairo_restore(cr);
    RoundedRectanglePath(cr, {box.x + 1, box.y + 1, box.width - 2, box.height - 2}, r - 1);
    Stroke(cr, palette::White.WithAlpha(0.5f), 2);
}

void PaintKnob(CairoCanvas& c) {
    Grid g(c, {0, 0, static_cast<float>(c.width()), static_cast<float>(c.height())});
    cairo_t* cr = c.cr();
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 50, 52, 40); }, g.shadow(5, 6, 0.35f));
    Circle(cr, 50, 48, 40);
    g.Radial(40, 34, 4, 46, {{0, Color::White()}, {0.7f, tone::Knob}, {1, tone::KnobRim}});
    cairo_fill(cr);
    Circle(cr, 50, 48, 38.5);
    Stroke(cr, palette::White.WithAlpha(0.8f), 2);
    Gloss(c, 37, 30, 14, 7, 0.7);
}

// ---- panels, chips, stars ------------------------------------------------------------------

void PaintPanel(CairoCanvas& c, bool selected) {
    cairo_t* cr = c.cr();
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const engine::Rect box{24, 20, w - 48, h - 48};
    const float r = 56;
    c.DropShadow([&](cairo_t* ctx) { RoundedRectanglePath(ctx, box, r); }, SoftShadow(2));
    RoundedRectanglePath(cr, box, r);
    if (selected) c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, tone::ChosenPanelTop}, {1, tone::ChosenPanelBottom}});
    else c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, Color::White()}, {1, palette::Cream}});
    cairo_fill(cr);
    // The chosen one wears a thick raspberry rim: told by shape as well as colour.
    const float rim = selected ? 10 : 3;
    RoundedRectanglePath(cr, {box.x + rim / 2, box.y + rim / 2, box.width - rim, box.height - rim}, r - rim / 2);
    Stroke(cr, selected ? palette::Raspberry : tone::PanelRim, rim);
}

void PaintChip(CairoCanvas& c) {
    cairo_t* cr = c.cr();
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const engine::Rect box{12, 8, w - 24, h - 24};
    c.DropShadow([&](cairo_t* ctx) { RoundedRectanglePath(ctx, box, box.height / 2); }, SoftShadow(1.4f));
    RoundedRectanglePath(cr, box, box.height / 2);
    c.SetLinearGradient({0, box.y}, {0, box.yMax()}, {{0, Color::White()}, {1, tone::ChipBottom}});
    cairo_fill(cr);
    RoundedRectanglePath(cr, {box.x + 2, box.y + 2, box.width - 4, box.height - 4}, box.height / 2 - 2);
    Stroke(cr, tone::ChipRim, 4);
}

void PaintStars(CairoCanvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    for (int i = 0; i < 5; ++i) {
        const double t = (i - 2) / 2.0;
        const double x = w / 2 + t * w * 0.38, y = h * 0.48 + t * t * h * 0.08;
        const double r = (i == 2 ? 0.42 : 0.34) * h;
        c.DropShadow([&](cairo_t* ctx) { SoftStarPath(ctx, x, y + 4, r, r * 0.5, 5, t * 0.12); }, SoftShadow(2));
        SoftStarPath(cr, x, y, r, r * 0.5, 5, t * 0.12);
        c.SetRadialGradient({static_cast<float>(x - r * 0.3), static_cast<float>(y - r * 0.35)}, static_cast<float>(r * 0.1),
                            static_cast<float>(r * 1.2), {{0, tone::StarLight}, {0.55f, palette::Gold}, {1, tone::StarDark}});
        cairo_fill(cr);
        SoftStarPath(cr, x, y, r * 0.86, r * 0.43, 5, t * 0.12);
        Stroke(cr, palette::White.WithAlpha(0.45f), 3);
        Gloss(c, x - r * 0.25, y - r * 0.35, r * 0.22, r * 0.11, 0.7);
    }
    // Sparkles between them.
    for (auto [sx, sy, sr] : {std::tuple{0.1, 0.18, 10.0}, std::tuple{0.9, 0.2, 12.0}, std::tuple{0.5, 0.06, 8.0}}) {
        StarPath(cr, w * sx, h * sy, sr * 2, sr * 0.55, 4);
        Fill(c, tone::StarGlint);
    }
}

}  // namespace

SettingsArt::SettingsArt(std::filesystem::path cacheFile) : _book(std::move(cacheFile), CacheKey()) {}

SettingsArt& SettingsArt::Get() {
    // Built on the first call and only once, even if several threads arrive together; every getter
    // then shares the one book.
    static SettingsArt art(platform::PictureBook::FileFor("settings"));
    return art;
}

// The version comes from the cairo library loaded at run time, so the key changes with another
// cairo as well as with another art hash.
std::string SettingsArt::CacheKey() { return std::string("settings-art ") + QUENBY_SETTINGS_ART_HASH + " cairo " + cairo_version_string(); }

engine::SpritePtr SettingsArt::TrackOn() {
    // Two pixels for each unit of the layout size; the cast drops any fraction.
    const int w = static_cast<int>(2 * TrackWidth), h = static_cast<int>(2 * TrackHeight);
    return _book.Sprite("trackOn", w, h, 100, [](CairoCanvas& c) { PaintTrack(c, true); });
}

engine::SpritePtr SettingsArt::TrackOff() {
    const int w = static_cast<int>(2 * TrackWidth), h = static_cast<int>(2 * TrackHeight);
    return _book.Sprite("trackOff", w, h, 100, [](CairoCanvas& c) { PaintTrack(c, false); });
}

engine::SpritePtr SettingsArt::Knob() {
    const int s = static_cast<int>(2 * KnobSize);
    return _book.Sprite("knob", s, s, 100, [](CairoCanvas& c) { PaintKnob(c); });
}

engine::SpritePtr SettingsArt::BadgeOf(Badge badge) {
    // Indexed by the badge's number, so the order must match the enumeration: the name is the
    // picture's key in the book.
    static const char* names[] = {"Sound", "Music", "Vibration", "Contrast", "Language", "Mail", "Rate", "CloudIn", "CloudOut"};
    const auto i = static_cast<std::size_t>(badge);
    // A negative number turns into a huge one when cast to size_t, so this single test covers both
    // ends.
    if (i >= static_cast<std::size_t>(BadgeCount)) return nullptr;
    const int s = static_cast<int>(2 * BadgeSize);
    return _book.Sprite(std::string("badge") + names[i], s, s, 100, [badge](CairoCanvas& c) { PaintBadge(c, badge); });
}

engine::SpritePtr SettingsArt::BadgeOff(Badge badge) {
    static const char* names[] = {"Sound", "Music", "Vibration", "Contrast", "Language", "Mail", "Rate", "CloudIn", "CloudOut"};
    const auto i = static_cast<std::size_t>(badge);
    if (i >= static_cast<std::size_t>(BadgeCount)) return nullptr;
    const int s = static_cast<int>(2 * BadgeSize);
    return _book.Sprite(std::string("badgeOff") + names[i], s, s, 100, [badge](CairoCanvas& c) { PaintBadge(c, badge, true); });
}

engine::SpritePtr SettingsArt::Flag(const std::string& language) {
    // Keep this list in step with FlagPainter: a language named in only one of the two is drawn as
    // the globe.
    static const char* known[] = {"English", "Russian", "Spanish", "French", "German"};
    // Unknown languages share this one name, and so one picture, instead of adding an entry for
    // each.
    std::string name = "Globe";
    for (const char* k : known)
        if (language == k) name = k;
    const int w = static_cast<int>(2 * FlagWidth), h = static_cast<int>(2 * FlagHeight);
    return _book.Sprite("flag" + name, w, h, 100, [name](CairoCanvas& c) { PaintFlag(c, FlagPainter(name)); });
}

engine::SpritePtr SettingsArt::Arrow(bool right) {
    const int s = static_cast<int>(2 * ArrowSize);
    return _book.Sprite(right ? "arrowRight" : "arrowLeft", s, s, 100, [right](CairoCanvas& c) {
        Grid g(c, {0, 0, static_cast<float>(c.width()), static_cast<float>(c.height())});
        RoundCandy(c, g, {tone::SoundLight, palette::Pink, tone::ArrowDark}, 38);
        cairo_t* cr = c.cr();
        const double d = right ? 1 : -1;
        auto chevron = [&](double dy) {
            cairo_move_to(cr, 50 - d * 7, 33 + dy);
            cairo_line_to(cr, 50 + d * 9, 48 + dy);
            cairo_line_to(cr, 50 - d * 7, 63 + dy);
        };
        chevron(2.5);
        Stroke(cr, tone::RaspberryDeep.WithAlpha(0.45f), 10);
        chevron(0);
        Stroke(cr, Color::White(), 9);
    });
}

engine::SpritePtr SettingsArt::PanelSelected() {
    return _book.Sprite("panelSelected", 256, 256, 100, [](CairoCanvas& c) { PaintPanel(c, true); }, 100);
}

engine::SpritePtr SettingsArt::PanelDefault() {
    return _book.Sprite("panelDefault", 256, 256, 100, [](CairoCanvas& c) { PaintPanel(c, false); }, 100);
}

engine::SpritePtr SettingsArt::NameChip() {
    return _book.Sprite("nameChip", 200, 112, 100, [](CairoCanvas& c) { PaintChip(c); }, 54);
}

engine::SpritePtr SettingsArt::Tick() {
    return _book.Sprite("tick", 128, 128, 100, [](CairoCanvas& c) { platform::icons::TickBadge(c, {0, 0, 128, 128}, palette::Raspberry); });
}

engine::SpritePtr SettingsArt::Stars() {
    const int w = static_cast<int>(2 * StarsWidth), h = static_cast<int>(2 * StarsHeight);
    return _book.Sprite("stars", w, h, 100, [](CairoCanvas& c) { PaintStars(c); });
}
