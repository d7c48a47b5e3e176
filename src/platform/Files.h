#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Outcome of a file operation: ok, or what went wrong (for the log).
struct FileStatus {
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};

struct FileBytes {
    bool ok = false;
    std::vector<std::uint8_t> bytes;
    std::string error;
    explicit operator bool() const { return ok; }
};

// Replaces the file as a whole: the bytes go to a temporary file in the same
// folder, which is flushed to disk and renamed over the old one, and the folder
// is flushed too. On any failure the old file is left as it was.
FileStatus WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
FileStatus WriteFileAtomic(const std::filesystem::path& path, std::string_view text);

FileBytes ReadFile(const std::filesystem::path& path);

}  // namespace platform
