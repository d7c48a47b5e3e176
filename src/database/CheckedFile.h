#pragma once
// A file of the player's data kept safe: written whole (a temporary file,
// flushed and renamed over the old one), with the previous good copy kept as
// "<file>.bak" and a checksum beside each ("<file>.sum": which file it was
// written for, its size and its CRC-32); read back with the checksum checked,
// falling back on the previous copy, a damaged file set aside under a new name
// instead of deleted. Inside an open SaveCommit a save joins the commit and
// is written with it.
//
// The file holds exactly the bytes given, so others (.NET) read it as ever.
// A checksum made for another file (the file was written since by .NET, a
// peer or an older game) is not used: that file is read as it is.
//
// Any file of the game's own can be kept so: give Save its bytes and Load a
// check that says whether bytes are a good file of its kind.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace Scripts::Database {

// Where a load found its data.
enum class LoadState {
    Good,        // the file itself
    Recovered,   // the file was missing or damaged; its previous copy was used
    Damaged,     // something is there, but neither the file nor its previous copy reads
    Missing,     // neither the file nor a previous copy exists
    NotReadNow,  // it could not be read just now (too many open files, I/O): left as it is, unused
};

class CheckedFile {
public:
    // Empty when the bytes are a good file of their kind, else why not. A
    // null check takes any bytes.
    using Check = std::function<std::string(std::span<const std::uint8_t>)>;

    struct Loaded {
        LoadState state = LoadState::Missing;
        std::vector<std::uint8_t> bytes;  // of the copy used
        std::vector<std::string> problems;  // one line per copy that did not read
        std::vector<std::filesystem::path> setAside;
    };

    // The file, or else its previous copy. With repair, damaged copies are set
    // aside, temporary files left by interrupted saves are removed, and every
    // problem is logged; without, nothing on disk changes (for inspecting a
    // data folder).
    static Loaded Load(const std::filesystem::path& path, const Check& check, bool repair);

    // Replaces the file as a whole; inside an open commit, with the commit.
    // When the file it replaces reads, that file becomes the previous copy
    // first; when it does not, it is set aside first, and the save fails if
    // it cannot be.
    static platform::FileStatus Save(const std::filesystem::path& path, std::vector<std::uint8_t> bytes, Check check);
    // The same at once, whatever commit is open (what a commit does with each file).
    static platform::FileStatus WriteNow(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                         const Check& check);

    // A file whose data is not in the game's hands this run (it could not be
    // read at start): no save replaces it until LeaveAlone(path, false).
    static void LeaveAlone(const std::filesystem::path& path, bool leave = true);

    // Moves whatever is at the path (a file, a folder, a FIFO, a link) out of
    // the way, under "<path>.damaged-<time>"; nothing and why, when it cannot.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string& why);

    static std::filesystem::path PreviousCopyPath(const std::filesystem::path& path);
    static std::filesystem::path ChecksumPath(const std::filesystem::path& path);
    // Files set aside earlier for this path ("<file>.damaged-<time>"), oldest name first.
    static std::vector<std::filesystem::path> SetAsideCopies(const std::filesystem::path& path);

    // One copy, read and checked, without any fallback or repair.
    struct Copy {
        enum class Status {
            Ok,
            Missing,
            Unreadable,  // may not be opened (permissions)
            Busy,        // could not be read just now, for a passing reason
            Damaged,     // read and found wrong, or no regular file of a sane size
        } status = Status::Missing;
        std::vector<std::uint8_t> bytes;
        std::string error;
        bool checksummed = false;  // its checksum was there, made for it, and matched
    };
    static Copy Read(const std::filesystem::path& path, const Check& check);
};

}  // namespace Scripts::Database
