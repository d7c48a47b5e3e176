#include "app/ArtSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "economy/SkinArt.h"
#include "platform/CairoCanvas.h"
#include "platform/CairoFont.h"
#include "platform/PictureBook.h"
#include "platform/Palette.h"

namespace app {

namespace {

using engine::Color;

// Copies the texture into a new cairo surface, converting its pixels on the way. The caller owns
// the result and has to destroy it, as DrawSprite and DrawRope do at their ends.
cairo_surface_t* Surface(const engine::Texture& t) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, t.width(), t.height());
    platform::RgbaToCairo(t.pixels().data(), t.width(), t.height(), s);
    return s;
}

// Part of a texture (pixels) stretched onto a box of the sheet.
void Blit(cairo_t* cr, cairo_surface_t* s, engine::Rect from, engine::Rect to) {
    // Slices without area are normal: a sprite with side borders only has a top row of height 0.
    // Skipping them also keeps the scale below from dividing by zero.
    if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, to.x, to.y, to.width, to.height);
    // The source set below is the whole texture, so without this clip the paint would spill the
    // neighbouring slices over the rest of the sheet.
    cairo_clip(cr);
    // The origin moves to the box's corner, the scale stretches the part to the box, and the
    // source is shifted so that the part's corner lies on the origin. With a part at x 20, 60
    // wide, and a box at x 100, 120 wide, the scale is 2 and texture pixel 50 lands at 100 + (50 -
    // 20) * 2 = 160.
    cairo_translate(cr, to.x, to.y);
    cairo_scale(cr, to.width / from.width, to.height / from.height);
    cairo_set_source_surface(cr, s, -from.x, -from.y);
    // The filter belongs to the source pattern, which cairo_set_source_surface has just replaced,
    // so it has to be set after that call.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A sprite in a box, nine-sliced as the interface draws it (borders at half their pixels).
void DrawSprite(cairo_t* cr, const engine::Sprite& sprite, engine::Rect box, float scale) {
    cairo_surface_t* s = Surface(*sprite.texture);
    const float w = static_cast<float>(sprite.texture->width()), h = static_cast<float>(sprite.texture->height());
    const float l = sprite.borderLeft, r = sprite.borderRight, t = sprite.borderTop, b = sprite.borderBottom;
    // Without borders there is nothing to slice, and the whole texture is stretched over the box.
    if (l + r + t + b <= 0) {
        Blit(cr, s, {0, 0, w, h}, box);
    } else {
        // Borders take half their pixels times the scale: a 20-pixel border is 10 wide on the
        // sheet at scale 1 and 20 at scale 2.
        const float k = 0.5f * scale;
        // Four cut lines on each axis, first in the texture and then on the sheet. For a texture
        // 100 wide with side borders of 20, drawn at scale 1 in a box at x 10 and 200 wide, xs is
        // 0, 20, 80, 100 and dx is 10, 20, 200, 210. The 60 middle pixels thus cover 180, while
        // the borders stay 10 wide.
        const float xs[] = {0, l, w - r, w}, ys[] = {0, t, h - b, h};
        const float dx[] = {box.x, box.x + l * k, box.xMax() - r * k, box.xMax()};
        const float dy[] = {box.y, box.y + t * k, box.yMax() - b * k, box.yMax()};
        // Corners keep their proportions, edges stretch along one axis and the middle along both.
        // In a box too small for its borders the middle size turns negative, and Blit leaves that
        // slice out.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                Blit(cr, s, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, {dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]});
    }
    cairo_surface_destroy(s);
}

// A straight rope as the board lays it: one texture repeat every 2.5 widths.
void DrawRope(cairo_t* cr, const engine::Material& rope, engine::Rect box) {
    cairo_surface_t* s = Surface(*rope.texture);
    const double tw = rope.texture->width(), th = rope.texture->height();
    // The box's height is the rope's width. A box of 220 by 34 at scale 1 repeats the texture
    // every 85, so about 2.6 repeats fit along it.
    const double width = box.height, repeat = width * 2.5;
    cairo_save(cr);
    // The clip alone shapes the rope and gives it round ends. It is set before the translate and
    // scale, because the box is in sheet coordinates.
    platform::RoundedRectanglePath(cr, box, box.height / 2);
    cairo_clip(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, repeat / tw, width / th);
    cairo_set_source_surface(cr, s, 0, 0);
    // Without the repeat the paint would stop after one copy of the texture and leave the rest of
    // the rope empty.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

// Here y is the baseline, unlike the entry words in Write, which are centred on their y as well.
// Centring goes by the ink, not the pen position: with x 100, a width of 40 and a bearing of 2,
// the pen starts at 78 and the ink runs from 80 to 120. If there is no bold face, the context
// keeps the font it has.
void Label(cairo_t* cr, const std::string& text, double x, double y, double size, Color color, bool centred) {
    if (cairo_font_face_t* face = platform::CairoFont::Bold()) cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, centred ? x - e.width / 2 - e.x_bearing : x, y);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_show_text(cr, text.c_str());
}

ArtSheet::Section SkinSection() {
    SkinArt& art = SkinArt::Get();
    ArtSheet::Section ropes{"Rope skins: the board's piece, the tile preview, the locked look", {}};
    for (int id = 0; id < SkinArt::RopeCount; ++id) {
        ropes.entries.push_back({"rope " + std::to_string(id), nullptr, art.Rope(id), {}, {220, 34}});
        ropes.entries.push_back({"preview", art.Preview(Reward::Prize::Rope, id), nullptr, {}, {128, 128}});
        ropes.entries.push_back({"locked", art.Locked(Reward::Prize::Rope, id), nullptr, {}, {128, 128}});
    }
    return ropes;
}

