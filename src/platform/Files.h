#pragma once
// Whole-file reads and crash-safe whole-file writes, through the file device
// (platform/FileDevice.h).
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileDevice.h"

namespace platform {

// Outcome of a file operation: ok, or what went wrong (for the log). A write
// that replaced its file but could not flush the folder is ok with a warning:
// the new file is in place and reads, it may only not yet be on the disk.
struct FileStatus {
    bool ok = false;
    std::string error;
    std::string warning;
    explicit operator bool() const { return ok; }
};

struct FileBytes {
    enum class Fault {
        None,
        Missing,  // no such file
        Refused,  // not a regular file (a folder, a FIFO, a device), or past the size limit
        Failed,   // there, but it could not be opened or read (permissions, I/O)
    };
    bool ok = false;
    Fault fault = Fault::None;
    std::vector<std::uint8_t> bytes;
    std::string error;
    // Failed for a passing reason (too many open files, no memory, I/O), not
    // for what the file is (permissions).
    bool passing = false;
    // Which file was read: its inode and modification time (nanoseconds since 1970).
    std::uint64_t inode = 0;
    std::int64_t modified = 0;
    explicit operator bool() const { return ok; }
};

// What a write put in place: the file's inode, size and modification time,
// as a later read sees them.
struct WrittenFile {
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
};

// CRC-32 (zlib's) of some bytes.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

// Far above any real save, lootbox or saved-game file.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t{16} << 20;

// Replaces the file as a whole: the bytes go to a temporary file in the same
// folder, which is flushed to disk and renamed over the old one (taking the
// old one's permissions), and the folder is flushed too. On any failure
// before the rename the old file is left as it was.
FileStatus WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
FileStatus WriteFileAtomic(const std::filesystem::path& path, std::string_view text);
// The same, telling what was put in place (when it was).
FileStatus WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, WrittenFile& written);

// The whole of a regular file of at most maxBytes. Anything else is refused
// before it is read, so a FIFO or a device never blocks or floods the reader.
// An open that fails for a passing reason (too many open files, no memory,
// an interrupted call, a busy or failing device) is tried once more; it is a
// failure to read, never a damaged file.
FileBytes ReadFile(const std::filesystem::path& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Adds text at the end of a log file (made when missing). Only a regular file
// under maxBytes is written, and its open never blocks (a FIFO or a device
// in its place is refused at once).
FileStatus AppendToFile(const std::filesystem::path& path, std::string_view text, std::uint64_t maxBytes);

// Limits by kind of file, far above any real one.
inline constexpr std::size_t kMaxSettingsBytes = std::size_t{64} << 10;  // settings.ini
inline constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;     // a --script file
inline constexpr std::size_t kMaxMapBytes = std::size_t{4} << 20;        // a level or solution map, a text table
inline constexpr std::size_t kMaxStoreBytes = std::size_t{1} << 20;      // the notifications' store
inline constexpr std::uint64_t kMaxLogBytes = std::uint64_t{64} << 20;   // analytics.jsonl, ads.log

// Flushes a folder, so the renames in it are durable: 0, or the errno. A file
// system that cannot flush folders counts as done.
int SyncFolder(const std::filesystem::path& folder);

}  // namespace platform
