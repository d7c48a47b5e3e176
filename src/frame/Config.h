#pragma once
// The start settings, applied once when its scene starts: the frame rate,
// a screen that never sleeps, the camera for screens taller than 2:1, the log
// switched off, one touch; and on the first launch (when isFirstLaunchSettings
// is set) the language from the system's, and for a player with no progress
// yet level 1 of pack "1" started 1.0 s later.
#include <functional>
#include <string>

#include "engine/Component.h"

class Config : public engine::Component {
public:
    static constexpr int SizeForTwoToOne = 6;
    static constexpr int FrameRate = 60;
    static constexpr float FirstLevelDelay = 1.0f;
    static constexpr const char* FirstLaunchKey = "firstLaunch";

    bool isStartConfig = false;  // read by nothing
    bool isFirstLaunchSettings = false;
    // Whether the local database holds the default progress; resolves the
    // database on each call (the scene's builder sets it).
    std::function<bool()> isDefaultProgress;
    // The command line asked to keep the log (--log); otherwise DisableLog switches it off.
    bool keepLog = false;

    void DisableLog();
    void SetLocalization();
    void ScreenConfig();
    // The language name given to the localization for a system language (ISO 639 code).
    static std::string LanguageFor(const std::string& systemLanguage);

protected:
    void Start() override;
};
