#include "app/BoardArt.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "app/ArtSourceHash.h"
#include "platform/Application.h"
#include "platform/CairoCanvas.h"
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
    return ToSprite(Picture(cache, name, 96, 96, [&](CairoCanvas& c) {
    cairo_t* cr = c.cr();
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 48, 50, 30); }, platform::Shadow{{0, 4}, 6, Color(0.4f, 0.1f, 0.25f, 0.35f)});
    Circle(cr, 48, 48, 30);
    c.SetRadialGradient({40, 38}, 3, 34, {{0, base * Color(1.1f, 1.1f, 1.1f)}, {0.6f, base}, {1, dark}});
    cairo_fill(cr);
    // Candy swirl.
    cairo_save(cr);
    Circle(cr, 48, 48, 30);
    cairo_clip(cr);
    c.SetColor(Color(1, 1, 1, 0.28f));
    cairo_set_line_width(cr, 6);
    for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        cairo_arc(cr, 48, 48, 10 + k * 9, kPi * (0.1 + k * 0.35), kPi * (0.9 + k * 0.35));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Gloss.
    cairo_save(cr);
    cairo_translate(cr, 38, 32);
    cairo_scale(cr, 1.4, 0.8);
    Circle(cr, 0, 0, 8);
    cairo_restore(cr);
    c.SetColor(Color(1, 1, 1, 0.75f));
    cairo_fill(cr);
    }), name, 160);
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

// The keyboard's cursor: a bold ring with a notch at each arrow's side, a
// light rim outside so it reads on any ground.
engine::SpritePtr CursorRing(PictureCache& cache) {
    return ToSprite(Picture(cache, "cursorRing", 128, 128, [](CairoCanvas& c) {
    cairo_t* cr = c.cr();
    auto notches = [](cairo_t* ctx) {
        for (int k = 0; k < 4; ++k) {
            cairo_save(ctx);
            cairo_translate(ctx, 64, 64);
            cairo_rotate(ctx, k * kPi / 2);
            cairo_move_to(ctx, -7, -53);
            cairo_line_to(ctx, 7, -53);
            cairo_line_to(ctx, 0, -62);
            cairo_close_path(ctx);
            cairo_restore(ctx);
        }
    };
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 64, 66, 46); }, platform::Shadow{{0, 2}, 4, Color(0.45f, 0.1f, 0.3f, 0.3f)});
    cairo_new_path(cr);
    Circle(cr, 64, 64, 46);
    c.SetColor(Color::White());
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    notches(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    c.SetColor(kRaspberry);
    cairo_fill(cr);
    Circle(cr, 64, 64, 46);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    }), "cursorRing", 128);
}

// Across a chosen rope's halo: a raspberry band outside, a white line next to the rope.
engine::TexturePtr CursorHalo(PictureCache& cache) {
    return Picture(cache, "cursorHalo", 8, 64, [](CairoCanvas& c) {
    cairo_t* cr = c.cr();
    c.SetLinearGradient({0, 0}, {0, 64},
                        {{0.0f, kRaspberry.WithAlpha(0)}, {0.04f, kRaspberry}, {0.15f, kRaspberry}, {0.17f, Color::White()},
                         {0.83f, Color::White()}, {0.85f, kRaspberry}, {0.96f, kRaspberry}, {1.0f, kRaspberry.WithAlpha(0)}});
    cairo_paint(cr);
    });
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

// A twisted rope: two strands in diagonal stripes, shaded round across.
engine::TexturePtr RopeTexture(const char* name, Color a, Color b) {
    CairoCanvas c(80, 32);
    cairo_t* cr = c.cr();
    c.SetColor(a);
    cairo_paint(cr);
    c.SetColor(b);
    for (int k = -1; k < 3; ++k) {
        cairo_move_to(cr, k * 40 + 0, 32);
        cairo_line_to(cr, k * 40 + 20, 32);
        cairo_line_to(cr, k * 40 + 40, 0);
        cairo_line_to(cr, k * 40 + 20, 0);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    c.SetLinearGradient({0, 0}, {0, 32},
                        {{0, Color(0, 0, 0, 0.28f)}, {0.3f, Color(1, 1, 1, 0.25f)}, {0.55f, Color(1, 1, 1, 0)}, {1, Color(0, 0, 0, 0.32f)}});
    cairo_paint(cr);
    // Soft edges so the rope does not look cut out.
    std::vector<std::uint8_t> px = c.ToRgba();
    for (int y = 0; y < 32; ++y) {
        float edge = std::min(y, 31 - y) / 2.5f;
        float k = edge < 1 ? edge : 1;
        for (int x = 0; x < 80; ++x) {
            auto& alpha = px[static_cast<std::size_t>((y * 80 + x) * 4 + 3)];
            alpha = static_cast<std::uint8_t>(alpha * k);
        }
    }
    return engine::Texture::Create(80, 32, std::move(px), name);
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
    a.cursorRing = CursorRing(cache);
    a.cursorHalo = engine::Material::Create("cursorHalo", CursorHalo(cache));
    a.hintDot = Glow(cache);
    a.hintHand = Hand(cache);
    a.pegSkin0 = CandyBall(cache, "pegSkin0", kPink, kRaspberry);
    // The ropes are quick to draw (no shadow, no curve).
    a.ropeSkin0 = engine::Material::Create("ropeSkin0", RopeTexture("rope0", Color::Hex(0xfff0e0), Color::Hex(0xf47aa5)));
    a.redRope = engine::Material::Create("redRope", RopeTexture("ropeRed", Color::Hex(0xff9a9a), Color::Hex(0xe02c46)));
    a.ghostRope = engine::Material::Create("ghostRope", RopeTexture("ropeGhost", Color::Hex(0xfff7d0), Color::Hex(0xffcf55)),
                                           Color(1, 1, 1, 0.75f));
    a.figureRope = engine::Material::Create("figureRope", RopeTexture("ropeFigure", Color::Hex(0xb06a8e), Color::Hex(0x7d3d63)));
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
