#include "platform/Resources.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/Debug.h"
#include "platform/Files.h"

#ifndef QUENBY_ASSETS_DIR
#define QUENBY_ASSETS_DIR "assets"
#endif

namespace platform {

namespace {

// The empty extension comes first, so a file with the exact name wins over one that needs an
// extension added.
constexpr const char* Extensions[] = {"", ".json", ".txt", ".bytes"};

std::mutex g_mutex;
std::filesystem::path g_explicitFolder;
std::map<std::string, std::filesystem::path> g_overlays;

// Where the running binary lives; empty when the system does not say.
std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

// base/path under the first extension that names a file.
std::optional<std::filesystem::path> FirstFound(const std::filesystem::path& base, const std::string& path) {
    for (const char* ext : Extensions) {
        std::filesystem::path candidate = base / path;
        // += appends to the name without a separator, so "map1" becomes "map1.json". A dot already
        // in the name is left alone.
        candidate += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

bool Resources::IsAcceptablePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.find('\0') != std::string::npos || path.find(':') != std::string::npos) return false;
    // Backslashes count as separators too, so "..\\x" is refused as well.
    std::size_t start = 0;
    // Checks one segment per turn, cut at either kind of slash. "Maps//x" has an empty segment in
    // the middle and "Maps/" an empty one at the end, so both are refused.
    for (;;) {
        std::size_t end = path.find_first_of("/\\", start);
        std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (segment == ".." || segment == "." || segment.empty()) return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

std::filesystem::path Resources::AssetsFolder() {
    {
        std::lock_guard lock(g_mutex);
        if (!g_explicitFolder.empty()) return g_explicitFolder;
    }
    if (const char* env = std::getenv("QUENBY_ASSETS_DIR"); env && *env) return env;
    // The search runs once, on first need, and its result is kept. The explicit folder and the
    // environment variable are looked at on every call, so they can still take over later.
    static const std::filesystem::path found = FindAssetsFolder(ExecutableFolder(), QUENBY_ASSETS_DIR);
    return found;
}

std::filesystem::path Resources::FindAssetsFolder(const std::filesystem::path& exeFolder,
                                                  const std::filesystem::path& checkoutAssets) {
    if (!exeFolder.empty()) {
        // For a binary in /usr/bin these are /usr/bin/assets and /usr/share/quenby.
        for (const std::filesystem::path& candidate : {exeFolder / "assets", exeFolder.parent_path() / "share" / "quenby"}) {
            std::error_code ec;
            if (std::filesystem::is_directory(candidate / "Maps", ec)) return candidate;
        }
    }
    return checkoutAssets;
}

void Resources::SetOverlay(const std::string& segment, const std::filesystem::path& folder) {
    std::lock_guard lock(g_mutex);
    if (folder.empty())
        g_overlays.erase(segment);
    else
        g_overlays[segment] = folder;
}

void Resources::SetAssetsFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(g_mutex);
    g_explicitFolder = folder;
}

std::optional<std::filesystem::path> Resources::Find(const std::string& path) {
    if (!IsAcceptablePath(path)) {
        engine::Debug::LogError("Resources: refused path \"" + path + "\"");
        return std::nullopt;
    }
    std::string segment = path.substr(0, path.find_first_of("/\\"));
    // Copied out so the lock ends before the search. AssetsFolder takes the same mutex, which is
    // not recursive, so calling it with the lock held would deadlock.
    std::filesystem::path overlay;
    {
        std::lock_guard lock(g_mutex);
        if (auto it = g_overlays.find(segment); it != g_overlays.end()) overlay = it->second;
    }
    // For "Maps/1/map1" the overlay is asked for "1/map1". A path of a single segment has no rest
    // to look for and goes straight to the assets folder.
    if (!overlay.empty() && segment.size() < path.size())
        if (auto found = FirstFound(overlay, path.substr(segment.size() + 1))) return found;
    return FirstFound(AssetsFolder(), path);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(const std::string& path) {
    auto file = Find(path);
    if (!file) return std::nullopt;
    FileBytes read = ReadFile(*file, kMaxMapBytes);
    if (!read) {
        engine::Debug::LogError("Resources: " + read.error);
        return std::nullopt;
    }
    return std::move(read.bytes);
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    // A byte-order mark is not part of the text.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

}  // namespace platform
