#pragma once
// The player's save as one file that moves between devices (a browser and
// the desktop): the four containers and the lootbox's two files, byte for
// byte as the game keeps them, and the preferences that hold game state, in
// one JSON text ("quenby-save", version 1) with each file in base64 beside
// its CRC-32. Read back it is checked as the game checks its own files: every
// file through the reader a start uses, and nothing is applied before all of
// it reads.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/IPreferences.h"
#include "base/Result.h"

namespace Scripts::Database {

class SaveArchive {
public:
    static constexpr const char* Format = "quenby-save";
    static constexpr int Version = 1;

    // What the question before an import names: the progress a save holds.
    struct Summary {
        std::int64_t completedLevels = 0;
        std::int32_t candies = 0;
        std::int32_t hints = 0;
    };
    struct Contents {
        std::map<std::string, std::vector<std::uint8_t>> files;  // by their place in the data folder
        std::map<std::string, platform::PreferenceValue> preferences;
        Summary summary;
    };

    // The files of a save, by their place in the data folder; the containers must be there.
    static const std::vector<std::string>& Containers();
    static const std::vector<std::string>& Lootbox();
    // Preferences that belong to this device or its account, never moved.
    static bool StaysOnDevice(const std::string& key);

    // The save of this data folder and these preferences.
    static Result<std::string> Write(const std::filesystem::path& dataFolder, platform::IPreferences& preferences);
    // A save read and checked; `scratch` is a folder where its files are read
    // back as the game reads them (emptied first, removed after).
    static Result<Contents> Read(std::string_view text, const std::filesystem::path& scratch);
    // Puts a checked save in place of the player's: the files through the
    // game's safe writes (each old file kept as its previous copy), a lootbox
    // file the save lacks taken away, and the preferences replaced but those
    // that stay on the device (the installed preferences), all as one commit.
    // The game reads it all at its next start.
    static Status Apply(const Contents& save, const std::filesystem::path& dataFolder);

    // The file name a save is offered under: "quenby-save-2027-01-04.json".
    static std::string FileName();
};

}  // namespace Scripts::Database
