#pragma once
// The engine's renderer on SDL2: into a window (presented after every frame,
// with vsync) or into a surface with no window (headless screenshots). Both
// draw the same way: triangles with SDL_RenderGeometry, texts through SDL2_ttf.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Render.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace platform::sdl {

class TextRenderer;

class SdlRenderer : public engine::IRenderer {
public:
    struct Options {
        std::vector<std::filesystem::path> fontFolders;  // empty: the usual places
        int keepUnusedFrames = 300;  // a texture not drawn for this many frames is released
        bool vsync = true;           // window target only
    };

    // Nothing (and a log line) when SDL cannot make the renderer.
    static std::unique_ptr<SdlRenderer> CreateSoftware(int width, int height, Options options);
    static std::unique_ptr<SdlRenderer> CreateSoftware(int width, int height) { return CreateSoftware(width, height, {}); }
    // The renderer must go before its window does.
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, Options options);
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window) { return CreateForWindow(window, {}); }
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws the frame; a software target takes the frame's size.
    void Render(const engine::RenderFrame& frame) override;
    bool SaveScreenshot(const std::string& path) override;
    engine::Vec2 MeasureText(const std::string& text, float fontPixels, bool bold) override;
    // Draws into a texture of its own and reads it back; the screen is not touched.
    engine::TexturePtr Capture(const engine::RenderFrame& frame, float scale) override;

    // The pixels of the last frame as straight RGBA (opaque: a screen has no see-through parts).
    bool ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba);
    // After SDL reports that the device lost its textures.
    void ReleaseTextures();

    bool IsWindowTarget() const { return _window != nullptr; }
    std::string DriverName() const;
    std::size_t CachedTextureCount() const;
    std::size_t CachedTextCount() const;
    SDL_Renderer* handle() const { return _renderer; }

private:
    struct Caches;
    explicit SdlRenderer(Options options);
    bool MakeSoftwareTarget(int width, int height);
    void Draw(const engine::RenderFrame& frame);
    void DrawTriangles(const engine::DrawCommand& command);
    void DrawText(const engine::DrawCommand& command);
    void ReportOnce(const std::string& key, const std::string& message);

    Options _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    std::unique_ptr<TextRenderer> _text;
    std::unique_ptr<Caches> _caches;
    engine::RenderFrame _lastFrame;  // window target: drawn again for a screenshot
    bool _rendered = false;
    long long _frame = 0;
};

}  // namespace platform::sdl
