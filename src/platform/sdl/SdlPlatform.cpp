#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/sdl/SdlDevice.h"

namespace platform::sdl {

namespace {
// Drivers that open no window anyone can see.
bool ShowsNothing(const char* driver) {
    if (!driver) return true;
    std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || name != asked;
}

void SetIcon(SDL_Window* window, const engine::Texture& icon) {
    // A copy: SDL may keep reading the pixels while it converts them.
    std::vector<std::uint8_t> pixels = icon.pixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width(), icon.height(), 32,
                                                              icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}
// A Linux desktop with neither an X nor a Wayland display nor a video device
// shows nothing: say so before SDL's drivers probe (and log) their way there.
bool NoDisplayAtAll() {
#if defined(__linux__) && !defined(__ANDROID__)
    auto set = [](const char* name) {
        const char* v = SDL_getenv(name);
        return v && *v;
    };
    if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER")) return false;
    std::error_code ignored;
    return !std::filesystem::exists("/dev/dri", ignored);
#else
    return false;
#endif
}
}  // namespace

Result<std::unique_ptr<SdlPlatform>> SdlPlatform::Create(const Options& options) {
    if (NoDisplayAtAll())
        return Error("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set and there is no video device)");
    // One pointer: no mouse events made up from touches, no touches made up from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The phone's Back button arrives as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");

    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return Error(std::string("no display to open a window on (") + SDL_GetError() + ")");
    p->_videoInit = true;
    if (ShowsNothing(SDL_GetCurrentVideoDriver()))
        return Error("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set and there is no video device)");
    bool resizable = options.resizable;
#ifdef __EMSCRIPTEN__
    // In a page the page sizes the canvas (platform/web), not SDL's own resize handling.
    resizable = false;
#endif
    Uint32 flags = (resizable ? SDL_WINDOW_RESIZABLE : 0) | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    p->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!p->_window) return Error(std::string("cannot open a window (") + SDL_GetError() + ")");
    if (options.icon) SetIcon(p->_window, *options.icon);
    // SDL lets the screen saver run again with each new window: the game's choice stands.
    KeepScreenOn(Application::screenNeverSleeps());
    p->_renderer = SdlRenderer::CreateForWindow(p->_window, options.renderer);
    if (!p->_renderer) return Error(std::string("cannot draw in the window (") + SDL_GetError() + ")");
    int w = 0, h = 0;
    p->WindowSize(w, h);
    p->_input.SetScreenSize(w, h);
    // Typing starts switched on on a desktop; it stays off until a text field asks.
    SDL_StopTextInput();
    return Result<std::unique_ptr<SdlPlatform>>(std::move(p));
}

SdlPlatform::~SdlPlatform() {
    _renderer.reset();
    if (_window) SDL_DestroyWindow(_window);
    if (_videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::SetTextInput(bool on) {
    if (on == _textInput) return;
    _textInput = on;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

void SdlPlatform::WindowSize(int& width, int& height) const { SDL_GetWindowSize(_window, &width, &height); }

std::vector<engine::InputEvent> SdlPlatform::PollEvents() {
    std::vector<engine::InputEvent> events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) _input.Translate(e, events);
    if (_input.TakeTexturesLost()) {
        _renderer->ReleaseTextures();
        engine::InputEvent again;
        again.kind = engine::InputEvent::Kind::Exposed;
        events.push_back(again);
    }
    return events;
}

void SdlPlatform::WaitForEvent(double seconds) {
    if (seconds <= 0) return;
    // Whole milliseconds, rounded up so the loop never wakes just before what is due.
    int ms = seconds >= 3600 ? 3600 * 1000 : static_cast<int>(seconds * 1000) + 1;
    SDL_WaitEventTimeout(nullptr, ms);
}

void SdlPlatform::WakeUp() {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

}  // namespace platform::sdl
