#pragma once
// The settings family's windows in the window layer: the settings window
// (type Settings), the language window (LanguageSelector) and the rating
// offer (RateUsOffer), built on the shared window frame.
#include "engine/Object.h"

class WLanguageSelector;
class WRateOffer;
class WSettings;

namespace app {

struct WindowLayer;

struct SettingsWindows {
    engine::Handle<WSettings> settings;
    engine::Handle<WLanguageSelector> languages;
    engine::Handle<WRateOffer> rateOffer;
};

SettingsWindows BuildSettingsWindows(const WindowLayer& layer);

}  // namespace app
