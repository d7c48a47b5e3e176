#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/Debug.h"

namespace platform::sdl {

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const Options& options) {
    // One pointer: no mouse events made up from touches, no touches made up from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The phone's Back button arrives as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");

    std::unique_ptr<SdlPlatform> p(new SdlPlatform());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Debug::LogError(std::string("Window: no display (") + SDL_GetError() + ")");
        return nullptr;
    }
    p->_videoInit = true;
    Uint32 flags = (options.resizable ? SDL_WINDOW_RESIZABLE : 0) | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    p->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!p->_window) {
        engine::Debug::LogError(std::string("Window: cannot open one (") + SDL_GetError() + ")");
        return nullptr;
    }
    p->_renderer = SdlRenderer::CreateForWindow(p->_window, options.renderer);
    if (!p->_renderer) return nullptr;
    int w = 0, h = 0;
    p->WindowSize(w, h);
    p->_input.SetScreenSize(w, h);
    // Typing starts switched on on a desktop; it stays off until a text field asks.
    SDL_StopTextInput();
    return p;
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
    if (_input.TakeTexturesLost()) _renderer->ReleaseTextures();
    return events;
}

}  // namespace platform::sdl
