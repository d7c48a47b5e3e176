#pragma once
// The player's choice of the high-contrast, colour-blind-safe look, stored
// with the other switches: "HighContrast" (float; above 0.001 is on, absent
// is off). The settings window calls IsOn/Set; what draws listens to
// `changed`. The setting "highContrast" (settings file, QUENBY_HIGH_CONTRAST,
// --set highContrast=on) sets the stored choice at start.
#include "engine/Signal.h"

namespace platform {

class Settings;

class ContrastSetting {
public:
    static constexpr const char* PrefsKey = "HighContrast";

    // Off while no preferences are installed (tools, a look at the art).
    static bool IsOn();
    // Stores the choice; `changed` is raised when it differs from the stored one.
    static void Set(bool on);
    // The setting, when given, becomes the stored choice.
    static void ApplySetting(const Settings& settings);

    static engine::Signal<bool> changed;
};

}  // namespace platform
