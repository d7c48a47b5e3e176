#pragma once
// Whole-file reads and crash-safe whole-file writes, and the device seam under
// them.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    explicit operator bool() const { return ok; }
};

// Far above any real save, lootbox or saved-game file.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t{16} << 20;

// Replaces the file as a whole: the bytes go to a temporary file in the same
// folder, which is flushed to disk and renamed over the old one (taking the
// old one's permissions), and the folder is flushed too. On any failure
// before the rename the old file is left as it was.
FileStatus WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
FileStatus WriteFileAtomic(const std::filesystem::path& path, std::string_view text);

// The whole of a regular file of at most maxBytes. Anything else is refused
// before it is read, so a FIFO or a device never blocks or floods the reader.
FileBytes ReadFile(const std::filesystem::path& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// The calls to the operating system where a device fails. The file functions
// go through the installed device; the real one calls the system, and a test
// installs one that fails as a full, failing or locked-down disk would.
class FileDevice {
public:
    virtual ~FileDevice() = default;
    // As open(2) for reading without blocking: a descriptor, or -1 with errno set.
    virtual int OpenForReading(const std::filesystem::path& path);
    // As fsync(2) of an open folder: 0, or -1 with errno set.
    virtual int SyncFolder(int folder);

    static FileDevice& Current();
    // The device used from now on; null puts the real one back.
    static void Install(std::unique_ptr<FileDevice> device);
};

}  // namespace platform
