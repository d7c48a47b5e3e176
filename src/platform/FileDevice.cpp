#include "platform/FileDevice.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {
std::unique_ptr<FileDevice>& Installed() {
    static std::unique_ptr<FileDevice> device;
    return device;
}
}  // namespace

FileDevice& FileDevice::Current() {
    static PosixFileDevice desktop;
    return Installed() ? *Installed() : desktop;
}

void FileDevice::Install(std::unique_ptr<FileDevice> device) { Installed() = std::move(device); }

int PosixFileDevice::OpenForReading(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
}

int PosixFileDevice::CreateTemporary(std::string& pathTemplate) { return ::mkostemp(pathTemplate.data(), O_CLOEXEC); }

ssize_t PosixFileDevice::Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int PosixFileDevice::SyncFile(int fd) { return ::fsync(fd); }

int PosixFileDevice::SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int result = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    errno = err;
    return result;
}

int PosixFileDevice::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str());
}

int PosixFileDevice::Link(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::link(from.c_str(), to.c_str());
}

int PosixFileDevice::Remove(const std::filesystem::path& path) { return ::unlink(path.c_str()); }

int PosixFileDevice::LockFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    int result;
    while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

int PosixFileDevice::Close(int fd) { return ::close(fd); }

}  // namespace platform
