#pragma once
// The app as the device sees it: where the player's files live, the device's
// language, opening an address in the browser or mail app, the frame-rate cap
// the main loop keeps, and quitting.
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

class Application {
public:
    // The per-user data folder, without a trailing separator (the game appends
    // "/name"). An explicit folder wins; otherwise $XDG_DATA_HOME/quenby, else
    // ~/.local/share/quenby. Created when first asked for.
    static std::string persistentDataPath();

    // For the command line, a phone's app folder, or tests; empty returns to the default.
    static void SetPersistentDataPath(const std::filesystem::path& folder);

    // The folder the default rules pick from the environment (not created).
    static std::filesystem::path DefaultDataFolder();

    // The device's first preferred language as a lower-case ISO 639 code ("en",
    // "ru", "be", ...); "en" when the device names none. An override (tests, a
    // command line) wins; empty returns to the device's.
    static std::string SystemLanguage();
    static void OverrideSystemLanguage(const std::string& code);

    // Opens a web or mail address with the device's own app, never through a
    // shell. Only http, https, mailto and market addresses without spaces or
    // control characters are passed on; anything else is refused and logged.
    static bool OpenURL(const std::string& address);
    static bool IsOpenableUrl(const std::string& address);
    // What opens them (the device by default); tests put a recorder here. Empty restores the device.
    using UrlOpener = std::function<bool(const std::string&)>;
    static void SetUrlOpener(UrlOpener opener);

    // Frames per second the main loop keeps at most; 0 or less: as fast as the display goes.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Keeps the screen from dimming or sleeping while the game runs (the
    // window's screen saver is held off; applied again when a window opens).
    static bool screenNeverSleeps();
    static void SetScreenNeverSleeps(bool never);

    // Ends the app after this frame's quit callbacks (Engine::RequestQuit).
    static void Quit();
};

}  // namespace platform
