/*
 * Draws on a Cairo image surface held in memory and turns the result into plain RGBA bytes or a
 * texture. The colour and gradient calls set the context's current source, which later fills use
 * until it is replaced. Shadows take a separate path: the shape goes into an alpha-only mask, the
 * mask is blurred in place, and the colour is painted through it. The two converters at the end
 * translate between Cairo's premultiplied 32-bit words and straight RGBA bytes.
 */
#include "platform/CairoCanvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

void AddStops(cairo_pattern_t* pattern, const std::vector<GradientStop>& stops) {
    for (const auto& s : stops)
        cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.color.r, s.color.g, s.color.b, s.color.a);
}

// sum -> the rounded mean of a window of that many samples, for every sum the
// window can have: a look-up instead of a division per sample.
std::vector<std::uint8_t> MeanTable(int window) {
    // The largest sum is 255 * window, hence the extra entry. For a window of 3 there are 766
    // entries; sum 4 gives 1 and sum 5 gives 2.
    std::vector<std::uint8_t> mean(static_cast<std::size_t>(255 * window + 1));
    for (std::size_t sum = 0; sum < mean.size(); ++sum)
        mean[sum] = static_cast<std::uint8_t>((static_cast<int>(sum) + window / 2) / window);
    return mean;
}

// One pass of a running-sum box blur; samples beyond the ends count as 0.
void BoxBlurLine(const std::uint8_t* in, std::uint8_t* out, int count, int radius, const std::uint8_t* mean) {
    int sum = 0;
    for (int i = 0; i <= radius && i < count; ++i) sum += in[i];
    for (int i = 0; i < count; ++i) {
        out[i] = mean[sum];
        int add = i + radius + 1, drop = i - radius;
        if (add < count) sum += in[add];
        if (drop >= 0) sum -= in[drop];
    }
}

}  // namespace

