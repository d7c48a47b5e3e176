#include "app/BoardArt.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "app/ArtSourceHash.h"
#include "platform/Application.h"
#include "platform/CairoCanvas.h"
#include "platform/CandyBrush.h"
#include "platform/PictureCache.h"

namespace app {

namespace {
using engine::Color;
using platform::CairoCanvas;
using platform::GradientStop;
using platform::PictureCache;

constexpr double kPi = 3.14159265358979323846;

// The palette.
const Color kPink = Color::Hex(0xff8fb8);
const Color kRaspberry = Color::Hex(0xe84a83);
const Color kCream = Color::Hex(0xfff6ea);
const Color kMint = Color::Hex(0x8fe3cf);
const Color kLavender = Color::Hex(0xb9a7f2);
const Color kCocoa = Color::Hex(0x6b4a5a);

// What `draw` paints on a canvas of this size, or the cached copy of it.
engine::TexturePtr Picture(PictureCache& cache, const char* name, int w, int h, const std::function<void(CairoCanvas&)>& draw) {
    auto rgba = cache.Get(name, w, h, [&] {
        CairoCanvas c(w, h);
        draw(c);
        return c.ToRgba();
    });
    return engine::Texture::Create(w, h, std::move(rgba), name);
}

std::shared_ptr<engine::Sprite> ToSprite(engine::TexturePtr texture, const char* name, float ppu, float border = 0) {
    auto s = engine::Sprite::Create(name, std::move(texture), ppu);
    s->borderLeft = s->borderRight = s->borderTop = s->borderBottom = border;
    return s;
}

void Circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

engine::SpritePtr Background(PictureCache& cache) {
    return ToSprite(Picture(cache, "background", 270, 480, [](CairoCanvas& c) {
    c.SetLinearGradient({0, 0}, {0, 480},
                        {{0.0f, Color::Hex(0xffe3ef)}, {0.55f, Color::Hex(0xfbe9f4)}, {1.0f, Color::Hex(0xdfe6ff)}});
    cairo_paint(c.cr());
    // Soft sprinkles.
    const Color sprinkles[] = {kPink, kMint, kLavender, Color::Hex(0xffd27f)};
    unsigned seed = 7;
    for (int i = 0; i < 46; ++i) {
        seed = seed * 1103515245u + 12345u;
        double x = (seed >> 8) % 270, y = (seed >> 4) % 480, ang = (seed % 360) * kPi / 180;
        Color col = sprinkles[i % 4].WithAlpha(0.28f);
        cairo_save(c.cr());
        cairo_translate(c.cr(), x, y);
        cairo_rotate(c.cr(), ang);
        platform::RoundedRectanglePath(c.cr(), {-5, -1.5f, 10, 3}, 1.5f);
        c.SetColor(col);
        cairo_fill(c.cr());
        cairo_restore(c.cr());
    }
    }), "background", 50);
}

engine::SpritePtr Card(PictureCache& cache, const char* name, int w, int h, float radius, Color fill, float alpha) {
    return ToSprite(Picture(cache, name, w, h, [&](CairoCanvas& c) {
    engine::Rect r{14, 10, static_cast<float>(w) - 28, static_cast<float>(h) - 28};
    c.FillRoundedRectangleWithShadow(r, radius, fill.WithAlpha(alpha), platform::Shadow{{0, 6}, 10, Color(0.45f, 0.2f, 0.35f, 0.22f)});
    // A thin lighter rim on top makes it look soft and raised.
    platform::RoundedRectanglePath(c.cr(), {r.x + 2, r.y + 2, r.width - 4, r.height - 4}, radius - 2);
    c.SetColor(Color(1, 1, 1, 0.55f));
    cairo_set_line_width(c.cr(), 3);
    cairo_stroke(c.cr());
    }), name, 100);
}

engine::SpritePtr FreePeg(PictureCache& cache) {
    return ToSprite(Picture(cache, "freePeg", 64, 64, [](CairoCanvas& c) {
    cairo_t* cr = c.cr();
    // A little socket: darker rim, soft inner shade.
    Circle(cr, 32, 32, 15);
    c.SetRadialGradient({32, 29}, 2, 16, {{0, Color::Hex(0xf3dbe5)}, {0.75f, Color::Hex(0xe2bfd0)}, {1, Color::Hex(0xcf9fb6)}});
    cairo_fill(cr);
    Circle(cr, 32, 33, 7);
    c.SetColor(Color::Hex(0xb9849d, 0.55f));
    cairo_fill(cr);
    }), "freePeg", 160);
}

engine::SpritePtr CandyBall(PictureCache& cache, const char* name, Color base, Color dark) {
    return ToSprite(Picture(cache, name, 96, 96, [&](CairoCanvas& c) { platform::brush::CandyBall(c, 48, 48, 30, base, dark); }),
                    name, 160);
}

engine::SpritePtr Hole(PictureCache& cache) {
    return ToSprite(Picture(cache, "hole", 32, 32, [](CairoCanvas& c) {
    Circle(c.cr(), 16, 16, 9);
    c.SetRadialGradient({16, 14}, 1, 10, {{0, Color::Hex(0xe9d3de)}, {1, Color::Hex(0xd4b3c4)}});
    cairo_fill(c.cr());
    }), "hole", 200);
}

engine::SpritePtr Cross(PictureCache& cache) {
    return ToSprite(Picture(cache, "cross", 64, 64, [](CairoCanvas& c) {
    cairo_t* cr = c.cr();
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 32, 33, 22); }, platform::Shadow{{0, 2}, 4, Color(0.5f, 0, 0.1f, 0.35f)});
    Circle(cr, 32, 32, 22);
    c.SetColor(Color::White());
    cairo_fill(cr);
    c.SetColor(Color::Hex(0xf0445e));
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 23, 23);
    cairo_line_to(cr, 41, 41);
    cairo_move_to(cr, 41, 23);
    cairo_line_to(cr, 23, 41);
    cairo_stroke(cr);
    }), "cross", 200);
}

