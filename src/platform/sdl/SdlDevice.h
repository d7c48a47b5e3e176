#pragma once
// Small device services SDL offers on every platform it runs on.
#include <string>

#include "platform/Vibrator.h"

namespace platform::sdl {

// The language of the first preferred locale, lower-case ("" when none).
std::string PreferredLanguage();
// The first preferred locale as "ll-CC" (or "ll" without a country; "" when none).
std::string PreferredLocale();
// Hands the address to the system (xdg-open, the browser, an Android intent).
bool OpenUrl(const std::string& address);
// Holds the screen saver off (or lets it be); nothing before a window exists.
void KeepScreenOn(bool on);

// The device vibrator as SDL's first haptic device (a phone's vibrator on Android).
class SdlVibrator : public Vibrator::Device {
public:
    SdlVibrator();
    ~SdlVibrator() override;
    SdlVibrator(const SdlVibrator&) = delete;
    SdlVibrator& operator=(const SdlVibrator&) = delete;
    bool HasVibrator() override { return _haptic != nullptr; }
    void Vibrate(int milliseconds) override;

private:
    bool _init = false;
    void* _haptic = nullptr;
};

}  // namespace platform::sdl
