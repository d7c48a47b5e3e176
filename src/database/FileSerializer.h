#pragma once
// Reads and writes the player-data files (the four containers, the lootbox files,
// the legacy save) in the remoting binary format, kept safe as CheckedFile
// keeps a file: whole writes, the previous good copy beside the new one
// ("<file>.bak"), a checksum beside each, a damaged file set aside and its
// previous copy used. Inside an open SaveCommit a write joins the commit.
//
// T is a container, a lootbox file (LootboxFiles.h) or the legacy save
// (StringFile).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "database/CheckedFile.h"
#include "platform/Files.h"
#include "base/Result.h"

namespace Scripts::Database {

class FileSerializer {
public:
    using LoadState = Scripts::Database::LoadState;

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

    // The file, or else its previous copy (CheckedFile::Load).
    template <typename T>
    static Loaded<T> Load(const std::filesystem::path& filePath, bool repair);

    // Whether bytes are a stream holding a T: empty when they are, else why not.
    template <typename T>
    static std::string Check(std::span<const std::uint8_t> bytes);

    static std::filesystem::path PreviousCopyPath(const std::filesystem::path& filePath) {
        return CheckedFile::PreviousCopyPath(filePath);
    }
    static std::vector<std::filesystem::path> SetAsideCopies(const std::filesystem::path& filePath) {
        return CheckedFile::SetAsideCopies(filePath);
    }
};

}  // namespace Scripts::Database