engine::SpritePtr Ring(PictureCache& cache, const char* name, Color color, float thickness) {
    return ToSprite(Picture(cache, name, 96, 96, [&](CairoCanvas& c) {
    cairo_t* cr = c.cr();
    Circle(cr, 48, 48, 34);
    c.SetColor(color.WithAlpha(0.22f));
    cairo_fill(cr);
    Circle(cr, 48, 48, 34);
    c.SetColor(color.WithAlpha(0.85f));
    cairo_set_line_width(cr, thickness);
    cairo_stroke(cr);
    }), name, 120);
}

engine::SpritePtr Glow(PictureCache& cache) {
    return ToSprite(Picture(cache, "hintDot", 64, 64, [](CairoCanvas& c) {
    Circle(c.cr(), 32, 32, 30);
    c.SetRadialGradient({32, 32}, 0, 30,
                        {{0, Color(1, 1, 1, 1)}, {0.35f, Color::Hex(0xffe48a, 0.95f)}, {1, Color::Hex(0xffc84a, 0)}});
    cairo_fill(c.cr());
    }), "hintDot", 110);
}

engine::SpritePtr Hand(PictureCache& cache) {
    // A cartoon pointing hand, fingertip at the sprite's top-left quarter.
    auto s = ToSprite(Picture(cache, "hintHand", 128, 128, [](CairoCanvas& c) {
    cairo_t* cr = c.cr();
    auto outline = [](cairo_t* ctx) {
        platform::RoundedRectanglePath(ctx, {40, 14, 22, 62}, 11);  // index finger
        platform::RoundedRectanglePath(ctx, {34, 58, 62, 52}, 20);  // palm and fist
        platform::RoundedRectanglePath(ctx, {20, 66, 26, 18}, 9);   // thumb
    };
    c.DropShadow(outline, platform::Shadow{{2, 4}, 6, Color(0.3f, 0.1f, 0.2f, 0.35f)});
    outline(cr);
    c.SetColor(Color::Hex(0xffe2cc));
    cairo_fill_preserve(cr);
    c.SetColor(kCocoa);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    c.SetColor(kCocoa.WithAlpha(0.5f));
    cairo_set_line_width(cr, 3);
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, 64 + k * 14, 64);
        cairo_line_to(cr, 64 + k * 14, 76);
    }
    cairo_stroke(cr);
    }), "hintHand", 160);
    s->pivot = {0.4f, 0.88f};
    return s;
}

