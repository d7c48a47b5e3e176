/*
 * Answers the game's questions about its device from a few file-wide settings, falling back to the
 * environment or the SDL layer where none is set. The folders, language override and opener share
 * one mutex; the frame rate and the sleep flag are atomics read without it. Calls into SDL or an
 * opener are made with the mutex released.
 */
#include "platform/Application.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "platform/sdl/SdlDevice.h"

namespace platform {

namespace {

// Not recursive: persistentDataPath calls DefaultDataFolder while holding it, so that function
// must not lock it.
std::mutex g_mutex;
std::filesystem::path g_explicitFolder;
std::filesystem::path g_createdFolder;  // the last folder known to exist
std::string g_languageOverride;
Application::UrlOpener g_opener;
std::atomic<int> g_targetFrameRate{60};
std::atomic<bool> g_screenNeverSleeps{false};

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path p(value);
    // Relative values are invalid for these variables and would depend on the working folder.
    return p.is_absolute() ? p : std::filesystem::path{};
}

}  // namespace

// A relative XDG_DATA_HOME counts as unset and falls through to HOME; the temporary folder is the
// last resort.
std::filesystem::path Application::DefaultDataFolder() {
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg / "quenby";
    if (auto home = FromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / "quenby";
    return std::filesystem::temp_directory_path() / "quenby";
}

void Application::SetPersistentDataPath(const std::filesystem::path& folder) {
    std::lock_guard lock(g_mutex);
    g_explicitFolder = folder;
}

std::string Application::persistentDataPath() {
    std::lock_guard lock(g_mutex);
    std::filesystem::path folder = g_explicitFolder.empty() ? DefaultDataFolder() : g_explicitFolder;
    folder = folder.lexically_normal();
    // A trailing separator leaves an empty file name: "/data/quenby/" becomes "/data/quenby". The
    // root is kept as it is.
    if (!folder.has_filename() && folder != folder.root_path()) folder = folder.parent_path();
    // Skips the disk once the folder is known. A failure is not remembered, so the next call tries
    // again; the path is returned either way.
    if (folder != g_createdFolder) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) engine::Debug::LogError("Cannot create the data folder " + folder.string() + ": " + ec.message());
        else g_createdFolder = folder;
    }
    return folder.string();
}

std::string Application::SystemLanguage() {
    {
        std::lock_guard lock(g_mutex);
        if (!g_languageOverride.empty()) return g_languageOverride;
    }
    std::string code = sdl::PreferredLanguage();
    return code.empty() ? "en" : code;
}

void Application::OverrideSystemLanguage(const std::string& code) {
    std::lock_guard lock(g_mutex);
    g_languageOverride = code;
}

bool Application::IsOpenableUrl(const std::string& address) {
    auto colon = address.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = address.substr(0, colon);
    // Lowers ASCII letters only, whatever the locale, so "HTTPS" matches "https".
    for (char& ch : scheme)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    bool web = scheme == "http" || scheme == "https";
    if (!web && scheme != "mailto" && scheme != "market") return false;
    if (web && address.compare(colon, 3, "://") != 0) return false;
    if (address.size() <= colon + (web ? 3 : 1)) return false;
    // Read as unsigned so that UTF-8 bytes from 0x80 up don't turn negative and count as control
    // characters.
    for (unsigned char ch : address)
        if (ch <= 0x20 || ch == 0x7F) return false;
    return true;
}

void Application::SetUrlOpener(UrlOpener opener) {
    std::lock_guard lock(g_mutex);
    g_opener = std::move(opener);
}

bool Application::OpenURL(const std::string& address) {
    if (!IsOpenableUrl(address)) {
        engine::Debug::LogWarning("Open address: refused \"" + address + "\"");
        return false;
    }
    // Copied so that the opener runs unlocked and may itself call SetUrlOpener.
    UrlOpener opener;
    {
        std::lock_guard lock(g_mutex);
        opener = g_opener;
    }
    return opener ? opener(address) : sdl::OpenUrl(address);
}

int Application::targetFrameRate() { return g_targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) { g_targetFrameRate = framesPerSecond; }

bool Application::screenNeverSleeps() { return g_screenNeverSleeps; }

void Application::SetScreenNeverSleeps(bool never) {
    g_screenNeverSleeps = never;
    sdl::KeepScreenOn(never);
}

void Application::Quit() { engine::Engine::Current().RequestQuit(); }

}  // namespace platform
