#pragma once
// The desktop (and, through SDL's ports, phone) shell: SDL's video start-up,
// the game's window with its renderer, and the event pump.
#include <memory>
#include <string>
#include <vector>

#include "engine/InputEvent.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform::sdl {

class SdlPlatform {
public:
    struct Options {
        int width = 540;  // portrait, like the phone it stands in for
        int height = 960;
        std::string title = "Quenby";
        bool resizable = true;
        bool hidden = false;
        SdlRenderer::Options renderer;
    };

    // Nothing (and a log line saying why) when there is no display or no renderer.
    static std::unique_ptr<SdlPlatform> Create(const Options& options);
    static std::unique_ptr<SdlPlatform> Create() { return Create(Options{}); }
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    SdlRenderer& renderer() { return *_renderer; }
    SDL_Window* window() const { return _window; }
    // The window's size in the units the frames and pointer events use.
    void WindowSize(int& width, int& height) const;

    // Everything that happened since the last call, in order.
    std::vector<engine::InputEvent> PollEvents();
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