CairoCanvas::CairoCanvas(int width, int height) : _width(width), _height(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("CairoCanvas: size must be positive");
    _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    _cr = cairo_create(_surface);
    // A context made on a failed surface carries that surface's error, so one check covers both.
    // They are released by hand because the destructor doesn't run when the constructor throws.
    if (cairo_status(_cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(_cr);
        cairo_surface_destroy(_surface);
        throw std::runtime_error("CairoCanvas: cannot create a surface");
    }
}

CairoCanvas::~CairoCanvas() {
    cairo_destroy(_cr);
    cairo_surface_destroy(_surface);
}

// The SOURCE operator replaces pixels instead of blending, so a transparent colour really clears.
// Save and restore bring back the caller's operator and source.
void CairoCanvas::Clear(engine::Color color) {
    cairo_save(_cr);
    cairo_set_operator(_cr, CAIRO_OPERATOR_SOURCE);
    SetColor(color);
    cairo_paint(_cr);
    cairo_restore(_cr);
}

void CairoCanvas::SetColor(engine::Color c) { cairo_set_source_rgba(_cr, c.r, c.g, c.b, c.a); }

void CairoCanvas::SetLinearGradient(engine::Vec2 from, engine::Vec2 to, const std::vector<GradientStop>& stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    AddStops(p, stops);
    cairo_set_source(_cr, p);
    // The context holds its own reference to the pattern, so this gives up only ours.
    cairo_pattern_destroy(p);
}

void CairoCanvas::SetRadialGradient(engine::Vec2 center, float innerRadius, float outerRadius,
                                    const std::vector<GradientStop>& stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(center.x, center.y, innerRadius, center.x, center.y, outerRadius);
    AddStops(p, stops);
    cairo_set_source(_cr, p);
    cairo_pattern_destroy(p);
}

void RoundedRectanglePath(cairo_t* cr, engine::Rect rect, float radius) {
    // Capped at half the shorter side, so that the corners don't overlap: a 100 by 40 rectangle
    // with radius 30 gets 20. A negative radius gives square corners.
    double r = std::clamp<double>(radius, 0.0, std::min(rect.width, rect.height) / 2.0);
    double x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    constexpr double quarter = M_PI / 2;
    // Without a new sub-path the first arc would be joined by a line to whatever point the context
    // was left at. The arcs then run from the top right round through the bottom, and Cairo adds
    // the straight sides between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - r, y0 + r, r, -quarter, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, quarter);
    cairo_arc(cr, x0 + r, y1 - r, r, quarter, 2 * quarter);
    cairo_arc(cr, x0 + r, y0 + r, r, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

void CairoCanvas::RoundedRectanglePath(engine::Rect rect, float radius) { platform::RoundedRectanglePath(_cr, rect, radius); }

void CairoCanvas::FillRoundedRectangle(engine::Rect rect, float radius, engine::Color color) {
    // Drops any path left on the context, which would be filled along with this one. The colour
    // stays set as the source afterwards, replacing a gradient set before.
    cairo_new_path(_cr);
    RoundedRectanglePath(rect, radius);
    SetColor(color);
    cairo_fill(_cr);
}

// The outline must add its path to the context it is given, which is the mask's and not the
// canvas's.
void CairoCanvas::DropShadow(const std::function<void(cairo_t*)>& outline, const Shadow& shadow) {
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, _width, _height);
    cairo_t* m = cairo_create(mask);
    // The shape's outline in canvas coordinates, wherever the caller's transform is.
    cairo_matrix_t matrix;
    cairo_get_matrix(_cr, &matrix);
    cairo_set_matrix(m, &matrix);
    outline(m);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    cairo_fill(m);
    cairo_destroy(m);
    BlurAlpha(mask, shadow.blur);

    cairo_save(_cr);
    // The mask is already in canvas pixels, so the caller's transform would apply twice. The
    // offset is therefore in canvas pixels too: under a scale of 2, an offset of 8 still moves the
    // shadow by 8.
    cairo_identity_matrix(_cr);
    SetColor(shadow.color);
    cairo_mask_surface(_cr, mask, shadow.offset.x, shadow.offset.y);
    cairo_restore(_cr);
    cairo_surface_destroy(mask);
}

void CairoCanvas::FillRoundedRectangleWithShadow(engine::Rect rect, float radius, engine::Color color,
                                                 const Shadow& shadow) {
    // The shadow goes first so that the shape covers it.
    DropShadow([&](cairo_t* c) { platform::RoundedRectanglePath(c, rect, radius); }, shadow);
    FillRoundedRectangle(rect, radius, color);
}

void CairoCanvas::BlurAlpha(cairo_surface_t* a8, float radius) {
    if (radius <= 0.5f) return;
    // Cairo must finish its pending drawing before the bytes are read directly, and be told at the
    // end that they changed.
    cairo_surface_flush(a8);
    const int w = cairo_image_surface_get_width(a8);
    const int h = cairo_image_surface_get_height(a8);
    const int stride = cairo_image_surface_get_stride(a8);
    std::uint8_t* data = cairo_image_surface_get_data(a8);
    // Three box passes of this half-width give about a Gaussian with sigma = radius / 2.
    const float sigma = radius / 2.0f;
    // Three boxes of width w have a variance of (w * w - 1) / 4; setting that to sigma squared
    // gives w, and the half-width is (w - 1) / 2. Radius 8 gives sigma 4, w about 8.06 and a
    // half-width of 3.53, rounded to 4, so the window is 9 samples. The minimum of 1 keeps small
    // radii from doing nothing.
    const int box = std::max(1, static_cast<int>(std::lround((std::sqrt(4.0f * sigma * sigma + 1.0f) - 1.0f) / 2.0f)));
    const std::vector<std::uint8_t> mean = MeanTable(2 * box + 1);
    std::vector<std::uint8_t> in(static_cast<std::size_t>(w)), out(static_cast<std::size_t>(w));
    // A packed copy of the plane, without the stride's padding. The column step overwrites rows
    // whose old values it must still subtract later.
    std::vector<std::uint8_t> before(static_cast<std::size_t>(w) * h);
    std::vector<int> sums(static_cast<std::size_t>(w));
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            std::uint8_t* row = data + y * stride;
            std::copy(row, row + w, in.begin());
            BoxBlurLine(in.data(), out.data(), w, box, mean.data());
            std::copy(out.begin(), out.begin() + w, row);
        }
        // Down the columns, all columns at once a row at a time (the same sums as
        // BoxBlurLine's, in memory order).
        for (int y = 0; y < h; ++y) std::copy(data + y * stride, data + y * stride + w, before.begin() + y * w);
        // One running sum for each column, started afresh in each pass from rows 0 to box.
        std::fill(sums.begin(), sums.end(), 0);
        for (int y = 0; y <= box && y < h; ++y)
            for (int x = 0; x < w; ++x) sums[x] += before[static_cast<std::size_t>(y) * w + x];
        for (int y = 0; y < h; ++y) {
            std::uint8_t* row = data + y * stride;
            for (int x = 0; x < w; ++x) row[x] = mean[static_cast<std::size_t>(sums[x])];
            const int add = y + box + 1, drop = y - box;
            if (add < h)
                for (int x = 0; x < w; ++x) sums[x] += before[static_cast<std::size_t>(add) * w + x];
            if (drop >= 0)
                for (int x = 0; x < w; ++x) sums[x] -= before[static_cast<std::size_t>(drop) * w + x];
        }
    }
    cairo_surface_mark_dirty(a8);
}

