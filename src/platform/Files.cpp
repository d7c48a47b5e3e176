#include "platform/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>

namespace platform {

namespace {

// The error number is passed in because errno may change before the message is built.
std::string Failure(const char* what, const std::filesystem::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

bool WriteAll(FileDevice& device, int fd, const std::uint8_t* data, std::size_t size, int& err) {
    while (size > 0) {
        ssize_t n = device.Write(fd, data, size);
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

const char* Kind(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::int64_t Nanoseconds(const struct timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

// Failures of an open that may not happen again a moment later.
bool Passing(int err) {
    return err == EMFILE || err == ENFILE || err == ENOMEM || err == EINTR || err == EAGAIN || err == EIO;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    uLong crc = ::crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB a call.
    while (!bytes.empty()) {
        const std::size_t n = std::min<std::size_t>(bytes.size(), 1u << 30);
        crc = ::crc32(crc, bytes.data(), static_cast<uInt>(n));
        bytes = bytes.subspan(n);
    }
    return static_cast<std::uint32_t>(crc);
}

int SyncFolder(const std::filesystem::path& folder) {
    if (FileDevice::Current().SyncFolder(folder.empty() ? std::filesystem::path(".") : folder) == 0) return 0;
    // Some file systems cannot sync a folder; the data itself is already safe.
    return errno == EINVAL ? 0 : errno;
}

FileStatus WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    WrittenFile written;
    return WriteFileAtomic(path, bytes, written);
}

FileStatus WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, WrittenFile& written) {
    if (path.filename().empty()) return {false, "cannot write " + path.string() + ": no file name", {}};
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";

    FileDevice& device = FileDevice::Current();
    std::string temp = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    int fd = device.CreateTemporary(temp);
    if (fd < 0) return {false, Failure("cannot create a temporary file for", path, errno), {}};

    int err = 0;
    const char* step = nullptr;
    // A replaced file keeps who may read it; a new one stays private to the player.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) != 0) {
        err = errno;
        step = "cannot set the permissions of";
    }
    if (!step && !WriteAll(device, fd, bytes.data(), bytes.size(), err)) step = "cannot write";
    else if (!step && device.SyncFile(fd) != 0) { err = errno; step = "cannot flush"; }
    struct stat st {};
    if (!step && ::fstat(fd, &st) == 0)
        written = {static_cast<std::uint64_t>(st.st_ino), static_cast<std::uint64_t>(st.st_size), Nanoseconds(st.st_mtim)};
    if (device.Close(fd) != 0 && !step) { err = errno; step = "cannot close"; }
    if (!step && device.Rename(temp, path) != 0) { err = errno; step = "cannot replace"; }
    if (step) {
        ::unlink(temp.c_str());
        return {false, Failure(step, path, err), {}};
    }
    if (int syncErr = SyncFolder(folder)) return {true, {}, Failure("cannot flush the folder of", path, syncErr)};
    return {true, {}, {}};
}

FileStatus WriteFileAtomic(const std::filesystem::path& path, std::string_view text) {
    return WriteFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

FileStatus AppendToFile(const std::filesystem::path& path, std::string_view text, std::uint64_t maxBytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0) return {false, Failure("cannot open", path, errno), {}};
    struct stat st {};
    std::string refused;
    if (::fstat(fd, &st) != 0) refused = Failure("cannot write", path, errno);
    else if (!S_ISREG(st.st_mode)) refused = "cannot write " + path.string() + ": it is " + Kind(st.st_mode);
    else if (static_cast<std::uint64_t>(st.st_size) + text.size() > maxBytes)
        refused = "cannot write " + path.string() + ": it would grow past " + std::to_string(maxBytes) + " bytes";
    int err = 0;
    if (refused.empty() && !WriteAll(FileDevice::Current(), fd, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), err))
        refused = Failure("cannot write", path, err);
    ::close(fd);
    if (!refused.empty()) return {false, refused, {}};
    return {true, {}, {}};
}

FileBytes ReadFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileBytes result;
    auto fail = [&](FileBytes::Fault fault, std::string error) {
        result.fault = fault;
        result.error = std::move(error);
        result.bytes.clear();
        return result;
    };
    int fd = FileDevice::Current().OpenForReading(path);
    if (fd < 0 && Passing(errno)) fd = FileDevice::Current().OpenForReading(path);
    if (fd < 0) {
        const int err = errno;
        result.passing = Passing(err);
        return fail(err == ENOENT ? FileBytes::Fault::Missing : FileBytes::Fault::Failed, Failure("cannot open", path, err));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(FileBytes::Fault::Failed, Failure("cannot read", path, err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(FileBytes::Fault::Refused, "cannot read " + path.string() + ": it is " + Kind(st.st_mode));
    }
    const auto tooLarge = [&] {
        return fail(FileBytes::Fault::Refused, "cannot read " + path.string() + ": it is larger than " +
                                                   std::to_string(maxBytes) + " bytes");
    };
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return tooLarge();
    }
    result.inode = static_cast<std::uint64_t>(st.st_ino);
    result.modified = Nanoseconds(st.st_mtim);
    if (st.st_size > 0) result.bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            result.passing = Passing(err);
            return fail(FileBytes::Fault::Failed, Failure("cannot read", path, err));
        }
        // A file that grows while it is read stops at the limit all the same.
        if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            return tooLarge();
        }
        result.bytes.insert(result.bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    result.ok = true;
    return result;
}

}  // namespace platform
