#pragma once
// Reads and writes the player-data files (the four containers, the lootbox files,
// the legacy save) in the remoting binary format. Writing never leaves a
// half-written file and keeps the previous good copy beside the new one
// ("<file>.bak"); loading falls back on that copy when the file cannot be
// read, and sets a damaged file aside under a new name instead of deleting it.
//
// T is a container, a lootbox file (LootboxFiles.h) or the legacy save
// (StringFile).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "shared/Result.h"

namespace Scripts::Database {

class FileSerializer {
public:
    // Where a load found its data.
    enum class LoadState {
        Good,       // the file itself
        Recovered,  // the file was missing or unreadable; its previous copy was used
        Damaged,    // something is there, but neither the file nor its previous copy reads
        Missing,    // neither the file nor a previous copy exists
    };

    template <typename T>
    struct Loaded {
        LoadState state = LoadState::Missing;
        std::optional<T> value;
        std::vector<std::string> problems;  // one line per file that did not read
        std::vector<std::filesystem::path> setAside;
    };

    // Replaces the file as a whole (append: the file's bytes, then the new
    // object). When the file it replaces reads as a T, that file becomes the
    // previous copy first; when it does not (damaged, unreadable, no regular
    // file), it is set aside first, and the write fails if it cannot be.
    template <typename T>
    static platform::FileStatus WriteToBinaryFile(const std::filesystem::path& filePath, const T& objectToWrite,
                                                  bool append = false);

    // One object from the file, with no fallback; nothing when there is no
    // file (as a null reference reads).
    template <typename T>
    static Result<std::optional<T>> ReadFromBinaryFile(const std::filesystem::path& filePath);

    // The file, or else its previous copy. With repair, files that do not read
    // are set aside, temporary files left by interrupted saves are removed, and
    // every problem is logged; without, nothing on disk changes (for
    // inspecting a data folder).
    template <typename T>
    static Loaded<T> Load(const std::filesystem::path& filePath, bool repair);

    static std::filesystem::path PreviousCopyPath(const std::filesystem::path& filePath);
    // Files set aside earlier for this path ("<file>.damaged-<time>"), oldest name first.
    static std::vector<std::filesystem::path> SetAsideCopies(const std::filesystem::path& filePath);
};

}  // namespace Scripts::Database
