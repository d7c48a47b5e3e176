#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

namespace platform::sdl {

namespace {
bool HasVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void SdlClipboard::Copy(const std::string& text) {
    _fallback.Copy(text);
    if (HasVideo()) SDL_SetClipboardText(text.c_str());
}

std::string SdlClipboard::Paste() {
    if (!HasVideo()) return _fallback.Paste();
    char* held = SDL_GetClipboardText();
    std::string text = held ? held : "";
    SDL_free(held);
    return text;
}

}  // namespace platform::sdl
