#pragma once
// Where the game keeps the player's files.
#include <filesystem>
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
};

}  // namespace platform
