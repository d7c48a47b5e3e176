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

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = Create(1, 1, {255, 255, 255, 255}, "white");
    return white;
}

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

std::shared_ptr<Material> Material::Create(std::string name, TexturePtr texture, Color color) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->texture = std::move(texture);
    m->color = color;
    return m;
}

void IRenderer::CaptureSize(const RenderFrame& frame, float scale, int& width, int& height) {
    width = std::max(1, static_cast<int>(std::lround(static_cast<float>(frame.width) * scale)));
    height = std::max(1, static_cast<int>(std::lround(static_cast<float>(frame.height) * scale)));
}

TexturePtr IRenderer::Capture(const RenderFrame& frame, float scale) {
    int w = 0, h = 0;
    CaptureSize(frame, scale, w, h);
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, 128);
    for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    return Texture::Create(w, h, std::move(px), "capture");
}

TexturePtr NullRenderer::Capture(const RenderFrame& frame, float scale) {
    _lastCapture = frame;
    ++_captures;
    return IRenderer::Capture(frame, scale);
}

bool NullRenderer::SaveScreenshot(const std::string&) { return false; }

Vec2 NullRenderer::MeasureText(const std::string& text, float fontPixels, bool) {
    // Rough width of DejaVu Sans: enough for layout in tests.
    std::size_t glyphs = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++glyphs;
    return {static_cast<float>(glyphs) * fontPixels * 0.55f, fontPixels * 1.2f};
}

}  // namespace engine
