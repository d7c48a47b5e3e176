#include "platform/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string Failure(const char* what, const std::filesystem::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, int& err) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk.
int SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the data itself is already safe.
    return err == EINVAL ? 0 : err;
}

}  // namespace

FileStatus WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    if (path.filename().empty()) return {false, "cannot write " + path.string() + ": no file name"};
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";

    std::string temp = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return {false, Failure("cannot create a temporary file for", path, errno)};

    int err = 0;
    const char* step = nullptr;
    if (!WriteAll(fd, bytes.data(), bytes.size(), err)) step = "cannot write";
    else if (::fsync(fd) != 0) { err = errno; step = "cannot flush"; }
    if (::close(fd) != 0 && !step) { err = errno; step = "cannot close"; }
    if (!step && ::rename(temp.c_str(), path.c_str()) != 0) { err = errno; step = "cannot replace"; }
    if (step) {
        ::unlink(temp.c_str());
        return {false, Failure(step, path, err)};
    }
    if (int syncErr = SyncFolder(folder)) return {false, Failure("cannot flush the folder of", path, syncErr)};
    return {true, {}};
}

FileStatus WriteFileAtomic(const std::filesystem::path& path, std::string_view text) {
    return WriteFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

FileBytes ReadFile(const std::filesystem::path& path) {
    FileBytes result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = Failure("cannot open", path, errno);
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        result.error = "cannot read " + path.string() + ": it is a folder";
        return result;
    }
    if (st.st_size > 0) result.bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = Failure("cannot read", path, errno);
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        result.bytes.insert(result.bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    result.ok = true;
    return result;
}

}  // namespace platform
