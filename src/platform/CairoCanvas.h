#pragma once
// Pictures drawn in code with Cairo, turned into engine textures. Artist code
// uses cr() with the whole Cairo API plus a few helpers that come up in every
// picture: rounded rectangles, gradients and soft drop shadows.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Render.h"

namespace platform {

struct GradientStop {
    float offset;  // 0..1 along the gradient
    engine::Color color;
};

struct Shadow {
    engine::Vec2 offset{0, 4};  // pixels, y down
    float blur = 8;             // roughly the radius of the soft edge, in pixels
    engine::Color color{0, 0, 0, 0.35f};
};

class CairoCanvas {
public:
    // Pixels start fully transparent. Coordinates are pixels, origin top-left, y down.
    CairoCanvas(int width, int height);
    ~CairoCanvas();
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    cairo_t* cr() const { return _cr; }
    int width() const { return _width; }
    int height() const { return _height; }

    void Clear(engine::Color color = engine::Color::Clear());
    void SetColor(engine::Color color);
    void SetLinearGradient(engine::Vec2 from, engine::Vec2 to, const std::vector<GradientStop>& stops);
    void SetRadialGradient(engine::Vec2 center, float innerRadius, float outerRadius,
                           const std::vector<GradientStop>& stops);

    // Adds the outline as the current path; the radius is limited to half the shorter side.
    void RoundedRectanglePath(engine::Rect rect, float radius);
    void FillRoundedRectangle(engine::Rect rect, float radius, engine::Color color);

    // Draws a blurred, offset copy of the shape the callback outlines (as a path
    // on the given context) in the shadow's colour; draw the shape itself afterwards.
    void DropShadow(const std::function<void(cairo_t*)>& outline, const Shadow& shadow);
    void FillRoundedRectangleWithShadow(engine::Rect rect, float radius, engine::Color color, const Shadow& shadow);

    // Straight (not premultiplied) RGBA bytes, rows top to bottom.
    std::vector<std::uint8_t> ToRgba() const;
    engine::TexturePtr ToTexture(std::string name = {}) const;

    // Softens an alpha-only (A8) surface in place: three box blurs approximate a Gaussian.
    static void BlurAlpha(cairo_surface_t* a8, float radius);

private:
    int _width;
    int _height;
    cairo_surface_t* _surface = nullptr;
    cairo_t* _cr = nullptr;
};

// A rounded rectangle as a new sub-path of any Cairo context.
void RoundedRectanglePath(cairo_t* cr, engine::Rect rect, float radius);

// The conversions every Cairo user here needs: Cairo keeps ARGB32 as
// premultiplied native-endian 32-bit words.
std::vector<std::uint8_t> CairoToRgba(cairo_surface_t* argb32);
void RgbaToCairo(const std::uint8_t* rgba, int width, int height, cairo_surface_t* argb32);

}  // namespace platform
