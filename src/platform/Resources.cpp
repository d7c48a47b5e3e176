#include "platform/Resources.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/Debug.h"
#include "platform/Files.h"

#ifndef QUENBY_ASSETS_DIR
#define QUENBY_ASSETS_DIR "assets"
#endif

namespace platform {

namespace {

std::mutex g_mutex;
std::filesystem::path g_explicitFolder;

constexpr const char* Extensions[] = {"", ".json", ".txt", ".bytes"};

}  // namespace

bool Resources::IsAcceptablePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.find('\0') != std::string::npos || path.find(':') != std::string::npos) return false;
    // Backslashes count as separators too, so "..\\x" is refused as well.
    std::size_t start = 0;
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
    return QUENBY_ASSETS_DIR;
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
    std::filesystem::path base = AssetsFolder() / path;
    for (const char* ext : Extensions) {
        std::filesystem::path candidate = base;
        candidate += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(const std::string& path) {
    auto file = Find(path);
    if (!file) return std::nullopt;
    FileBytes read = ReadFile(*file);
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