engine::SpritePtr Button(PictureCache& cache, const char* name, Color top, Color bottom) {
    return ToSprite(Picture(cache, name, 96, 96, [&](CairoCanvas& c) {
    engine::Rect r{8, 6, 80, 80};
    c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, r, 30); }, platform::Shadow{{0, 5}, 6, Color(0.45f, 0.15f, 0.3f, 0.3f)});
    platform::RoundedRectanglePath(c.cr(), r, 30);
    c.SetLinearGradient({0, 6}, {0, 86}, {{0, top}, {1, bottom}});
    cairo_fill(c.cr());
    platform::RoundedRectanglePath(c.cr(), {r.x + 3, r.y + 3, r.width - 6, r.height / 2}, 26);
    c.SetColor(Color(1, 1, 1, 0.25f));
    cairo_fill(c.cr());
    }), name, 100, 40);
}

}  // namespace

BoardArt BoardArt::Make(PictureCache& cache) {
    BoardArt a;
    a.background = Background(cache);
    a.boardPanel = Card(cache, "boardPanel", 560, 560, 56, kCream, 0.8f);
    a.figureCard = Card(cache, "figureCard", 260, 240, 40, Color::White(), 0.85f);
    a.freePeg = FreePeg(cache);
    a.hole = Hole(cache);
    a.cross = Cross(cache);
    a.fingerMarker = Ring(cache, "fingerMarker", kRaspberry, 5);
    a.hintDot = Glow(cache);
    a.hintHand = Hand(cache);
    a.pegSkin0 = CandyBall(cache, "pegSkin0", kPink, kRaspberry);
    // The ropes are quick to draw (no shadow, no curve).
    a.ropeSkin0 = engine::Material::Create("ropeSkin0", platform::brush::TwistRope("rope0", Color::Hex(0xfff0e0), Color::Hex(0xf47aa5)));
    a.redRope = engine::Material::Create("redRope", platform::brush::TwistRope("ropeRed", Color::Hex(0xff9a9a), Color::Hex(0xe02c46)));
    a.ghostRope = engine::Material::Create("ghostRope", platform::brush::TwistRope("ropeGhost", Color::Hex(0xfff7d0), Color::Hex(0xffcf55)),
                                           Color(1, 1, 1, 0.75f));
    a.figureRope = engine::Material::Create("figureRope", platform::brush::TwistRope("ropeFigure", Color::Hex(0xb06a8e), Color::Hex(0x7d3d63)));
    a.button = Button(cache, "button", Color::Hex(0xffffff), Color::Hex(0xffe1ec));
    a.buttonAccent = Button(cache, "buttonAccent", Color::Hex(0xffb3cf), kRaspberry);
    a.panel = ToSprite(Picture(cache, "panel", 96, 96, [](CairoCanvas& c) {
        c.FillRoundedRectangleWithShadow({8, 6, 80, 80}, 30, Color::White().WithAlpha(0.92f),
                                         platform::Shadow{{0, 5}, 6, Color(0.45f, 0.15f, 0.3f, 0.25f)});
    }), "panel", 100, 40);
    return a;
}

std::string BoardArt::CacheKey() {
    // The pictures change with the code that draws them and with the Cairo that rasterises it.
    return std::string("board-art ") + QUENBY_ART_SOURCE_HASH + " cairo " + cairo_version_string();
}

std::filesystem::path BoardArt::CacheFile() {
    return std::filesystem::path(platform::Application::persistentDataPath()) / "cache" / "board-art.bin";
}

const BoardArt& BoardArt::Get() {
    static const BoardArt art = [] {
        PictureCache cache(CacheFile(), CacheKey());
        BoardArt a = Make(cache);
        cache.Save();
        return a;
    }();
    return art;
}

}  // namespace app
