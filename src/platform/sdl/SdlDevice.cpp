/*
 * Wraps SDL's locale, link, screen saver and haptic calls. PreferredLanguage cuts its answer out
 * of PreferredLocale's. SdlVibrator opens device 0 once, in its constructor, and holds it until
 * destruction; if a step fails it keeps no handle and ignores requests.
 */
#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include "engine/Debug.h"

namespace platform::sdl {

std::string PreferredLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    // Either string may be null, and both are copied before the list that holds them is freed.
    std::string code = locales[0].language ? locales[0].language : "";
    std::string country = locales[0].country ? locales[0].country : "";
    SDL_free(locales);
    for (char& ch : code)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    // "C" and "POSIX" name no language.
    if (code.empty() || code == "c" || code == "posix") return {};
    for (char& ch : country)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return country.empty() ? code : code + "-" + country;
}

std::string PreferredLanguage() {
    std::string locale = PreferredLocale();
    // Without a dash find returns npos and substr keeps everything, so "en-US" and "en" both give
    // "en".
    return locale.substr(0, locale.find('-'));
}

bool OpenUrl(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    engine::Debug::LogWarning(std::string("Open address: the system could not (") + SDL_GetError() + ")");
    return false;
}

void KeepScreenOn(bool on) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

SdlVibrator::SdlVibrator() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    // Set before the device is looked for, so the destructor shuts the subsystem down even when
    // none opens.
    _init = true;
    if (SDL_NumHaptics() < 1) return;
    SDL_Haptic* h = SDL_HapticOpen(0);
    if (!h) return;
    if (SDL_HapticRumbleSupported(h) != SDL_TRUE || SDL_HapticRumbleInit(h) != 0) {
        SDL_HapticClose(h);
        return;
    }
    _haptic = h;
}

SdlVibrator::~SdlVibrator() {
    if (_haptic) SDL_HapticClose(static_cast<SDL_Haptic*>(_haptic));
    if (_init) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlVibrator::Vibrate(int milliseconds) {
    if (_haptic && milliseconds > 0)
        SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(_haptic), 1.0f, static_cast<Uint32>(milliseconds));
}

}  // namespace platform::sdl
