#pragma once
// The desktop (and, through SDL's ports, phone) shell: SDL's video start-up,
// the game's window with its renderer, and the event pump.
#include <memory>
#include <string>
#include <vector>

#include "engine/InputEvent.h"
#include "engine/Render.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "base/Result.h"

namespace platform::sdl {

class SdlPlatform {
public:
    struct Options {
        int width = 540;  // portrait, like the phone it stands in for
        int height = 960;
        std::string title = "Quenby";
        bool resizable = true;
        bool hidden = false;
        // The window's icon (straight RGBA); none keeps the desktop's default.
        engine::TexturePtr icon;
        SdlRenderer::Options renderer;
    };

    // Fails, saying why, when there is no display, no window or no renderer.
    // A video driver that shows nothing (SDL's offscreen and dummy ones, which
    // it falls back to without a display) counts as no display unless
    // SDL_VIDEODRIVER asked for it by name.
    static Result<std::unique_ptr<SdlPlatform>> Create(const Options& options);
    static Result<std::unique_ptr<SdlPlatform>> Create() { return Create(Options{}); }
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    SdlRenderer& renderer() { return *_renderer; }
    SDL_Window* window() const { return _window; }
    // The window's size in the units the frames and pointer events use.
    void WindowSize(int& width, int& height) const;

    // Everything that happened since the last call, in order.
    std::vector<engine::InputEvent> PollEvents();
    // Sleeps until an event comes, WakeUp is called, or `seconds` have passed.
    void WaitForEvent(double seconds);
    // Ends a WaitForEvent early; safe from any thread.
    static void WakeUp();
    // Typing on or off; on a phone this shows or hides the keyboard.
    void SetTextInput(bool on);

private:
    SdlPlatform() = default;

    bool _videoInit = false;
    bool _textInput = false;
    SDL_Window* _window = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    SdlInput _input;
};

}  // namespace platform::sdl
