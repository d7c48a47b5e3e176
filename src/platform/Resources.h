#pragma once
// Read-only game data by path relative to the assets folder, named without
// extension as the game names them: "Maps/1/map1" finds Maps/1/map1.json.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Resources {
public:
    // Nothing when the resource does not exist or the path is refused
    // (absolute, "..", empty segments are outside input that may not leave the folder).
    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path);
    // The file a path resolves to, if any: the exact name, then .json, .txt, .bytes.
    static std::optional<std::filesystem::path> Find(const std::string& path);

    // The explicit folder, else $QUENBY_ASSETS_DIR, else the build's assets folder.
    static std::filesystem::path AssetsFolder();
    static void SetAssetsFolder(const std::filesystem::path& folder);  // empty: back to the default

    static bool IsAcceptablePath(const std::string& path);
};

}  // namespace platform
