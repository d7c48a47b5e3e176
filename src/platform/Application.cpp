#include "platform/Application.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/Debug.h"

namespace platform {

namespace {

std::mutex g_mutex;
std::filesystem::path g_explicitFolder;
std::filesystem::path g_createdFolder;  // the last folder known to exist

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path p(value);
    // Relative values are invalid for these variables and would depend on the working folder.
    return p.is_absolute() ? p : std::filesystem::path{};
}

}  // namespace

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
    if (!folder.has_filename() && folder != folder.root_path()) folder = folder.parent_path();
    if (folder != g_createdFolder) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) engine::Debug::LogError("Cannot create the data folder " + folder.string() + ": " + ec.message());
        else g_createdFolder = folder;
    }
    return folder.string();
}

}  // namespace platform
