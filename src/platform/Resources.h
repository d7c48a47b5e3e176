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

    // The explicit folder, else $QUENBY_ASSETS_DIR, else the first of these that
    // holds a Maps folder: "assets" next to the binary, the install prefix's
    // share/quenby (bin/../share/quenby), the checkout the game was built from.
    static std::filesystem::path AssetsFolder();
    static void SetAssetsFolder(const std::filesystem::path& folder);  // empty: back to the default
    // The search above for a binary in exeFolder built from the checkout's assets folder.
    static std::filesystem::path FindAssetsFolder(const std::filesystem::path& exeFolder,
                                                  const std::filesystem::path& checkoutAssets);

    // Paths whose first segment is `segment` ("Maps") are looked for in `folder`
    // first (the rest of the path under it), then in the assets folder. An empty
    // folder removes it.
    static void SetOverlay(const std::string& segment, const std::filesystem::path& folder);

    static bool IsAcceptablePath(const std::string& path);
};

}  // namespace platform