std::vector<std::uint8_t> CairoCanvas::ToRgba() const { return CairoToRgba(_surface); }

engine::TexturePtr CairoCanvas::ToTexture(std::string name) const {
    return engine::Texture::Create(_width, _height, ToRgba(), std::move(name));
}

namespace {

// [a][c] -> c * 255 / a rounded and capped at 255: undoing Cairo's premultiplied
// alpha by look-up rather than three divisions a pixel.
const std::uint8_t* Unpremultiply(unsigned a) {
    // Built once, on first use. For alpha 128 a stored 64 gives (64 * 255 + 64) / 128 = 128. Row 0
    // stays zero.
    static const std::vector<std::uint8_t> table = [] {
        std::vector<std::uint8_t> t(256 * 256);
        for (unsigned alpha = 1; alpha < 256; ++alpha)
            for (unsigned c = 0; c < 256; ++c) t[alpha * 256 + c] = static_cast<std::uint8_t>(std::min(255u, (c * 255 + alpha / 2) / alpha));
        return t;
    }();
    return &table[a * 256];
}

}  // namespace

std::vector<std::uint8_t> CairoToRgba(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // In RGB24 the top byte is undefined, so it is not read as alpha. Other formats than this and
    // ARGB32 would be misread.
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    const std::uint8_t* data = cairo_image_surface_get_data(surface);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < h; ++y) {
        // Cairo stores each pixel as a 32-bit word in the machine's byte order, so the shifts find
        // the channels on either kind of machine. Rows are stride bytes apart.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x, out += 4) {
            std::uint32_t p = row[x];
            unsigned a = opaque ? 255 : p >> 24;
            unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Full alpha needs no undoing, and zero alpha has no colour to recover, so such pixels
            // come out as four zeros.
            if (a != 0 && a != 255) {
                const std::uint8_t* undo = Unpremultiply(a);
                r = undo[r];
                g = undo[g];
                b = undo[b];
            }
            out[0] = static_cast<std::uint8_t>(a ? r : 0);
            out[1] = static_cast<std::uint8_t>(a ? g : 0);
            out[2] = static_cast<std::uint8_t>(a ? b : 0);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return rgba;
}

// Expects tightly packed rows of width * 4 bytes and a 32-bit surface at least that large.
void RgbaToCairo(const std::uint8_t* rgba, int width, int height, cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint8_t* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x, rgba += 4) {
            unsigned a = rgba[3];
            // Premultiplies with rounding, which loses a little at low alpha: 200 at alpha 128 is
            // stored as 100, and CairoToRgba turns that back into 199.
            unsigned r = (rgba[0] * a + 127) / 255, g = (rgba[1] * a + 127) / 255, b = (rgba[2] * a + 127) / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace platform
