#include "platform/ContrastSetting.h"

#include <string>

#include "engine/Debug.h"
#include "platform/PlayerPrefs.h"
#include "platform/Settings.h"

namespace platform {

engine::Signal<bool> ContrastSetting::changed;

bool ContrastSetting::IsOn() { return PlayerPrefs::IsInstalled() && PlayerPrefs::GetFloat(PrefsKey, 0.0f) > 0.001f; }

void ContrastSetting::Set(bool on) {
    const bool was = IsOn();
    PlayerPrefs::SetFloat(PrefsKey, on ? 1.0f : 0.0f);
    if (was != on) changed(on);
}

void ContrastSetting::ApplySetting(const Settings& settings) {
    auto given = settings.Find(Settings::HighContrast);
    if (!given) return;
    const bool on = settings.GetBool(Settings::HighContrast, true);
    if (on != settings.GetBool(Settings::HighContrast, false)) {
        engine::Debug::LogWarning(std::string("highContrast is on or off, not '") + *given + "'; the stored choice stays");
        return;
    }
    Set(on);
}

}  // namespace platform
