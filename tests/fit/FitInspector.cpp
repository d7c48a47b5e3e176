#include "fit/FitInspector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <unordered_map>

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/ScrollRect.h"
#include "platform/sdl/SdlRenderer.h"

namespace fit {

using engine::Color;
using engine::DrawCommand;
using engine::Rect;
using engine::Vec2;

std::ostream& operator<<(std::ostream& out, const Finding& f) {
    return out << f.screen << " | " << f.path << " | " << f.language << " | " << f.measure;
}

namespace {

double Linear(float c) {
    double v = std::clamp(static_cast<double>(c), 0.0, 1.0);
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double Luminance(Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

std::string Hex(Color c) {
    char s[8];
    auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(s, sizeof s, "#%02x%02x%02x", ch(c.r), ch(c.g), ch(c.b));
    return s;
}

std::string Figure(double v, int decimals = 0) {
    char s[32];
    std::snprintf(s, sizeof s, "%.*f", decimals, v);
    return s;
}

bool Empty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Union(const Rect& a, const Rect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMax() <= outer.yMax() + slack;
}

std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name();
    for (const engine::Transform* t = go->transform().parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

std::pair<float, float> AlignFactors(engine::TextAlign align) {
    using A = engine::TextAlign;
    switch (align) {
        case A::UpperLeft: return {0, 0};
        case A::UpperCenter: return {0.5f, 0};
        case A::UpperRight: return {1, 0};
        case A::MiddleLeft: return {0, 0.5f};
        case A::MiddleCenter: return {0.5f, 0.5f};
        case A::MiddleRight: return {1, 0.5f};
        case A::LowerLeft: return {0, 1};
        case A::LowerCenter: return {0.5f, 1};
        case A::LowerRight: return {1, 1};
    }
    return {0.5f, 0.5f};
}

// Where a text's image lands, as the SDL renderer places it.
Vec2 TextOrigin(const DrawCommand& c, int width, int height) {
    auto [ax, ay] = AlignFactors(c.align);
    return {std::round(c.rect.x + (c.rect.width - static_cast<float>(width)) * ax),
            std::round(c.rect.y + (c.rect.height - static_cast<float>(height)) * ay)};
}

float MaxAlpha(const DrawCommand& c) {
    float a = 0;
    for (const auto& v : c.vertices) a = std::max(a, v.color.a);
    return a;
}

// How far `inner` sticks out of `outer` on each side, said in canvas units.
std::string Sides(const Rect& inner, const Rect& outer, float unitsPerPixel) {
    std::string out;
    auto side = [&](float by, const char* name) {
        if (by <= 0.5f) return;
        out += (out.empty() ? "" : ", ") + Figure(by * unitsPerPixel) + " units on the " + name;
    };
    side(outer.x - inner.x, "left");
    side(inner.xMax() - outer.xMax(), "right");
    side(outer.y - inner.y, "top");
    side(inner.yMax() - outer.yMax(), "bottom");
    return out;
}

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    Color At(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 21;
    auto at = values.begin() + static_cast<std::ptrdiff_t>(std::floor(share * static_cast<double>(values.size() - 1)));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

Color Average(const std::vector<Color>& colours) {
    Color sum{0, 0, 0, 1};
    for (const Color& c : colours) sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
    const float n = static_cast<float>(std::max<std::size_t>(1, colours.size()));
    return {sum.r / n, sum.g / n, sum.b / n, 1};
}

// A padlock's picture is named "lock" or "...Lock" (its high-contrast variant "...-hc"); a clock is not one.
bool IsLock(const DrawCommand& c) {
    if (c.kind != DrawCommand::Kind::Triangles || c.what != "image" || !c.texture) return false;
    std::string name = c.texture->name();
    if (name.size() > 3 && name.compare(name.size() - 3, 3, "-hc") == 0) name.resize(name.size() - 3);
    auto endsWith = [&name](const char* end) {
        const std::size_t n = std::char_traits<char>::length(end);
        return name.size() >= n && name.compare(name.size() - n, n, end) == 0;
    };
    return name == "lock" || endsWith("Lock");
}

}  // namespace

double ContrastRatio(Color a, Color b) {
    double la = Luminance(a), lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

Inspector::Inspector(platform::sdl::SdlRenderer& renderer)
    : _renderer(renderer), _text(platform::sdl::TextRenderer::DefaultFontFolders()) {}

const Inspector::Laid& Inspector::Layout(const DrawCommand& c) {
    const int wrap = c.wrap ? std::max(0, static_cast<int>(std::floor(c.rect.width))) : 0;
    const float ax = AlignFactors(c.align).first;
    auto key = std::make_tuple(c.text, static_cast<int>(std::lround(c.fontPixels)), c.bold, wrap, static_cast<int>(ax * 2));
    auto it = _laid.find(key);
    if (it != _laid.end()) return it->second;
    platform::sdl::TextStyle style{c.fontPixels, c.bold, Color::White(), wrap, ax};
    platform::sdl::TextImage image = _text.Render(c.text, style);
    Laid laid;
    laid.width = image.width;
    laid.height = image.height;
    laid.alpha.resize(static_cast<std::size_t>(image.width) * image.height);
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t a = image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
            laid.alpha[static_cast<std::size_t>(y) * image.width + x] = a;
            if (a < 64) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 >= 0) laid.ink = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)};
    return _laid.emplace(std::move(key), std::move(laid)).first->second;
}

// The solid part (alpha at least half) of a texture's pixel rectangle, in texture pixels.
Rect Inspector::AlphaBounds(const engine::Texture& texture, int x0, int y0, int x1, int y1) {
    auto key = std::make_tuple(texture.id(), x0, y0, x1, y1);
    if (auto it = _bounds.find(key); it != _bounds.end()) return it->second;
    const auto& px = texture.pixels();
    int bx0 = x1, by0 = y1, bx1 = x0 - 1, by1 = y0 - 1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (px[(static_cast<std::size_t>(y) * texture.width() + x) * 4 + 3] >= 128) {
                bx0 = std::min(bx0, x), by0 = std::min(by0, y), bx1 = std::max(bx1, x), by1 = std::max(by1, y);
            }
    Rect r = bx1 < bx0 ? Rect{} : Rect{static_cast<float>(bx0), static_cast<float>(by0), static_cast<float>(bx1 - bx0 + 1), static_cast<float>(by1 - by0 + 1)};
    _bounds.emplace(key, r);
    return r;
}

std::vector<Finding> Inspector::Examine(const engine::RenderFrame& frame, bool contrast) {
    std::vector<Finding> findings;
    _textsShown = _locksShown = 0;
    const Rect screen{0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)};

    std::unordered_map<std::uint64_t, engine::Component*> drawers;
    for (engine::Component* c : engine::FindObjectsOfType<engine::Component>()) drawers[c->instanceId()] = c;
    auto pathOf = [&](const DrawCommand& c) {
        auto it = drawers.find(c.sourceId);
        return it == drawers.end() ? c.source : PathOf(it->second->gameObject());
    };

    // Each picture as its triangles, and the rectangle its solid part covers
    // (an upright quad's from its picture's alpha, else the triangles' own).
    const std::size_t n = frame.commands.size();
    struct Piece {
        Rect box;  // the triangle's bounds, clipped
        const engine::Vertex* v[3];
    };
    std::vector<std::vector<Piece>> shapes(n);
    std::vector<Rect> extent(n), whole(n);  // the solid part shown, and before any clip
    std::vector<float> alpha(n, 0);
    std::vector<bool> fullScreen(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        const DrawCommand& c = frame.commands[i];
        if (c.kind != DrawCommand::Kind::Triangles || c.vertices.empty()) continue;
        alpha[i] = MaxAlpha(c);
        const std::size_t count = c.indices.empty() ? c.vertices.size() : c.indices.size();
        for (std::size_t t = 0; t + 2 < count; t += 3) {
            Piece piece{};
            float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
            for (std::size_t k = 0; k < 3; ++k) {
                const auto& v = c.vertices[static_cast<std::size_t>(c.indices.empty() ? t + k : c.indices[t + k])];
                piece.v[k] = &v;
                minX = std::min(minX, v.x), maxX = std::max(maxX, v.x), minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
            }
            piece.box = {minX, minY, maxX - minX, maxY - minY};
            if (c.clipped) piece.box = Intersect(piece.box, c.clip);
            if (!Empty(piece.box)) shapes[i].push_back(piece);
        }
        const bool quads = c.vertices.size() % 4 == 0 && c.indices.size() == c.vertices.size() / 4 * 6;
        for (std::size_t q = 0; quads && q < c.vertices.size(); q += 4) {
            const engine::Vertex* v = &c.vertices[q];
            float xs[4], ys[4];
            for (int k = 0; k < 4; ++k) xs[k] = v[k].x, ys[k] = v[k].y;
            const float minX = *std::min_element(xs, xs + 4), maxX = *std::max_element(xs, xs + 4);
            const float minY = *std::min_element(ys, ys + 4), maxY = *std::max_element(ys, ys + 4);
            Rect area{minX, minY, maxX - minX, maxY - minY};
            const engine::Vertex *lo = nullptr, *hi = nullptr;
            bool upright = true;
            for (int k = 0; k < 4; ++k) {
                upright &= (std::fabs(xs[k] - minX) < 0.5f || std::fabs(xs[k] - maxX) < 0.5f) &&
                           (std::fabs(ys[k] - minY) < 0.5f || std::fabs(ys[k] - maxY) < 0.5f);
                if (std::fabs(xs[k] - minX) < 0.5f && std::fabs(ys[k] - minY) < 0.5f) lo = &v[k];
                if (std::fabs(xs[k] - maxX) < 0.5f && std::fabs(ys[k] - maxY) < 0.5f) hi = &v[k];
            }
            const engine::Texture& tex = *c.texture;
            if (upright && lo && hi && tex.width() > 1 && tex.height() > 1) {
                // The picture's solid part, mapped onto the quad (mirrored ones too); a
                // stretched middle cell reads one column or row of its picture.
                const float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
                const int px0 = std::clamp(static_cast<int>(std::floor(std::min(lo->u, hi->u) * tw)), 0, tex.width() - 1);
                const int px1 = std::clamp(static_cast<int>(std::ceil(std::max(lo->u, hi->u) * tw)), px0 + 1, tex.width());
                const int py0 = std::clamp(static_cast<int>(std::floor(std::min(lo->v, hi->v) * th)), 0, tex.height() - 1);
                const int py1 = std::clamp(static_cast<int>(std::ceil(std::max(lo->v, hi->v) * th)), py0 + 1, tex.height());
                const Rect solid = AlphaBounds(tex, px0, py0, px1, py1);
                if (Empty(solid)) continue;
                auto map = [](float t, float size, float a0, float a1, float s0, float s1) {
                    return s0 + (t / size - a0) / (a1 - a0) * (s1 - s0);
                };
                float ax = area.x, bx = area.xMax(), ay = area.y, by = area.yMax();
                if (hi->u != lo->u) ax = map(solid.x, tw, lo->u, hi->u, lo->x, hi->x), bx = map(solid.xMax(), tw, lo->u, hi->u, lo->x, hi->x);
                if (hi->v != lo->v) ay = map(solid.y, th, lo->v, hi->v, lo->y, hi->y), by = map(solid.yMax(), th, lo->v, hi->v, lo->y, hi->y);
                area = {std::min(ax, bx), std::min(ay, by), std::fabs(bx - ax), std::fabs(by - ay)};
            }
            whole[i] = Union(whole[i], area);
            if (c.clipped) area = Intersect(area, c.clip);
            extent[i] = Union(extent[i], area);
        }
        if (!quads)
            for (const Piece& piece : shapes[i]) extent[i] = whole[i] = Union(extent[i], piece.box);
        fullScreen[i] = alpha[i] > 0.05f && Inside(screen, extent[i], 2);
    }
    // How solid a picture is at a screen point: its texture's alpha there, times its colour's.
    auto solidAt = [&](std::size_t i, float x, float y) {
        const engine::Texture& tex = *frame.commands[i].texture;
        float most = 0;
        for (const Piece& p : shapes[i]) {
            if (!p.box.Contains({x, y})) continue;
            const engine::Vertex &a = *p.v[0], &b = *p.v[1], &c = *p.v[2];
            const float d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
            if (std::fabs(d) < 1e-6f) continue;
            const float wa = ((b.y - c.y) * (x - c.x) + (c.x - b.x) * (y - c.y)) / d;
            const float wb = ((c.y - a.y) * (x - c.x) + (a.x - c.x) * (y - c.y)) / d;
            const float wc = 1 - wa - wb;
            if (wa < -1e-4f || wb < -1e-4f || wc < -1e-4f) continue;
            const float u = wa * a.u + wb * b.u + wc * c.u, v = wa * a.v + wb * b.v + wc * c.v;
            const int tx = std::clamp(static_cast<int>(u * static_cast<float>(tex.width())), 0, tex.width() - 1);
            const int ty = std::clamp(static_cast<int>(v * static_cast<float>(tex.height())), 0, tex.height() - 1);
            const float colour = wa * a.color.a + wb * b.color.a + wc * c.color.a;
            most = std::max(most, tex.pixels()[(static_cast<std::size_t>(ty) * tex.width() + tx) * 4 + 3] / 255.0f * colour);
        }
        return most;
    };
    auto contains = [&](std::size_t i, Vec2 p) { return solidAt(i, p.x, p.y) >= 0.5f; };

    struct Shown {
        std::size_t index;
        Rect ink;     // screen pixels
        Vec2 origin;  // of the laid-out image
        std::string path;
        float unitsPerPixel;
    };
    std::vector<Shown> texts;
    std::vector<std::size_t> locks;
    auto coveredAfter = [&](std::size_t i) {
        for (std::size_t j = i + 1; j < n; ++j)
            if (fullScreen[j] && frame.commands[j].what != "particles") return true;
        return false;
    };

    // What a scroll view's clip cuts off across the way it scrolls never comes into view.
    auto cutAcross = [&](const DrawCommand& c, const Rect& shape) -> std::string {
        if (!c.clipped || Inside(shape, c.clip, 1)) return {};
        auto drawer = drawers.find(c.sourceId);
        const engine::ScrollRect* scroll =
            drawer == drawers.end() ? nullptr : drawer->second->gameObject()->GetComponentInParent<engine::ScrollRect>();
        const bool sideways = shape.x < c.clip.x - 1 || shape.xMax() > c.clip.xMax() + 1;
        const bool upDown = shape.y < c.clip.y - 1 || shape.yMax() > c.clip.yMax() + 1;
        if ((sideways && !(scroll && scroll->horizontal)) || (upDown && !(scroll && scroll->vertical)))
            return "cut by the edge of its view";
        return {};
    };
    for (std::size_t i = 0; i < n; ++i) {
        const DrawCommand& c = frame.commands[i];
        if (IsLock(c) && !coveredAfter(i) && !Empty(extent[i])) {
            if (std::string cut = cutAcross(c, whole[i]); !cut.empty()) findings.push_back({"", pathOf(c), "", "the lock is " + cut});
            else if ((!c.clipped || Inside(whole[i], c.clip, 1)) && Inside(whole[i], screen, 1)) locks.push_back(i);
        }
        if (c.kind != DrawCommand::Kind::Text || c.text.empty() || coveredAfter(i)) continue;
        auto drawer = drawers.find(c.sourceId);
        const auto* text = drawer == drawers.end() ? nullptr : dynamic_cast<const engine::Text*>(drawer->second);
        const engine::Canvas* canvas = text ? text->gameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
        const float scale = canvas ? canvas->scaleFactor() : 1;
        const float unitsPerPixel = 1 / scale;
        const std::string path = pathOf(c);
        auto find = [&](std::string measure) { findings.push_back({"", path, "", std::move(measure)}); };

        const float units = c.fontPixels * unitsPerPixel;
        if (units < FloorUnits - 0.05f) {
            std::string how = text && text->bestFit && text->fontSize > units + 0.05f
                                  ? " (shrunk from " + Figure(text->fontSize) + " to fit)"
                                  : "";
            find("font of " + Figure(units, 1) + " units" + how + ", under the floor of " + Figure(FloorUnits));
        }
        const Laid& laid = Layout(c);
        if (Empty(laid.ink)) continue;
        const Vec2 origin = TextOrigin(c, laid.width, laid.height);
        const Rect ink{origin.x + laid.ink.x, origin.y + laid.ink.y, laid.ink.width, laid.ink.height};
        // A pixel and a half: what whole-pixel font sizes and hinting leave on a scaled row.
        if (!Inside(ink, c.rect, 1.5f)) find("letters run past the text's box by " + Sides(ink, c.rect, unitsPerPixel));
        if (std::string cut = cutAcross(c, ink); !cut.empty()) find("letters are " + cut);
        // Only what shows whole is judged against its neighbours (a list scrolled half out is not).
        if ((c.clipped && !Inside(ink, c.clip, 0)) || !Inside(ink, screen, 0)) continue;
        ++_textsShown;
        texts.push_back({i, ink, origin, path, unitsPerPixel});

        const Vec2 middle = ink.center();
        std::size_t box = n;
        for (std::size_t j = i; j-- > 0;)
            if (alpha[j] >= 0.5f && frame.commands[j].kind == DrawCommand::Kind::Triangles &&
                frame.commands[j].what != "particles" && contains(j, middle)) {
                box = j;
                break;
            }
        if (box < n) {
            // The picture itself, not the part a scroll view shows of it now.
            const Rect& area = whole[box];
            const float edge = EdgeUnits * scale;
            const Rect inner{area.x + edge, area.y + edge, area.width - 2 * edge, area.height - 2 * edge};
            if (!Inside(ink, area, 1))
                find("letters run out of their background '" + pathOf(frame.commands[box]) + "' by " +
                     Sides(ink, area, unitsPerPixel));
            else if (!fullScreen[box] && !Inside(ink, inner, 1))
                find("letters come within " + Figure(EdgeUnits) + " units of the edge of their background '" +
                     pathOf(frame.commands[box]) + "' (" + Sides(ink, inner, unitsPerPixel) + " too near)");
        }
        for (std::size_t j = box < n ? box + 1 : 0; j < n; ++j) {
            const DrawCommand& o = frame.commands[j];
            if (j == i || o.kind != DrawCommand::Kind::Triangles || alpha[j] < 0.5f || fullScreen[j] || o.what == "particles")
                continue;
            // Letter pixels on solid pixels of the other picture.
            const Rect overlap = Intersect(extent[j], ink);
            Rect met;
            int pixels = 0;
            for (int y = static_cast<int>(overlap.y); y < static_cast<int>(std::ceil(overlap.yMax())); ++y)
                for (int x = static_cast<int>(overlap.x); x < static_cast<int>(std::ceil(overlap.xMax())); ++x) {
                    const int lx = x - static_cast<int>(origin.x), ly = y - static_cast<int>(origin.y);
                    if (lx < 0 || ly < 0 || lx >= laid.width || ly >= laid.height) continue;
                    if (laid.alpha[static_cast<std::size_t>(ly) * laid.width + lx] < 64) continue;
                    if (solidAt(j, x + 0.5f, y + 0.5f) < 0.5f) continue;
                    ++pixels;
                    met = Union(met, Rect{static_cast<float>(x), static_cast<float>(y), 1, 1});
                }
            if (pixels < 3) continue;
            find(std::string(j > i && contains(j, middle) ? "letters are covered by '" : "letters run into '") + pathOf(o) +
                 "' (" + o.texture->name() + ") over " + Figure(met.width * unitsPerPixel) + " x " +
                 Figure(met.height * unitsPerPixel) + " units");
        }
    }
    for (std::size_t a = 0; a < texts.size(); ++a)
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            Rect overlap = Intersect(texts[a].ink, texts[b].ink);
            if (overlap.width <= 1 || overlap.height <= 1) continue;
            findings.push_back({"", texts[b].path, "",
                                "letters overlap the text '" + texts[a].path + "' by " +
                                    Figure(overlap.width * texts[b].unitsPerPixel) + " x " +
                                    Figure(overlap.height * texts[b].unitsPerPixel) + " units"});
        }
    _locksShown = static_cast<int>(locks.size());
    if (!contrast) return findings;

