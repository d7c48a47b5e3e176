#include "app/StartupArt.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "board/ArtSourceHash.h"
#include "platform/Application.h"
#include "platform/CairoCanvas.h"
#include "platform/CandyBrush.h"
#include "platform/Palette.h"
#include "platform/PictureCache.h"

namespace app {

namespace palette = platform::palette;

namespace {
using engine::Color;
using platform::CairoCanvas;
using platform::PictureCache;

// The family's colours, the look's tokens at their root.
namespace tone {

inline constexpr Color CentreLift = Color(1.12f, 1.12f, 1.12f);
inline constexpr Color EmblemLight = Color::Hex(0xffc4da);
inline constexpr Color EmblemDark = Color::Hex(0xe7739f);
inline constexpr Color TrackRim = Color::Hex(0xf1d3df);
inline constexpr Color TrackTop = Color::Hex(0xecd2de);
inline constexpr Color FillTop = Color::Hex(0xffa9c8);
inline constexpr Color FillBottom = Color::Hex(0xf06b9b);
inline constexpr Color FillShade = Color(0.5f, 0, 0.2f);
inline constexpr Color WhiteCandy = Color::Hex(0xf4f4f4);
inline constexpr Color WhiteCandyRim = Color::Hex(0xc9c9c9);
inline constexpr Color IconTop = Color::Hex(0xffd3e4);
inline constexpr Color IconMiddle = Color::Hex(0xfbe1ef);
inline constexpr Color IconBottom = Color::Hex(0xd9dcff);
inline constexpr Color RaspberryCandyRim = Color::Hex(0xb8336a);

}  // namespace tone

constexpr double Pi = 3.14159265358979323846;

// What `draw` paints on a canvas of this size, or the cached copy of it.
engine::TexturePtr Picture(PictureCache& cache, const char* name, int w, int h, const std::function<void(CairoCanvas&)>& draw) {
    auto rgba = cache.Get(name, w, h, [&] {
        CairoCanvas c(w, h);
        draw(c);
        return c.ToRgba();
    });
    return engine::Texture::Create(w, h, std::move(rgba), name);
}

std::shared_ptr<engine::Sprite> ToSprite(engine::TexturePtr texture, const char* name, float border = 0) {
    return engine::Sprite::Sliced(name, std::move(texture), 100, border);
}

using platform::brush::Circle;

// A glossy candy ball: lighter centre-top, darker rim, a white gloss ellipse.
void CandyBall(CairoCanvas& c, double x, double y, double r, Color base, Color rim) {
    cairo_t* cr = c.cr();
    Circle(cr, x, y, r);
    c.SetRadialGradient({static_cast<float>(x - r * 0.3), static_cast<float>(y - r * 0.35)}, static_cast<float>(r * 0.1),
                        static_cast<float>(r * 1.1), {{0, base * tone::CentreLift}, {0.6f, base}, {1, rim}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x - r * 0.32, y - r * 0.42);
    cairo_scale(cr, r * 0.42, r * 0.24);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    c.SetColor(palette::White.WithAlpha(0.75f));
    cairo_fill(cr);
}

// Diagonal candy-cane stripes over whatever path is clipped.
void Stripes(cairo_t* cr, double width, double height, double step, Color color) {
    // Each stripe is step / 2 wide with an equal gap and leans right by the full height, so the
    // loop starts at -height to reach the top left corner. With width 80, height 18 and step 16 it
    // runs from -18 to 94, making eight stripes. They overrun both sides, so the caller has to
    // clip first.
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    for (double x = -height; x < width + height; x += step) {
        cairo_move_to(cr, x, height);
        cairo_line_to(cr, x + height, 0);
        cairo_line_to(cr, x + height + step / 2, 0);
        cairo_line_to(cr, x + step / 2, height);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

engine::SpritePtr Emblem(PictureCache& cache) {
    // Shown 260 x 300 canvas units.
    return ToSprite(Picture(cache, "StartupEmblem", 520, 600, [](CairoCanvas& c) {
    cairo_t* cr = c.cr();
    // The stick: a candy cane with a soft shadow.
    engine::Rect stick{244, 300, 32, 280};
    c.FillRoundedRectangleWithShadow(stick, 16, palette::Cream, platform::Shadow{{0, 6}, 10, palette::Shadow});
    cairo_save(cr);
    platform::RoundedRectanglePath(cr, stick, 16);
    cairo_clip(cr);
    cairo_translate(cr, stick.x, stick.y);
    for (int i = 0; i < 12; ++i) {
        cairo_move_to(cr, 0, i * 28.0);
        cairo_line_to(cr, 32, i * 28.0 - 14);
        cairo_line_to(cr, 32, i * 28.0 - 2);
        cairo_line_to(cr, 0, i * 28.0 + 12);
        cairo_close_path(cr);
    }
    c.SetColor(palette::Raspberry.WithAlpha(0.85f));
    cairo_fill(cr);
    cairo_restore(cr);
    // The candy: a shadowed disc with a swirl of pink, cream and lavender.
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 260, 210, 180); }, platform::Shadow{{0, 8}, 12, palette::Shadow});
    Circle(cr, 260, 210, 180);
    c.SetRadialGradient({220, 160}, 10, 200, {{0, tone::EmblemLight}, {0.7f, palette::Pink}, {1, tone::EmblemDark}});
    cairo_fill(cr);
    cairo_save(cr);
    Circle(cr, 260, 210, 172);
    cairo_clip(cr);
    const Color swirl[] = {palette::Cream, palette::Lavender, palette::Cream};
    for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        for (double a = 0; a < 5.2 * Pi; a += 0.05) {
            double r = 8 + a * 10.2;
            double x = 260 + r * std::cos(a + k * 2 * Pi / 3), y = 210 + r * std::sin(a + k * 2 * Pi / 3);
            if (a == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        c.SetColor(swirl[k].WithAlpha(0.85f));
        cairo_set_line_width(cr, 22);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Gloss and a lighter rim on top.
    cairo_save(cr);
    cairo_translate(cr, 196, 118);
    cairo_rotate(cr, -0.45);
    cairo_scale(cr, 70, 34);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    c.SetColor(palette::White.WithAlpha(0.75f));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 260, 210, 176, Pi * 1.1, Pi * 1.9);
    c.SetColor(palette::White.WithAlpha(0.5f));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    }), "StartupEmblem");
}

engine::SpritePtr BarTrack(PictureCache& cache) {
    // Shown BarHeight high: the ends are half circles of radius 32.
    const float h = StartupArt::BarHeight * 2, r = h / 2;
    return ToSprite(Picture(cache, "StartupBarTrack", static_cast<int>(h * 2 + 8), static_cast<int>(h), [h, r](CairoCanvas& c) {
    cairo_t* cr = c.cr();
    engine::Rect outer{0, 0, static_cast<float>(c.width()), h};
    platform::RoundedRectanglePath(cr, outer, r);
    c.SetColor(tone::TrackRim);
    cairo_fill(cr);
    engine::Rect inner{6, 6, outer.width - 12, h - 12};
    platform::RoundedRectanglePath(cr, inner, r - 6);
    c.SetLinearGradient({0, 6}, {0, h - 6}, {{0, tone::TrackTop}, {0.35f, palette::Cream}, {1, palette::Cream}});
    cairo_fill(cr);
    }), "StartupBarTrack", r);
}

engine::SpritePtr BarFill(PictureCache& cache) {
    const float w = StartupArt::BarWidth * 2, h = StartupArt::BarHeight * 2;
    return ToSprite(Picture(cache, "StartupBarFill", static_cast<int>(w), static_cast<int>(h), [w, h](CairoCanvas& c) {
    cairo_t* cr = c.cr();
    // The groove's rim is 6 of these pixels: the stripes sit inside it.
    engine::Rect r{10, 10, w - 20, h - 20};
    platform::RoundedRectanglePath(cr, r, r.height / 2);
    cairo_clip(cr);
    c.SetLinearGradient({0, r.y}, {0, r.y + r.height}, {{0, tone::FillTop}, {1, tone::FillBottom}});
    cairo_paint(cr);
    Stripes(cr, w, h, 56, palette::White.WithAlpha(0.55f));
    // Gloss along the top, a little shade at the bottom.
    c.SetLinearGradient({0, r.y}, {0, r.y + r.height},
                        {{0, palette::White.WithAlpha(0.45f)}, {0.45f, palette::White.WithAlpha(0)}, {0.8f, palette::Black.WithAlpha(0)}, {1, tone::FillShade.WithAlpha(0.18f)}});
    cairo_paint(cr);
    }), "StartupBarFill");
}

engine::SpritePtr Candy(PictureCache& cache) {
    return ToSprite(Picture(cache, "StartupCandy", 96, 96, [](CairoCanvas& c) {
        CandyBall(c, 48, 48, 40, tone::WhiteCandy, tone::WhiteCandyRim);
    }), "StartupCandy");
}

engine::TexturePtr Icon(PictureCache& cache) {
    return Picture(cache, "QuenbyIcon", 128, 128, [](CairoCanvas& c) {
    cairo_t* cr = c.cr();
    platform::RoundedRectanglePath(cr, {4, 4, 120, 120}, 28);
    c.SetLinearGradient({0, 4}, {0, 124}, {{0, tone::IconTop}, {0.55f, tone::IconMiddle}, {1, tone::IconBottom}});
    cairo_fill(cr);
    // A candy-cane rope from one peg to the other.
    cairo_save(cr);
    cairo_translate(cr, 64, 64);
    cairo_rotate(cr, -Pi / 4);
    engine::Rect rope{-40, -9, 80, 18};
    platform::RoundedRectanglePath(cr, rope, 9);
    c.SetColor(palette::Cream);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    cairo_translate(cr, -40, -9);
    Stripes(cr, 80, 18, 16, palette::Raspberry.WithAlpha(0.9f));
    cairo_restore(cr);
    CandyBall(c, 36, 92, 17, palette::Raspberry, tone::RaspberryCandyRim);
    CandyBall(c, 92, 36, 17, palette::Raspberry, tone::RaspberryCandyRim);
    });
}
}  // namespace

StartupArt StartupArt::Make(PictureCache& cache) {
    StartupArt a;
    a.emblem = Emblem(cache);
    a.barTrack = BarTrack(cache);
    a.barFill = BarFill(cache);
    a.candy = Candy(cache);
    a.icon = Icon(cache);
    return a;
}

// The cairo version is asked of the library at run time, so the key changes with a new library
// even without a rebuild.
std::string StartupArt::CacheKey() {
    return std::string("startup-art ") + QUENBY_ART_SOURCE_HASH + " cairo " + cairo_version_string();
}

std::filesystem::path StartupArt::CacheFile() {
    return std::filesystem::path(platform::Application::persistentDataPath()) / "cache" / "startup-art.bin";
}

const StartupArt& StartupArt::Get() {
    // A static local is set up once, even with several threads calling. The first call needs the
    // data path to be available, and does any drawing on the calling thread.
    static const StartupArt art = [] {
        PictureCache cache(CacheFile(), CacheKey());
        StartupArt a = Make(cache);
        cache.Save();
        return a;
    }();
    return art;
}

}  // namespace app
