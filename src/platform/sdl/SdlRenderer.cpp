/*
 * Draws frames of triangle and text commands through an SDL renderer that targets either a window
 * or a memory surface. Render, Capture and ReadPixels share Draw, which sets the scale and clip
 * and hands each command to DrawTriangles or DrawText. Both of those look up an SDL texture in
 * Caches, make it on first use and stamp it with the current frame number, by which Render later
 * evicts stale entries. Cached textures belong to one SDL renderer, so they are released before
 * that renderer is destroyed. Failures that could repeat every frame go through ReportOnce.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "engine/Debug.h"
#include "platform/sdl/RectCopy.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/UvTiling.h"

namespace platform::sdl {

namespace {

// Clamps before scaling, so a colour above 1 stays at 255 instead of wrapping around in the byte;
// 0.5 gives 127.5, which rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(engine::Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Gives the share of the spare room that goes to the left of and above a text: 0 pushes it to the
// left or top, 1 to the right or bottom. DrawText multiplies the room left in the rectangle by
// these factors.
std::pair<float, float> AlignFactors(engine::TextAlign align) {
    using A = engine::TextAlign;
    switch (align) {
        case A::UpperLeft: return {0.0f, 0.0f};
        case A::UpperCenter: return {0.5f, 0.0f};
        case A::UpperRight: return {1.0f, 0.0f};
        case A::MiddleLeft: return {0.0f, 0.5f};
        case A::MiddleCenter: return {0.5f, 0.5f};
        case A::MiddleRight: return {1.0f, 0.5f};
        case A::LowerLeft: return {0.0f, 1.0f};
        case A::LowerCenter: return {0.5f, 1.0f};
        case A::LowerRight: return {1.0f, 1.0f};
    }
    // Reached only by a value outside the enumerators; such a text is centred.
    return {0.5f, 0.5f};
}

// What tells one cached text image from another. Vertical alignment is left out because it only
// moves the finished image; horizontal alignment is in because it is part of the style the text is
// rendered with.
struct TextKey {
    std::string text;
    int pixels;
    bool bold;
    // Holds no alpha: DrawText applies that while copying, so all steps of a fade share one entry.
    std::uint32_t rgb;
    // 0 when the command does not wrap.
    int wrapWidth;
    int alignX;  // in halves
    int outline;  // quarter pixels
    std::uint32_t outlineRgba;
    // Compares field by field in the same order on both sides. A new field must be added to both
    // lists, or texts that differ only in it would share one image.
    bool operator<(const TextKey& o) const {
        return std::tie(text, pixels, bold, rgb, wrapWidth, alignX, outline, outlineRgba) <
               std::tie(o.text, o.pixels, o.bold, o.rgb, o.wrapWidth, o.alignX, o.outline, o.outlineRgba);
    }
};

// Draws the rectangles as texture copies, tinted as their corners are. SDL's
// software renderer places triangles on whole pixels by cutting off the
// fraction of every corner but a copy by cutting off its start and its size:
// there the copy is given the whole pixels the triangles would have covered.
void CopyRects(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<RectCopy>& copies, bool software,
               bool& sampledNearest) {
    // Draw has set this scale. The cut-off happens in output pixels, so the corners have to be
    // multiplied by it before they are truncated.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    // The extra quarter pixel keeps the division by the scale, and SDL's multiplication after it,
    // from landing just below a whole number: 7 goes out as 7.25 and is cut back to 7, where
    // 6.9999 would become 6.
    auto whole = [](float v) { return v + (v < 0 ? -0.25f : 0.25f); };  // survives the cut-off
    // The triangle filler samples the nearest texel: so do the copies that stand in
    // for it (set once: changing it makes SDL map the texture's blits anew).
    if (software && !sampledNearest) {
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        sampledNearest = true;
    }
    for (const RectCopy& c : copies) {
        SDL_Color tint = ToSdl(c.color);
        // The tint is state of the texture, which other commands share, so it is set again for
        // every copy.
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_Rect src{c.srcX, c.srcY, c.srcW, c.srcH};
        SDL_FRect dst{c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0};
        if (software) {
            // Truncates both edges and takes the size from the results. At scale 1, edges 10.6 and
            // 20.4 become 10 and 20, a width of 10; cutting the plain width of 9.8 would give 9
            // and leave a gap before a neighbour that starts at 20.
            float left = std::trunc(c.x0 * sx), right = std::trunc(c.x1 * sx);
            float top = std::trunc(c.y0 * sy), bottom = std::trunc(c.y1 * sy);
            if (right <= left || bottom <= top) continue;  // covers no pixel centre
            // Divided by the scale because SDL multiplies the rectangle by it again.
            dst = {whole(left) / sx, whole(top) / sy, whole(right - left) / sx, whole(bottom - top) / sy};
        }
        int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
        if (flip == 0) SDL_RenderCopyF(renderer, texture, &src, &dst);
        else SDL_RenderCopyExF(renderer, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
}

// Also true for a window renderer that fell back to software. A failed query counts as not
// software.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// SDL textures made from engine textures (by texture id) and from laid-out texts.
struct SdlRenderer::Caches {
    // The SDL side of one engine texture, found by its id.
    struct Picture {
        SDL_Texture* texture = nullptr;  // null: could not be made (reported once)
        // Weak, so the cache does not keep an engine texture alive; once it has expired, Evict
        // drops the entry.
        std::weak_ptr<const engine::Texture> source;
        // The value of _frame at the last draw, which Evict measures the age from.
        long long lastUsed = 0;
        bool sampledNearest = false;  // copied on a software target
    };
    // One laid-out text. An entry with a null texture is kept too, so a text that came out empty
    // or failed is not laid out again on every frame.
    struct Text {
        SDL_Texture* texture = nullptr;
        // Width and height are those of the whole image, with the margin on both sides included.
        int width = 0;
        int height = 0;
        int margin = 0;  // of the outline, around the letters
        long long lastUsed = 0;
    };
    std::unordered_map<std::uint64_t, Picture> pictures;
    std::map<TextKey, Text> texts;
    // Keys of the messages already logged. Release leaves them in place, so a new target does not
    // repeat old errors.
    std::set<std::string> reported;
    SDL_Texture* captureTarget = nullptr;  // kept for the next capture of the same size
    std::vector<RectCopy> copies;  // reused by every command

    // Must run while the SDL renderer still exists, because destroying the renderer frees its
    // textures and would leave these pointers dangling. It can be called repeatedly, since the
    // pointer is nulled and both maps are emptied.
    void Release() {
        if (captureTarget) SDL_DestroyTexture(captureTarget);
        captureTarget = nullptr;
        for (auto& [id, p] : pictures)
            if (p.texture) SDL_DestroyTexture(p.texture);
        for (auto& [key, t] : texts)
            if (t.texture) SDL_DestroyTexture(t.texture);
        pictures.clear();
        texts.clear();
    }

    // Drops entries unused for more than `keep` frames: with 300, one last drawn in frame 100
    // survives frame 400 and goes in frame 401. The SDL texture is destroyed before its entry is
    // erased, as the entry holds the only pointer to it.
    void Evict(long long frame, int keep) {
        for (auto it = pictures.begin(); it != pictures.end();) {
            // A texture the engine let go of can never be asked for again.
            if (frame - it->second.lastUsed > keep || it->second.source.expired()) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = pictures.erase(it);
            } else {
                ++it;
            }
        }
        // Texts have no engine object behind them, so age alone decides.
        for (auto it = texts.begin(); it != texts.end();) {
            if (frame - it->second.lastUsed > keep) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }
};

// Makes no SDL renderer yet; the Create functions do that. The fonts are read from _options
// because the parameter has been moved from by then, which relies on _options being declared
// before _text.
SdlRenderer::SdlRenderer(Options options)
    : _options(std::move(options)),
      _text(std::make_unique<TextRenderer>(_options.fontFolders)),
      _caches(std::make_unique<Caches>()) {}

// The order matters: textures belong to the renderer, and a software renderer draws into the
// surface. The window is not destroyed here; it belongs to the caller.
SdlRenderer::~SdlRenderer() {
    if (_caches) _caches->Release();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateSoftware(int width, int height, Options options) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(std::move(options)));
    // On failure the half-built object goes out of scope and its destructor frees whatever was
    // made.
    if (!r->MakeSoftwareTarget(width, height)) return nullptr;
    return r;
}

// Replaces the surface and its renderer. The cached textures go with the old renderer and are made
// again when next drawn, so every change of size costs new uploads.
bool SdlRenderer::MakeSoftwareTarget(int width, int height) {
    if (_caches) _caches->Release();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    // Without this, a failed surface would leave the destroyed renderer's pointer in place and the
    // check below would take it for a new one.
    _renderer = nullptr;
    // A side of 0 or less becomes 1 pixel.
    _surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        engine::Debug::LogError(std::string("Renderer: cannot make a software target: ") + SDL_GetError());
        return false;
    }
    return true;
}

// Tries an accelerated renderer first and falls back to software, logging a warning. The result is
// null only when both attempts fail.
std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, Options options) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(std::move(options)));
    r->_window = window;
    // Vsync is asked for only here; the software fallback is created without it.
    Uint32 flags = SDL_RENDERER_ACCELERATED | (r->_options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    r->_renderer = SDL_CreateRenderer(window, -1, flags);
    if (!r->_renderer) {
        engine::Debug::LogWarning(std::string("Renderer: no accelerated renderer (") + SDL_GetError() +
                                  "); drawing in software");
        r->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r->_renderer) {
        engine::Debug::LogError(std::string("Renderer: cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    return r;
}

// Empty when SDL cannot describe the renderer or gives it no name.
std::string SdlRenderer::DriverName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_renderer, &info) != 0 || !info.name) return {};
    return info.name;
}

// Both counts include entries whose texture is null.
std::size_t SdlRenderer::CachedTextureCount() const { return _caches->pictures.size(); }
std::size_t SdlRenderer::CachedTextCount() const { return _caches->texts.size(); }

// Loses nothing for good: the next draw finds no entries and uploads again from the engine's
// pixels, or lays the texts out anew.
void SdlRenderer::ReleaseTextures() { _caches->Release(); }

// The insertion succeeds only for a new key. Keys start with the kind of failure, as in
// "texture:7", so different failures of one source are each logged once.
void SdlRenderer::ReportOnce(const std::string& key, const std::string& message) {
    if (_caches->reported.insert(key).second) engine::Debug::LogError(message);
}

void SdlRenderer::Render(const engine::RenderFrame& frame) {
    // A software target follows the frame's size before anything is drawn. A frame with an empty
    // side leaves the target as it is.
    if (!_window && frame.width > 0 && frame.height > 0 && (frame.width != _surface->w || frame.height != _surface->h))
        if (!MakeSoftwareTarget(frame.width, frame.height)) return;
    Draw(frame);
    _rendered = true;
    // Comes before the counter moves on, so whatever was just drawn has age 0.
    _caches->Evict(_frame, _options.keepUnusedFrames);
    ++_frame;
    if (_window) {
        // ReadPixels draws this copy again, as a presented window cannot be read back reliably.
        _lastFrame = frame;
        SDL_RenderPresent(_renderer);
    } else {
        // With nothing to present, SDL may still hold queued commands; this makes it carry them
        // out on the surface.
        SDL_RenderFlush(_renderer);
    }
}

// Draws onto whichever target is current and never presents, so Capture can point it at a texture
// and ReadPixels can repeat a frame.
void SdlRenderer::Draw(const engine::RenderFrame& frame) {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(_renderer, &outW, &outH);
    // Frames are laid out in screen pixels; a window whose pixels differ (high density) scales them.
    float sx = frame.width > 0 ? static_cast<float>(outW) / frame.width : 1.0f;
    // A 540 by 960 frame on a 1080 by 1920 output is drawn at scale 2 both ways. An empty side
    // gives 1 instead of a division by zero.
    float sy = frame.height > 0 ? static_cast<float>(outH) / frame.height : 1.0f;
    SDL_RenderSetScale(_renderer, sx, sy);
    SDL_Color clear = ToSdl(frame.clearColor);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_renderer);
    // Remembers whether a clip is set, so that it is lifted once after clipped commands and not
    // before each unclipped one.
    bool clipping = false;
    for (const auto& command : frame.commands) {
        // Scroll views draw only inside their viewport.
        if (command.clipped) {
            // SDL clips to whole units: the start is rounded down and the size up, so x 10.3 with
            // width 20.2 becomes 10 to 31.
            SDL_Rect r{static_cast<int>(std::floor(command.clip.x)), static_cast<int>(std::floor(command.clip.y)),
                       static_cast<int>(std::ceil(command.clip.width)), static_cast<int>(std::ceil(command.clip.height))};
            SDL_RenderSetClipRect(_renderer, &r);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(_renderer, nullptr);
            clipping = false;
        }
        if (command.kind == engine::DrawCommand::Kind::Triangles) DrawTriangles(command);
        else DrawText(command);
    }
    // A clip left on after the last command would carry over into later drawing.
    if (clipping) SDL_RenderSetClipRect(_renderer, nullptr);
}

// Checks the indices, finds or uploads the texture, then draws by the cheapest way that fits:
// plain rectangle copies if FindRectCopies accepts the shape, otherwise SDL_RenderGeometry.
void SdlRenderer::DrawTriangles(const engine::DrawCommand& command) {
    const auto& verts = command.vertices;
    if (verts.empty()) return;
    const int n = static_cast<int>(verts.size());
    // Without indices the vertices themselves are taken in threes.
    const std::size_t count = command.indices.empty() ? verts.size() : command.indices.size();
    // With 4 vertices the valid indices are 0 to 3. A single bad index, or a count such as 4 that
    // leaves a triangle unfinished, drops the whole command.
    if (count % 3 != 0 || std::any_of(command.indices.begin(), command.indices.end(),
                                      [n](int i) { return i < 0 || i >= n; })) {
        ReportOnce("geometry:" + command.source,
                   "Renderer: \"" + command.source + "\" has indices that make no triangles; not drawn");
        return;
    }

    SDL_Texture* texture = nullptr;
    const engine::TexturePtr& source = command.texture ? command.texture : engine::Texture::White();
    auto& cached = _caches->pictures[source->id()];
    // A new entry has an empty source, which counts as expired. A failed one has a null texture
    // but a live source, so the upload is not tried again on every frame.
    if (!cached.texture && cached.source.expired()) {
        cached.source = source;
        const auto& px = source->pixels();
        // Expects 4 bytes per pixel: 16 by 8 needs exactly 512. A shorter buffer would make the
        // upload read past its end.
        if (source->width() <= 0 || source->height() <= 0 ||
            px.size() != static_cast<std::size_t>(source->width()) * source->height() * 4) {
            ReportOnce("texture:" + std::to_string(source->id()),
                       "Renderer: texture \"" + source->name() + "\" has no usable pixels; drawn untextured");
        } else {
            // The pixels are uploaded once, when the entry is made, and stay as they are until the
            // entry is dropped.
            cached.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               source->width(), source->height());
            if (cached.texture) {
                SDL_UpdateTexture(cached.texture, nullptr, px.data(), source->width() * 4);
                SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
            } else {
                ReportOnce("texture:" + std::to_string(source->id()),
                           "Renderer: cannot upload texture \"" + source->name() + "\": " + SDL_GetError());
            }
        }
    }
    // Failed entries are stamped too, which keeps the memory of the failure from ageing out while
    // the texture is in use.
    cached.lastUsed = _frame;
    // May be null; the shape is then drawn with its vertex colours alone.
    texture = cached.texture;
    if (texture && FindRectCopies(verts, command.indices, source->width(), source->height(), _caches->copies)) {
        CopyRects(_renderer, texture, _caches->copies, IsSoftware(_renderer), cached.sampledNearest);
        return;
    }

    // Declared out here because v and idx may point into it until the end of the method.
    Geometry tiled;
    const std::vector<engine::Vertex>* v = &verts;
    const std::vector<int>* idx = &command.indices;
    // Has to come before the clamping below, which would flatten every coordinate outside 0 to 1
    // onto the texture's edge.
    if (texture && NeedsTiling(verts)) {
        tiled = TileTextureCoordinates(verts, command.indices);
        v = &tiled.vertices;
        idx = &tiled.indices;
    }
    std::vector<SDL_Vertex> out(v->size());
    for (std::size_t i = 0; i < v->size(); ++i) {
        const auto& p = (*v)[i];
        out[i].position = {p.x, p.y};
        out[i].color = ToSdl(p.color);
        out[i].tex_coord = {std::clamp(p.u, 0.0f, 1.0f), std::clamp(p.v, 0.0f, 1.0f)};
    }
    std::vector<int> apart;
    // The count passed in is the index the spare vertex gets below: with 4 vertices, the rewritten
    // indices can refer to number 4. Nothing may be appended to `out` in between.
    if (texture && !idx->empty() && IsSoftware(_renderer) && KeepTrianglesApart(*idx, static_cast<int>(out.size()), apart)) {
        SDL_Vertex spare{};
        spare.position = out.front().position;
        spare.color = SDL_Color{0, 0, 0, 0};
        out.push_back(spare);
        idx = &apart;
    }
    // Only tiling can leave nothing here, since an empty command returned at the top.
    if (out.empty()) return;
    // Applies to shapes without a texture; textured ones use the blend mode set on the texture.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    if (SDL_RenderGeometry(_renderer, texture, out.data(), static_cast<int>(out.size()),
                           idx->empty() ? nullptr : idx->data(), static_cast<int>(idx->size())) != 0)
        ReportOnce("draw:" + command.source,
                   "Renderer: cannot draw \"" + command.source + "\": " + std::string(SDL_GetError()));
}

// Finds the laid-out image by its key, or has the text renderer make it, then copies it to its
// aligned place in the rectangle.
void SdlRenderer::DrawText(const engine::DrawCommand& command) {
    if (command.text.empty() || command.color.a <= 0.0f) return;
    if (!_text->HasFonts()) return;  // said once by the text renderer
    auto [ax, ay] = AlignFactors(command.align);
    SDL_Color rgb = ToSdl(command.color);
    SDL_Color outline = ToSdl(command.outlineColor);
    // The alpha is tested after rounding to a byte: 0.001 becomes 0, and the text is treated as
    // having no outline.
    const bool outlined = command.outlinePixels > 0 && outline.a > 0;
    // Rounded values let nearly equal texts share an image: a wrap width of 200.7 is keyed as 200,
    // an outline of 1.3 pixels as 5 quarters, and centring as 1 half. Outline fields are 0 without
    // an outline, so an unused outline colour makes no extra entries.
    TextKey key{command.text,
                static_cast<int>(std::lround(command.fontPixels)),
                command.bold,
                (std::uint32_t(rgb.r) << 16) | (std::uint32_t(rgb.g) << 8) | rgb.b,
                command.wrap ? std::max(0, static_cast<int>(std::floor(command.rect.width))) : 0,
                static_cast<int>(ax * 2),
                outlined ? static_cast<int>(std::lround(command.outlinePixels * 4)) : 0,
                outlined ? (std::uint32_t(outline.r) << 24) | (std::uint32_t(outline.g) << 16) |
                               (std::uint32_t(outline.b) << 8) | outline.a
                         : 0};
    auto it = _caches->texts.find(key);
    if (it == _caches->texts.end()) {
        TextStyle style{command.fontPixels, command.bold, command.color, key.wrapWidth, ax};
        if (outlined) {
            // Taken back from the key, so the image fits every command that shares it: 5 quarters
            // give 1.25 pixels.
            style.outlinePixels = static_cast<float>(key.outline) / 4;
            style.outlineColor = command.outlineColor;
        }
        TextImage image = _text->Render(command.text, style);
        Caches::Text entry;
        if (image.width > 0) {
            entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                              image.height);
            if (entry.texture) {
                SDL_UpdateTexture(entry.texture, nullptr, image.rgba.data(), image.width * 4);
                SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
            } else {
                ReportOnce("text:" + command.source,
                           "Renderer: cannot make the text of \"" + command.source + "\": " + SDL_GetError());
            }
            entry.width = image.width;
            entry.height = image.height;
            entry.margin = image.margin;
        }
        // The key is moved only here, after its last use. The map entry now holds the texture
        // pointer.
        it = _caches->texts.emplace(std::move(key), entry).first;
    }
    it->second.lastUsed = _frame;
    if (!it->second.texture) return;
    // Alpha is applied when drawing, so a fading text keeps its texture.
    SDL_SetTextureAlphaMod(it->second.texture, rgb.a);
    const float w = static_cast<float>(it->second.width), h = static_cast<float>(it->second.height);
    // The letters line up as without an outline; the outline spills around them.
    const float m = static_cast<float>(it->second.margin);
    // The letters are aligned without their margin, then the whole image is shifted back by it.
    // With x 10, width 100, an image 50 wide, margin 3 and centring: the letters take 44, half of
    // the remaining 56 is 28, so they start at 38 and the image at 35. A text wider than its
    // rectangle gets a negative remainder and sticks out.
    SDL_FRect dst{std::round(command.rect.x + (command.rect.width - (w - 2 * m)) * ax) - m,
                  std::round(command.rect.y + (command.rect.height - (h - 2 * m)) * ay) - m, w, h};
    SDL_RenderCopyF(_renderer, it->second.texture, nullptr, &dst);
}

// Takes no wrap width and no outline, so neither affects the result.
engine::Vec2 SdlRenderer::MeasureText(const std::string& text, float fontPixels, bool bold) {
    return _text->Measure(text, fontPixels, bold);
}

// Leaves _lastFrame, _rendered and the frame counter alone, so a later ReadPixels still returns
// the last rendered frame. Whenever SDL fails, the base class supplies the picture.
engine::TexturePtr SdlRenderer::Capture(const engine::RenderFrame& frame, float scale) {
    int w = 0, h = 0;
    CaptureSize(frame, scale, w, h);
    // A reference to the cached pointer, so each assignment below also updates the cache.
    SDL_Texture*& target = _caches->captureTarget;
    if (target) {
        int tw = 0, th = 0;
        // Reused only at exactly the same size; a target that cannot be queried is replaced too.
        if (SDL_QueryTexture(target, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h) {
            SDL_DestroyTexture(target);
            target = nullptr;
        }
    }
    if (!target) target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) {
        ReportOnce("capture", std::string("Renderer: cannot draw off the screen (") + SDL_GetError() +
                                  "); captures are plain grey");
        return IRenderer::Capture(frame, scale);
    }
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, target) != 0) {
        ReportOnce("capture", std::string("Renderer: cannot draw off the screen (") + SDL_GetError() +
                                  "); captures are plain grey");
        return IRenderer::Capture(frame, scale);
    }
    // The target is smaller than the frame: Draw scales to it.
    Draw(frame);
    // Draw leaves its scale set. Resetting it is harmless to later frames, because each Draw sets
    // its own.
    SDL_RenderSetScale(_renderer, 1.0f, 1.0f);
    std::vector<std::uint32_t> words(static_cast<std::size_t>(w) * h);
    int read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, words.data(), w * 4);
    // Restored before the result is checked, so a failed read does not leave later frames going
    // into the capture texture.
    SDL_SetRenderTarget(_renderer, previous);
    if (read != 0) {
        ReportOnce("capture-read", std::string("Renderer: cannot read a capture back: ") + SDL_GetError());
        return IRenderer::Capture(frame, scale);
    }
    std::vector<std::uint8_t> rgba(words.size() * 4);
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::uint32_t p = words[i];
        // Takes the word apart by shifting: 0x80FF4020 gives red FF, green 40 and blue 20. Its
        // alpha is dropped and 255 stored.
        rgba[i * 4 + 0] = static_cast<std::uint8_t>(p >> 16);
        rgba[i * 4 + 1] = static_cast<std::uint8_t>(p >> 8);
        rgba[i * 4 + 2] = static_cast<std::uint8_t>(p);
        rgba[i * 4 + 3] = 255;
    }
    return engine::Texture::Create(w, h, std::move(rgba), "capture");
}

// Needs an earlier Render. A software target still holds its pixels and is read directly; width
// and height may already have changed when this returns false.
bool SdlRenderer::ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) {
    if (!_rendered) {
        engine::Debug::LogError("Renderer: nothing has been drawn yet");
        return false;
    }
    // A window's back buffer is undefined after presenting: draw the frame again, without presenting it.
    if (_window) Draw(_lastFrame);
    SDL_RenderSetScale(_renderer, 1.0f, 1.0f);
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        engine::Debug::LogError(std::string("Renderer: no pixels to read: ") + SDL_GetError());
        return false;
    }
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(width) * height * 4);
    // ARGB8888 is a native-endian 32-bit word, the same layout Cairo uses.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, bgra.data(), width * 4) != 0) {
        engine::Debug::LogError(std::string("Renderer: cannot read the pixels: ") + SDL_GetError());
        return false;
    }
    rgba.resize(bgra.size());
    // Read as whole words, so the shifts below find the channels whatever the machine's byte
    // order.
    const auto* words = reinterpret_cast<const std::uint32_t*>(bgra.data());
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        std::uint32_t p = words[i];
        rgba[i * 4 + 0] = static_cast<std::uint8_t>(p >> 16);
        rgba[i * 4 + 1] = static_cast<std::uint8_t>(p >> 8);
        rgba[i * 4 + 2] = static_cast<std::uint8_t>(p);
        rgba[i * 4 + 3] = 255;
    }
    return true;
}

// Takes the pixels from ReadPixels and packs them into a Cairo image, which writes the PNG.
bool SdlRenderer::SaveScreenshot(const std::string& path) {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    if (!ReadPixels(w, h, rgba)) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    // Cairo wants pending drawing finished before its memory is touched, and mark_dirty afterwards
    // so that it notices the change.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        // Rows are found by Cairo's stride, which need not equal the width times 4.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        const std::uint8_t* src = &rgba[static_cast<std::size_t>(y) * w * 4];
        for (int x = 0; x < w; ++x, src += 4)
            row[x] = 0xFF000000u | (std::uint32_t(src[0]) << 16) | (std::uint32_t(src[1]) << 8) | src[2];
    }
    cairo_surface_mark_dirty(surface);
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    // Freed before the status is looked at, so a failed write does not leak it.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        engine::Debug::LogError("Renderer: cannot write the screenshot " + path + ": " + cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace platform::sdl