    // What is drawn, and what is drawn under the texts and locks (the same frame without them).
    auto draw = [&](const engine::RenderFrame& f) {
        Pixels p;
        _renderer.Render(f);
        _renderer.ReadPixels(p.width, p.height, p.rgba);
        return p;
    };
    // Confetti and fireworks fly over everything for a moment: they are left out of both.
    engine::RenderFrame still = frame, bare = frame;
    still.commands.clear();
    bare.commands.clear();
    for (const DrawCommand& c : frame.commands) {
        if (c.what == "particles") continue;
        still.commands.push_back(c);
        if (c.kind != DrawCommand::Kind::Text && !IsLock(c)) bare.commands.push_back(c);
    }
    const Pixels drawn = draw(still);
    const Pixels under = draw(bare);
    if (drawn.width != frame.width || under.width != frame.width) return findings;

    for (const Shown& s : texts) {
        const DrawCommand& c = frame.commands[s.index];
        const Laid& laid = Layout(c);
        const bool outlined = c.outlinePixels > 0 && c.outlineColor.a > 0;
        std::vector<double> ratios;
        std::vector<Color> behind, letters;
        for (int y = 0; y < laid.height; ++y)
            for (int x = 0; x < laid.width; ++x) {
                if (laid.alpha[static_cast<std::size_t>(y) * laid.width + x] < 230) continue;
                const int sx = static_cast<int>(s.origin.x) + x, sy = static_cast<int>(s.origin.y) + y;
                if (sx < 0 || sy < 0 || sx >= drawn.width || sy >= drawn.height) continue;
                Color back = under.At(sx, sy);
                // An outlined letter stands on its outline.
                if (outlined) back = Color::Lerp(back, c.outlineColor, c.outlineColor.a).WithAlpha(1);
                ratios.push_back(ContrastRatio(drawn.At(sx, sy), back));
                behind.push_back(back);
                letters.push_back(drawn.At(sx, sy));
            }
        if (ratios.empty()) continue;
        const double ratio = Percentile(ratios, 0.05);
        if (ratio < MinContrast)
            findings.push_back({"", s.path, "",
                                "contrast " + Figure(ratio, 2) + " : 1 (" + Hex(Average(letters)) +
                                    " letters on " + Hex(Average(behind)) + "), under " + Figure(MinContrast, 1) + " : 1"});
    }
    // How much of each lock covers a pixel, as drawn: the locks alone over black and over white.
    Pixels overBlack, overWhite;
    if (!locks.empty()) {
        engine::RenderFrame alone = frame;
        alone.commands.clear();
        for (std::size_t i : locks) alone.commands.push_back(frame.commands[i]);
        alone.clearColor = Color::Black();
        overBlack = draw(alone);
        alone.clearColor = Color::White();
        overWhite = draw(alone);
    }
    for (std::size_t i : locks) {
        const DrawCommand& c = frame.commands[i];
        const Rect box = extent[i];
        const int x0 = static_cast<int>(std::floor(box.x)) - 2, y0 = static_cast<int>(std::floor(box.y)) - 2;
        const int w = static_cast<int>(std::ceil(box.xMax())) + 2 - x0, h = static_cast<int>(std::ceil(box.yMax())) + 2 - y0;
        std::vector<float> cover(static_cast<std::size_t>(w) * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int sx = x0 + x, sy = y0 + y;
                if (sx < 0 || sy < 0 || sx >= overBlack.width || sy >= overBlack.height) continue;
                const Color b = overBlack.At(sx, sy), wh = overWhite.At(sx, sy);
                cover[static_cast<std::size_t>(y) * w + x] = 1 - ((wh.r - b.r) + (wh.g - b.g) + (wh.b - b.b)) / 3;
            }
        auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? 0.0f : cover[static_cast<std::size_t>(y) * w + x]; };
        // The outermost solid pixels (as solid as the lock gets: a faded one too): its edge against what lies around it.
        const float peak = *std::max_element(cover.begin(), cover.end());
        std::vector<double> ratios;
        std::vector<Color> behind;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (peak <= 0.05f || at(x, y) < 0.9f * peak) continue;
                bool edge = false;
                for (int dy = -1; dy <= 1 && !edge; ++dy)
                    for (int dx = -1; dx <= 1 && !edge; ++dx) edge = at(x + dx, y + dy) < 0.5f * peak;
                if (!edge) continue;
                const int sx = x0 + x, sy = y0 + y;
                if (sx < 0 || sy < 0 || sx >= drawn.width || sy >= drawn.height) continue;
                ratios.push_back(ContrastRatio(drawn.At(sx, sy), under.At(sx, sy)));
                behind.push_back(under.At(sx, sy));
            }
        if (ratios.empty()) continue;
        const double ratio = Percentile(ratios, 0.25);
        if (ratio < MinContrast)
            findings.push_back({"", pathOf(c), "",
                                "lock contrast " + Figure(ratio, 2) + " : 1 along its outline (" + c.texture->name() + " on " + Hex(Average(behind)) +
                                    "), under " + Figure(MinContrast, 1) + " : 1"});
    }
    return findings;
}

}  // namespace fit