ArtSheet::Section PegSection() {
    SkinArt& art = SkinArt::Get();
    ArtSheet::Section pegs{"Peg skins: on the board, the tile preview, the locked look", {}};
    for (int id = 0; id < SkinArt::PegCount; ++id) {
        // On a 1080-wide screen a peg is 0.6 world units, about 103 canvas units.
        pegs.entries.push_back({"peg " + std::to_string(id), art.Peg(id), nullptr, {}, {103, 103}});
        pegs.entries.push_back({"preview", art.Preview(Reward::Prize::Point, id), nullptr, {}, {128, 128}});
        pegs.entries.push_back({"locked", art.Locked(Reward::Prize::Point, id), nullptr, {}, {128, 128}});
    }
    return pegs;
}

ArtSheet::Section TileSection() {
    SkinArt& art = SkinArt::Get();
    ArtSheet::Section tiles{"Skin tiles", {}};
    tiles.entries.push_back({"tile", art.Tile(), nullptr, {}, {220, 220}});
    tiles.entries.push_back({"in use", art.TileSelected(), nullptr, {}, {220, 220}});
    tiles.entries.push_back({"check", art.Check(), nullptr, {}, {56, 56}});
    tiles.entries.push_back({"lock", art.Lock(), nullptr, {}, {56, 56}});
    // A tile as the window will lay it out: the chip, the preview and its mark.
    auto chip = art.Tile();
    tiles.entries.push_back({"owned, in use",
                             nullptr,
                             nullptr,
                             {{art.TileSelected(), {0, 0, 1, 1}}, {art.Preview(Reward::Prize::Rope, 3), {0.2f, 0.18f, 0.6f, 0.6f}},
                              {art.Check(), {0.66f, 0.04f, 0.3f, 0.3f}}},
                             {220, 220}});
    tiles.entries.push_back({"not owned",
                             nullptr,
                             nullptr,
                             {{chip, {0, 0, 1, 1}}, {art.Locked(Reward::Prize::Point, 9), {0.2f, 0.18f, 0.6f, 0.6f}},
                              {art.Lock(), {0.62f, 0.58f, 0.3f, 0.3f}}},
                             {220, 220}});
    return tiles;
}

}  // namespace

std::vector<ArtSheet::Section> ArtSheet::Sections(const std::string& only) {
    std::vector<Section> all;
    platform::PictureBook::Batch skins(SkinArt::Get().book());
    auto add = [&](Section s) {
        if (only.empty() || s.title.rfind(only, 0) == 0) all.push_back(std::move(s));
    };
    add(SkinSection());
    add(PegSection());
    add(TileSection());
    return all;
}

Status ArtSheet::Write(const std::string& pngPath, float scale, const std::string& only) {
    const std::vector<Section> sections = Sections(only);
    const double margin = 48 * scale, gap = 28 * scale, labelSpace = 34 * scale, titleSpace = 70 * scale;
    const double width = 1600 * scale;
    // Lay out first to know the height.
    struct Placed {
        const Entry* entry;
        engine::Rect box;
    };
    std::vector<Placed> placed;
    std::vector<std::pair<std::string, double>> titles;
    double y = margin;
    for (const Section& s : sections) {
        titles.push_back({s.title, y + 40 * scale});
        y += titleSpace;
        double x = margin, rowHeight = 0;
        for (const Entry& e : s.entries) {
            double w = e.size.x * scale, h = e.size.y * scale;
            if (x + w > width - margin && x > margin) {
                x = margin;
                y += rowHeight + labelSpace + gap;
                rowHeight = 0;
            }
            placed.push_back({&e, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)}});
            x += std::max(w, 120.0 * scale) + gap;
            rowHeight = std::max(rowHeight, h);
        }
        y += rowHeight + labelSpace + gap * 2;
    }
    const int W = static_cast<int>(width), H = static_cast<int>(y + margin);
    platform::CairoCanvas c(W, H);
    cairo_t* cr = c.cr();
    c.SetLinearGradient({0, 0}, {0, static_cast<float>(H)},
                        {{0.0f, Color::Hex(0xffe3ef)}, {0.55f, Color::Hex(0xfbe9f4)}, {1.0f, Color::Hex(0xdfe6ff)}});
    cairo_paint(cr);
    for (const auto& [title, ty] : titles) Label(cr, title, margin, ty, 30 * scale, platform::palette::Cocoa, false);
    for (const Placed& p : placed) {
        const Entry& e = *p.entry;
        if (e.sprite) DrawSprite(cr, *e.sprite, p.box, scale);
        if (e.rope) DrawRope(cr, *e.rope, p.box);
        for (const auto& [sprite, at] : e.layers)
            if (sprite)
                DrawSprite(cr, *sprite,
                           {p.box.x + at.x * p.box.width, p.box.y + at.y * p.box.height, at.width * p.box.width, at.height * p.box.height},
                           scale);
        Label(cr, e.label, p.box.x + p.box.width / 2, p.box.yMax() + 24 * scale, 17 * scale, platform::palette::Cocoa.WithAlpha(0.8f), true);
    }
    cairo_surface_t* surface = cairo_get_target(cr);
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, pngPath.c_str()) != CAIRO_STATUS_SUCCESS)
        return Error("cannot write the sheet to " + pngPath);
    return Ok{};
}

}  // namespace app
