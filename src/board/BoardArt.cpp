#include "board/BoardArt.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "board/ArtSourceHash.h"
#include "platform/Application.h"
#include "platform/CairoCanvas.h"
#include "platform/CandyBrush.h"
#include "platform/ContrastSetting.h"
#include "platform/Palette.h"
#include "platform/PictureCache.h"

namespace app {

namespace palette = platform::palette;

namespace {
using engine::Color;
using platform::CairoCanvas;
using platform::GradientStop;
using platform::PictureCache;

// The family's colours, the look's tokens at their root.
namespace tone {

inline constexpr Color FreePegRim = Color::Hex(0xf7e6ee);
inline constexpr Color FreePegLight = Color::Hex(0xf3dbe5);
inline constexpr Color FreePeg = Color::Hex(0xe2bfd0);
inline constexpr Color FreePegDark = Color::Hex(0xcf9fb6);
inline constexpr Color FreePegHole = Color::Hex(0xb9849d);
inline constexpr Color HoleLight = Color::Hex(0xe9d3de);
inline constexpr Color HoleDark = Color::Hex(0xd4b3c4);
inline constexpr Color CrossShadow = Color(0.5f, 0, 0.1f);
inline constexpr Color Cross = Color::Hex(0xf0445e);
inline constexpr Color RingShadow = Color(0.45f, 0.1f, 0.3f);
inline constexpr Color GlowYellow = Color::Hex(0xffe48a);
inline constexpr Color GlowGold = Color::Hex(0xffc84a);
inline constexpr Color HandShadow = Color(0.3f, 0.1f, 0.2f);
inline constexpr Color Hand = Color::Hex(0xffe2cc);
inline constexpr Color ButtonShadow = Color(0.45f, 0.15f, 0.3f);
inline constexpr Color HintTarget = Color::Hex(0xf0a020);
inline constexpr Color RopeCream = Color::Hex(0xfff0e0);
inline constexpr Color RopePink = Color::Hex(0xf47aa5);
inline constexpr Color RefusedRopeLight = Color::Hex(0xff9a9a);
inline constexpr Color RefusedRopeDark = Color::Hex(0xe02c46);
inline constexpr Color GhostRopeLight = Color::Hex(0xfff7d0);
inline constexpr Color GhostRopeGold = Color::Hex(0xffcf55);
inline constexpr Color FigureRopeInked = Color::Hex(0x6e4259);
inline constexpr Color FigureRopeLight = Color::Hex(0xb06a8e);
inline constexpr Color FigureRopeDark = Color::Hex(0x7d3d63);
inline constexpr Color ButtonBottom = Color::Hex(0xffe1ec);
inline constexpr Color AccentButtonTop = Color::Hex(0xffb3cf);

}  // namespace tone

constexpr double kPi = 3.14159265358979323846;

// A picture's name in the cache: the high-contrast one apart from the other.
std::string Named(const char* name, bool hc) { return hc ? std::string(name) + "-hc" : std::string(name); }

// What `draw` paints on a canvas of this size, or the cached copy of it.
engine::TexturePtr Picture(PictureCache& cache, const std::string& name, int w, int h,
                           const std::function<void(CairoCanvas&)>& draw) {
    auto rgba = cache.Get(name, w, h, [&] {
        CairoCanvas c(w, h);
        draw(c);
        return c.ToRgba();
    });
    return engine::Texture::Create(w, h, std::move(rgba), name);
}

std::shared_ptr<engine::Sprite> ToSprite(engine::TexturePtr texture, const std::string& name, float ppu, float border = 0) {
    return engine::Sprite::Sliced(name, std::move(texture), ppu, border);
}

using platform::brush::Circle;

// The high-contrast look keeps the gradient and drops the sprinkles: nothing
// behind the board to read as a rope or a peg.
engine::SpritePtr Background(PictureCache& cache, bool hc) {
    return ToSprite(Picture(cache, Named("background", hc), 270, 480, [hc](CairoCanvas& c) {
    c.SetLinearGradient({0, 0}, {0, 480},
                        {{0.0f, palette::BackgroundTop}, {0.55f, palette::BackgroundMiddle}, {1.0f, palette::BackgroundBottom}});
    cairo_paint(c.cr());
    if (hc) return;
    // Soft sprinkles.
    const Color sprinkles[] = {palette::Pink, palette::Mint, palette::Lavender, palette::Lemon};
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

engine::SpritePtr Card(PictureCache& cache, const char* name, int w, int h, float radius, Color fill, float alpha, bool hc) {
    return ToSprite(Picture(cache, Named(name, hc), w, h, [&](CairoCanvas& c) {
    engine::Rect r{14, 10, static_cast<float>(w) - 28, static_cast<float>(h) - 28};
    c.FillRoundedRectangleWithShadow(r, radius, fill.WithAlpha(hc ? 1.0f : alpha), platform::Shadow{{0, 6}, 10, palette::Shadow.WithAlpha(0.22f)});
    // A thin lighter rim on top makes it look soft and raised; the high-contrast card is outlined.
    platform::RoundedRectanglePath(c.cr(), {r.x + 2, r.y + 2, r.width - 4, r.height - 4}, radius - 2);
    c.SetColor(hc ? palette::Ink : palette::White.WithAlpha(0.55f));
    cairo_set_line_width(c.cr(), hc ? 4 : 3);
    cairo_stroke(c.cr());
    }), name, 100);
}

engine::SpritePtr FreePeg(PictureCache& cache, bool hc) {
    return ToSprite(Picture(cache, Named("freePeg", hc), 64, 64, [hc](CairoCanvas& c) {
    cairo_t* cr = c.cr();
    if (hc) {
        // A socket that stands out from the card: a cocoa ring and centre, a
        // step lighter than the ink of the ropes and the pegs in use.
        Circle(cr, 32, 32, 14);
        c.SetColor(tone::FreePegRim);
        cairo_fill_preserve(cr);
        c.SetColor(palette::Cocoa);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        Circle(cr, 32, 32, 5.5);
        c.SetColor(palette::Cocoa);
        cairo_fill(cr);
        return;
    }
    // A little socket: darker rim, soft inner shade.
    Circle(cr, 32, 32, 15);
    c.SetRadialGradient({32, 29}, 2, 16, {{0, tone::FreePegLight}, {0.75f, tone::FreePeg}, {1, tone::FreePegDark}});
    cairo_fill(cr);
    Circle(cr, 32, 33, 7);
    c.SetColor(tone::FreePegHole.WithAlpha(0.55f));
    cairo_fill(cr);
    }), "freePeg", 160);
}

engine::SpritePtr CandyBall(PictureCache& cache, const char* name, Color base, Color dark) {
    // The shared brush, which the skins' first peg is drawn with too.
    return ToSprite(Picture(cache, name, 96, 96, [&](CairoCanvas& c) { platform::brush::CandyBall(c, 48, 48, 30, base, dark); }),
                    name, 160);
}

engine::SpritePtr Hole(PictureCache& cache, bool hc) {
    return ToSprite(Picture(cache, Named("hole", hc), 32, 32, [hc](CairoCanvas& c) {
    Circle(c.cr(), 16, 16, 9);
    if (hc) c.SetColor(palette::Cocoa.WithAlpha(0.55f));
    else c.SetRadialGradient({16, 14}, 1, 10, {{0, tone::HoleLight}, {1, tone::HoleDark}});
    cairo_fill(c.cr());
    }), "hole", 200);
}

// The high-contrast cross is larger, ringed in ink, its bars thicker.
engine::SpritePtr Cross(PictureCache& cache, bool hc) {
    return ToSprite(Picture(cache, Named("cross", hc), 64, 64, [hc](CairoCanvas& c) {
    cairo_t* cr = c.cr();
    const double r = hc ? 27 : 22, arm = hc ? 11 : 9;
    c.DropShadow([r](cairo_t* ctx) { Circle(ctx, 32, 33, r); }, platform::Shadow{{0, 2}, 4, tone::CrossShadow.WithAlpha(0.35f)});
    Circle(cr, 32, 32, r);
    c.SetColor(Color::White());
    cairo_fill_preserve(cr);
    if (hc) {
        c.SetColor(palette::Ink);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    c.SetColor(hc ? palette::Refused : tone::Cross);
    cairo_set_line_width(cr, hc ? 9 : 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 32 - arm, 32 - arm);
    cairo_line_to(cr, 32 + arm, 32 + arm);
    cairo_move_to(cr, 32 + arm, 32 - arm);
    cairo_line_to(cr, 32 - arm, 32 + arm);
    cairo_stroke(cr);
    }), "cross", 200);
}

engine::SpritePtr Ring(PictureCache& cache, const char* name, Color color, float thickness, bool hc) {
    return ToSprite(Picture(cache, Named(name, hc), 96, 96, [&](CairoCanvas& c) {
    cairo_t* cr = c.cr();
    Circle(cr, 48, 48, 34);
    c.SetColor(color.WithAlpha(0.22f));
    cairo_fill(cr);
    if (hc) {
        Circle(cr, 48, 48, 34);
        c.SetColor(palette::Ink);
        cairo_set_line_width(cr, thickness + 5);
        cairo_stroke(cr);
    }
    Circle(cr, 48, 48, 34);
    c.SetColor(color.WithAlpha(hc ? 1.0f : 0.85f));
    cairo_set_line_width(cr, thickness);
    cairo_stroke(cr);
    }), name, 120);
}

// The keyboard's cursor: a bold ring with a notch at each arrow's side, a
// light rim outside so it reads on any ground.
engine::SpritePtr CursorRing(PictureCache& cache, bool hc) {
    return ToSprite(Picture(cache, Named("cursorRing", hc), 128, 128, [hc](CairoCanvas& c) {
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
    c.DropShadow([](cairo_t* ctx) { Circle(ctx, 64, 66, 46); }, platform::Shadow{{0, 2}, 4, tone::RingShadow.WithAlpha(0.3f)});
    cairo_new_path(cr);
    if (hc) {  // ink outside the light rim
        Circle(cr, 64, 64, 46);
        c.SetColor(palette::Ink);
        cairo_set_line_width(cr, 19);
        cairo_stroke(cr);
        notches(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
    Circle(cr, 64, 64, 46);
    c.SetColor(Color::White());
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    notches(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    c.SetColor(palette::Raspberry);
    cairo_fill(cr);
    Circle(cr, 64, 64, 46);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    }), "cursorRing", 128);
}

// Across a chosen rope's halo: a raspberry band outside, a white line next to the rope.
// Across a chosen rope's halo, 0.46 wide around a rope 0.2 wide: a raspberry
// band outside and a white line between it and the rope; the high-contrast
// halo has an ink edge outside the raspberry.
engine::TexturePtr CursorHalo(PictureCache& cache, bool hc) {
    return Picture(cache, Named("cursorHalo", hc), 8, 64, [hc](CairoCanvas& c) {
    constexpr float Width = 0.46f;
    auto at = [](float fromMiddle) { return 0.5f - fromMiddle / Width; };  // top half; mirrored below
    std::vector<GradientStop> stops;
    auto band = [&](float outer, float inner, Color color) {
        stops.push_back({at(outer), color});
        stops.push_back({at(inner), color});
    };
    stops.push_back({0.0f, (hc ? palette::Ink : palette::Raspberry).WithAlpha(0)});
    if (hc) band(0.228f, 0.21f, palette::Ink);
    band(hc ? 0.209f : 0.226f, hc ? 0.152f : 0.16f, palette::Raspberry);
    band(hc ? 0.15f : 0.158f, 0.0f, Color::White());
    for (std::size_t i = stops.size(); i-- > 1;) stops.push_back({1.0f - stops[i].offset, stops[i].color});
    stops.push_back({1.0f, stops.front().color});
    c.SetLinearGradient({0, 0}, {0, 64}, stops);
    cairo_paint(c.cr());
    });
}

engine::SpritePtr Glow(PictureCache& cache) {
    return ToSprite(Picture(cache, "hintDot", 64, 64, [](CairoCanvas& c) {
    Circle(c.cr(), 32, 32, 30);
    c.SetRadialGradient({32, 32}, 0, 30,
                        {{0, palette::White}, {0.35f, tone::GlowYellow.WithAlpha(0.95f)}, {1, tone::GlowGold.WithAlpha(0)}});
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
    c.DropShadow(outline, platform::Shadow{{2, 4}, 6, tone::HandShadow.WithAlpha(0.35f)});
    outline(cr);
    c.SetColor(tone::Hand);
    cairo_fill_preserve(cr);
    c.SetColor(palette::Cocoa);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    c.SetColor(palette::Cocoa.WithAlpha(0.5f));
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

// A twisted rope: the shared brush, which the skins' first rope is drawn with too.
engine::TexturePtr RopeTexture(const char* name, Color a, Color b) { return platform::brush::TwistRope(name, a, b); }

// A refused half in the high-contrast look: deep red with a white cross on
// every stretch, so it reads as refused without telling red from pink.
engine::TexturePtr RefusedRopeTexture(PictureCache& cache) {
    return Picture(cache, "ropeRed-hc", 80, 32, [](CairoCanvas& c) {
    cairo_t* cr = c.cr();
    c.SetColor(palette::Refused);
    cairo_paint(cr);
    c.SetLinearGradient({0, 0}, {0, 32}, {{0, palette::Black.WithAlpha(0.25f)}, {0.3f, palette::White.WithAlpha(0.18f)}, {0.55f, palette::White.WithAlpha(0)},
                                          {1, palette::Black.WithAlpha(0.3f)}});
    cairo_paint(cr);
    c.SetColor(Color::White());
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 31, 7);
    cairo_line_to(cr, 49, 25);
    cairo_move_to(cr, 49, 7);
    cairo_line_to(cr, 31, 25);
    cairo_stroke(cr);
    });
}

engine::SpritePtr Button(PictureCache& cache, const char* name, Color top, Color bottom, bool hc) {
    return ToSprite(Picture(cache, Named(name, hc), 96, 96, [&](CairoCanvas& c) {
    engine::Rect r{8, 6, 80, 80};
    c.DropShadow([&](cairo_t* ctx) { platform::RoundedRectanglePath(ctx, r, 30); }, platform::Shadow{{0, 5}, 6, tone::ButtonShadow.WithAlpha(0.3f)});
    platform::RoundedRectanglePath(c.cr(), r, 30);
    c.SetLinearGradient({0, 6}, {0, 86}, {{0, top}, {1, bottom}});
    cairo_fill(c.cr());
    platform::RoundedRectanglePath(c.cr(), {r.x + 3, r.y + 3, r.width - 6, r.height / 2}, 26);
    c.SetColor(palette::White.WithAlpha(0.25f));
    cairo_fill(c.cr());
    if (hc) {
        platform::RoundedRectanglePath(c.cr(), {r.x + 1.5f, r.y + 1.5f, r.width - 3, r.height - 3}, 28.5f);
        c.SetColor(palette::Ink);
        cairo_set_line_width(c.cr(), 3);
        cairo_stroke(c.cr());
    }
    }), name, 100, 40);
}

// A dark disc a little larger than a blocked peg's candy, under it.
engine::SpritePtr PegOutline(PictureCache& cache) {
    return ToSprite(Picture(cache, "pegOutline", 96, 96, [](CairoCanvas& c) {
    Circle(c.cr(), 48, 48, 34.5);
    c.SetColor(palette::Ink);
    cairo_fill(c.cr());
    }), "pegOutline", 160);
}

}  // namespace

BoardArt BoardArt::Make(PictureCache& cache, Look look) {
    const bool hc = look == Look::HighContrast;
    BoardArt a;
    a.background = Background(cache, hc);
    a.boardPanel = Card(cache, "boardPanel", 560, 560, 56, palette::Cream, 0.8f, hc);
    a.figureCard = Card(cache, "figureCard", 260, 240, 40, Color::White(), 0.85f, hc);
    a.freePeg = FreePeg(cache, hc);
    a.hole = Hole(cache, hc);
    a.cross = Cross(cache, hc);
    a.fingerMarker = Ring(cache, "fingerMarker", palette::Raspberry, 5, hc);
    a.cursorRing = CursorRing(cache, hc);
    a.cursorHalo = engine::Material::Create("cursorHalo", CursorHalo(cache, hc));
    a.hintDot = Glow(cache);
    a.hintHand = Hand(cache);
    a.hintTarget = Ring(cache, "hintTarget", tone::HintTarget, 7, hc);
    a.pegSkin0 = CandyBall(cache, "pegSkin0", palette::Pink, palette::Raspberry);
    // The ropes are quick to draw (no shadow, no curve).
    a.ropeSkin0 = engine::Material::Create("ropeSkin0", RopeTexture("rope0", tone::RopeCream, tone::RopePink));
    a.redRope = engine::Material::Create("redRope", hc ? RefusedRopeTexture(cache)
                                                      : RopeTexture("ropeRed", tone::RefusedRopeLight, tone::RefusedRopeDark));
    a.ghostRope = engine::Material::Create("ghostRope", RopeTexture("ropeGhost", tone::GhostRopeLight, tone::GhostRopeGold),
                                           palette::White.WithAlpha(0.75f));
    a.figureRope = engine::Material::Create("figureRope", hc ? RopeTexture("ropeFigure-hc", tone::FigureRopeInked, palette::Ink)
                                                             : RopeTexture("ropeFigure", tone::FigureRopeLight, tone::FigureRopeDark));
    a.ropeOutline = engine::Material::Create("ropeOutline", engine::Texture::White(), palette::Ink);
    a.pegOutline = PegOutline(cache);
    a.button = Button(cache, "button", palette::White, tone::ButtonBottom, hc);
    a.buttonAccent = Button(cache, "buttonAccent", tone::AccentButtonTop, palette::Raspberry, hc);
    a.panel = ToSprite(Picture(cache, Named("panel", hc), 96, 96, [hc](CairoCanvas& c) {
        c.FillRoundedRectangleWithShadow({8, 6, 80, 80}, 30, Color::White().WithAlpha(hc ? 1.0f : 0.92f),
                                         platform::Shadow{{0, 5}, 6, tone::ButtonShadow.WithAlpha(0.25f)});
        if (!hc) return;
        platform::RoundedRectanglePath(c.cr(), {9.5f, 7.5f, 77, 77}, 28.5f);
        c.SetColor(palette::Ink);
        cairo_set_line_width(c.cr(), 3);
        cairo_stroke(c.cr());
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

namespace {

// Every picture of the board, for the look switch.
constexpr engine::SpritePtr BoardArt::*kSprites[] = {
    &BoardArt::background, &BoardArt::boardPanel, &BoardArt::figureCard, &BoardArt::freePeg,   &BoardArt::hole,
    &BoardArt::cross,      &BoardArt::fingerMarker, &BoardArt::cursorRing, &BoardArt::hintDot, &BoardArt::hintHand, &BoardArt::hintTarget,
    &BoardArt::pegSkin0,   &BoardArt::pegOutline, &BoardArt::button,     &BoardArt::buttonAccent, &BoardArt::panel,
};
constexpr engine::MaterialPtr BoardArt::*kMaterials[] = {
    &BoardArt::cursorHalo, &BoardArt::ropeSkin0,  &BoardArt::redRope,    &BoardArt::ghostRope,
    &BoardArt::figureRope, &BoardArt::ropeOutline,
};

// One look's pictures as drawn: made when first shown.
const BoardArt& Drawn(BoardArt::Look look) {
    static std::optional<BoardArt> looks[2];
    auto& drawn = looks[look == BoardArt::Look::HighContrast ? 1 : 0];
    if (!drawn) {
        PictureCache cache(BoardArt::CacheFile(), BoardArt::CacheKey());
        drawn = BoardArt::Make(cache, look);
        cache.Save();
    }
    return *drawn;
}

// What the board is given: pictures of their own, which take on the look shown.
struct Shown {
    BoardArt art;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;  // in kSprites' order
    BoardArt::Look look = BoardArt::Look::Standard;

    explicit Shown(BoardArt::Look first) : look(first) {
        const BoardArt& drawn = Drawn(first);
        for (auto member : kSprites) {
            sprites.push_back(std::make_shared<engine::Sprite>(*(drawn.*member)));
            art.*member = sprites.back();
        }
        for (auto member : kMaterials) art.*member = std::make_shared<engine::Material>(*(drawn.*member));
    }

    void Take(BoardArt::Look next) {
        if (next == look) return;
        const BoardArt& drawn = Drawn(next);
        for (std::size_t i = 0; i < std::size(kSprites); ++i) *sprites[i] = *(drawn.*kSprites[i]);
        for (auto member : kMaterials) *(art.*member) = *(drawn.*member);
        look = next;
    }
};

BoardArt::Look StoredLook() {
    return platform::ContrastSetting::IsOn() ? BoardArt::Look::HighContrast : BoardArt::Look::Standard;
}

Shown& TheShown() {
    static Shown shown = [] {
        Shown s(StoredLook());
        platform::ContrastSetting::changed.Connect(engine::Signal<bool>::Handler::Anonymous(
            [](bool on) { BoardArt::ShowLook(on ? BoardArt::Look::HighContrast : BoardArt::Look::Standard); }));
        return s;
    }();
    return shown;
}

}  // namespace

const BoardArt& BoardArt::Get() { return TheShown().art; }

BoardArt::Look BoardArt::CurrentLook() { return TheShown().look; }

void BoardArt::ShowLook(Look look) { TheShown().Take(look); }

}  // namespace app
