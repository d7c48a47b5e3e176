/*
 * Reads and replaces whole files with POSIX calls, reporting failures as text in the result. A
 * write goes through a temporary file, a flush and a rename, in that order, and then flushes the
 * folder. Opening for reading and flushing the folder pass through the installed FileDevice; the
 * other calls go straight to the system.
 */
#include "platform/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A static inside a function is built on first use, so it is ready even for code that runs during
// static initialization.
std::unique_ptr<FileDevice>& InstalledDevice() {
    static std::unique_ptr<FileDevice> device;
    return device;
}

// The error number is passed in because errno may change before the message is built.
std::string Failure(const char* what, const std::filesystem::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, int& err) {
    while (size > 0) {
        // write may take fewer bytes than asked: if 60 of 100 go through, the next round sends the
        // remaining 40 from data + 60.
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
    // errno is saved before close, which could overwrite it.
    int err = FileDevice::Current().SyncFolder(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems cannot sync a folder; the data itself is already safe.
    return err == EINVAL ? 0 : err;
}

const char* Kind(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

int FileDevice::OpenForReading(const std::filesystem::path& path) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before ReadFile could
    // see what it is.
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

int FileDevice::SyncFolder(int folder) { return ::fsync(folder); }

FileDevice& FileDevice::Current() {
    static FileDevice real;
    // The reference is good only until Install replaces the device.
    return InstalledDevice() ? *InstalledDevice() : real;
}

void FileDevice::Install(std::unique_ptr<FileDevice> device) { InstalledDevice() = std::move(device); }

FileStatus WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    if (path.filename().empty()) return {false, "cannot write " + path.string() + ": no file name", {}};
    std::filesystem::path folder = path.parent_path();
    // A bare name such as "save.json" has an empty parent path and belongs to the current folder.
    if (folder.empty()) folder = ".";

    // It sits in the target's folder because rename cannot cross file systems. mkstemp overwrites
    // the X's in place, so temp then holds the real name.
    std::string temp = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return {false, Failure("cannot create a temporary file for", path, errno), {}};

    int err = 0;
    const char* step = nullptr;
    // A replaced file keeps who may read it; a new one stays private to the player.
    struct stat old {};
    // The mask strips the file type, so mode 0100644 gives 0644. If stat finds nothing, the 0600
    // from mkstemp stays.
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) != 0) {
        err = errno;
        step = "cannot set the permissions of";
    }
    // step names the first failure and makes the later steps skip. The flush must come before the
    // rename, or a crash could leave the final name on incomplete data.
    if (!step && !WriteAll(fd, bytes.data(), bytes.size(), err)) step = "cannot write";
    else if (!step && ::fsync(fd) != 0) { err = errno; step = "cannot flush"; }
    // The descriptor is closed on every path, but its error counts only if nothing failed earlier.
    if (::close(fd) != 0 && !step) { err = errno; step = "cannot close"; }
    if (!step && ::rename(temp.c_str(), path.c_str()) != 0) { err = errno; step = "cannot replace"; }
    if (step) {
        ::unlink(temp.c_str());
        return {false, Failure(step, path, err), {}};
    }
    // The new file is already in place here, so a failed folder flush is a warning and not an
    // error.
    if (int syncErr = SyncFolder(folder)) return {true, {}, Failure("cannot flush the folder of", path, syncErr)};
    return {true, {}, {}};
}

FileStatus WriteFileAtomic(const std::filesystem::path& path, std::string_view text) {
    return WriteFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

FileBytes ReadFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileBytes result;
    auto fail = [&](FileBytes::Fault fault, std::string error) {
        result.fault = fault;
        result.error = std::move(error);
        // Bytes read before the failure are dropped, so a failed result never carries part of a
        // file.
        result.bytes.clear();
        return result;
    };
    const int fd = FileDevice::Current().OpenForReading(path);
    if (fd < 0) {
        const int err = errno;
        return fail(err == ENOENT ? FileBytes::Fault::Missing : FileBytes::Fault::Failed, Failure("cannot open", path, err));
    }
    struct stat st {};
    // Asking the descriptor and not the path means the checks apply to the very file that is read.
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
    // A file of exactly maxBytes is accepted; with a limit of 100, 101 bytes are refused before
    // any read.
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return tooLarge();
    }
    // The size only sets aside memory; the loop reads until the end of the file, whatever its
    // length has become.
    if (st.st_size > 0) result.bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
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
