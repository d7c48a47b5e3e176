#pragma once
// Things that can stand at a path where a player's file belongs: a FIFO (an
// open would wait for a writer forever), a link to /dev/zero (endless bytes),
// and a huge sparse file (gigabytes that take no disk).
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

inline bool MakeFifo(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

inline bool LinkToDevZero(const std::filesystem::path& path) { return ::symlink("/dev/zero", path.c_str()) == 0; }

inline bool MakeSparseFile(const std::filesystem::path& path, std::int64_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool ok = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    ::close(fd);
    return ok;
}

}  // namespace testsupport
