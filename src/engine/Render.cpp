/*
 * Builds the textures, sprites and materials that draw commands use, supplies the default capture
 * and the null renderer, and compares frames. Textures get a unique id when constructed and are
 * handed out through shared pointers. NullRenderer draws nothing: it remembers the captured frame,
 * counts captures and returns a plain image of the right size. DescribeDifference walks two frames
 * command by command and puts the first visible difference into words.
 */
#include "engine/Render.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
std::atomic<std::uint64_t> g_nextTextureId{1};
}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : _id(g_nextTextureId++), _width(width), _height(height), _pixels(std::move(rgba)), _name(std::move(name)) {}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<std::uint8_t> rgba, std::string name) {
    return std::make_shared<Texture>(width, height, std::move(rgba), std::move(name));
}

// One shared instance, so untextured shapes have equal texture pointers and can be grouped into
// one command.
const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = Create(1, 1, {255, 255, 255, 255}, "white");
    return white;
}

// A 200 pixel wide texture with uv.width 0.5 at 100 pixels per unit is 1 unit wide. Without a
// texture or a positive scale the size is zero.
Vec2 Sprite::WorldSize() const {
    if (!texture || pixelsPerUnit <= 0) return {};
    return {texture->width() * uv.width / pixelsPerUnit, texture->height() * uv.height / pixelsPerUnit};
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, TexturePtr texture, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->texture = std::move(texture);
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

std::shared_ptr<Sprite> Sprite::Sliced(std::string name, TexturePtr texture, float pixelsPerUnit, float border) {
    auto s = Create(std::move(name), std::move(texture), pixelsPerUnit);
    s->borderLeft = s->borderRight = s->borderTop = s->borderBottom = border;
    return s;
}

std::shared_ptr<Material> Material::Create(std::string name, TexturePtr texture, Color color) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->texture = std::move(texture);
    m->color = color;
    return m;
}

void IRenderer::CaptureSize(const RenderFrame& frame, float scale, int& width, int& height) {
    // Rounds to the nearest pixel but never below 1, so a tiny scale still gives a valid image:
    // 1080 x 1920 at 0.25 becomes 270 x 480.
    width = std::max(1, static_cast<int>(std::lround(static_cast<float>(frame.width) * scale)));
    height = std::max(1, static_cast<int>(std::lround(static_cast<float>(frame.height) * scale)));
}

TexturePtr IRenderer::Capture(const RenderFrame& frame, float scale) {
    int w = 0, h = 0;
    CaptureSize(frame, scale, w, h);
    // Mid-grey stands for the picture. The cast comes first so that the product is computed in
    // size_t rather than int.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, 128);
    // Every fourth byte is alpha; setting it to 255 makes the grey opaque.
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    return Texture::Create(w, h, std::move(px), "capture");
}

TexturePtr NullRenderer::Capture(const RenderFrame& frame, float scale) {
    // Keeps a copy, so the frame can be inspected after the caller's own is gone.
    _lastCapture = frame;
    ++_captures;
    return IRenderer::Capture(frame, scale);
}

bool NullRenderer::SaveScreenshot(const std::string&) { return false; }

Vec2 NullRenderer::MeasureText(const std::string& text, float fontPixels, bool) {
    // Rough width of DejaVu Sans: enough for layout in tests.
    std::size_t glyphs = 0;
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte letter
    // counts once. Three letters at 20 pixels measure 33 x 24.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++glyphs;
    return {static_cast<float>(glyphs) * fontPixels * 0.55f, fontPixels * 1.2f};
}

}  // namespace engine

namespace engine {

namespace {
// Below what any backend can show.
bool Near(float a, float b, float slack) { return std::fabs(a - b) <= slack; }
bool SameRect(const Rect& a, const Rect& b) {
    return Near(a.x, b.x, 0.01f) && Near(a.y, b.y, 0.01f) && Near(a.width, b.width, 0.01f) &&
           Near(a.height, b.height, 0.01f);
}

// Names the first property that differs, or returns null when the commands look alike. The kind
// comes first because it decides which of the other fields are compared.
const char* Differs(const DrawCommand& a, const DrawCommand& b) {
    if (a.kind != b.kind) return "kind";
    // The clip rectangle matters only when clipping is on, so leftover values in unclipped
    // commands are ignored.
    if (a.clipped != b.clipped || (a.clipped && !SameRect(a.clip, b.clip))) return "clip";
    if (a.kind == DrawCommand::Kind::Text) {
        if (a.text != b.text) return "text";
        if (!Near(a.fontPixels, b.fontPixels, 0.01f) || a.bold != b.bold || a.align != b.align || a.wrap != b.wrap)
            return "font";
        if (!(a.color == b.color) || !(a.outlineColor == b.outlineColor) || !Near(a.outlinePixels, b.outlinePixels, 0.01f))
            return "colour";
        if (!SameRect(a.rect, b.rect)) return "place";
        return nullptr;
    }
    // Compares the pointers, not the pixels: two textures with equal content still differ.
    if (a.texture != b.texture) return "texture";
    // Equal vertex counts are established here, which lets the loop index both lists with one
    // counter.
    if (a.indices != b.indices || a.vertices.size() != b.vertices.size()) return "shape";
    for (std::size_t i = 0; i < a.vertices.size(); ++i) {
        const Vertex& x = a.vertices[i];
        const Vertex& y = b.vertices[i];
        if (!Near(x.x, y.x, 0.01f) || !Near(x.y, y.y, 0.01f)) return "place";
        if (!Near(x.u, y.u, 1e-5f) || !Near(x.v, y.v, 1e-5f)) return "texture coordinates";
        if (!(x.color == y.color)) return "colour";
    }
    return nullptr;
}
}  // namespace

// Returns an empty string when the frames match. Commands are paired by index, so one inserted in
// the middle is usually reported as a difference at that place, not as a new command.
std::string DescribeDifference(const RenderFrame& a, const RenderFrame& b) {
    if (a.width != b.width || a.height != b.height) return "the size";
    if (!(a.clearColor == b.clearColor)) return "the background colour";
    std::size_t n = std::min(a.commands.size(), b.commands.size());
    for (std::size_t i = 0; i < n; ++i)
        if (const char* what = Differs(a.commands[i], b.commands[i]))
            return "the " + std::string(what) + " of " + b.commands[i].what + " '" + b.commands[i].source + "'";
    if (a.commands.size() != b.commands.size()) {
        // Position n is the first command beyond the shared length, taken from whichever frame is
        // longer.
        const DrawCommand& extra = a.commands.size() > n ? a.commands[n] : b.commands[n];
        return (b.commands.size() > n ? "a new " : "no more ") + extra.what + " '" + extra.source + "'";
    }
    return {};
}

}  // namespace engine
