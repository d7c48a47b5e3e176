#pragma once
// The calls to the file system where a disk fails or a process dies: every
// open, write, flush, rename, link, removal and lock of the game's files goes
// through the installed device. The desktop's is PosixFileDevice; another
// platform (a browser's storage) puts its own beside it, and tests install
// one that fails, or stops the process, at a chosen call.
//
// Each call is the system call of the same name: a result of -1 (or a
// descriptor of -1) comes with errno set.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/types.h>

namespace platform {

class FileDevice {
public:
    virtual ~FileDevice() = default;

    // open(2) of an existing file for reading, without blocking on a FIFO or device.
    virtual int OpenForReading(const std::filesystem::path& path) = 0;
    // mkstemp(3): a new private file from a template ending in "XXXXXX", which
    // is replaced by the name made.
    virtual int CreateTemporary(std::string& pathTemplate) = 0;
    virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
    // fsync(2) of an open file.
    virtual int SyncFile(int fd) = 0;
    // fsync(2) of a folder, which makes the renames and links in it durable.
    virtual int SyncFolder(const std::filesystem::path& folder) = 0;
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int Link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int Remove(const std::filesystem::path& path) = 0;
    // An exclusive lock on a folder, held while the descriptor stays open and
    // let go by the kernel when the process ends however it ends; -1 with
    // EWOULDBLOCK when another holds it.
    virtual int LockFolder(const std::filesystem::path& folder) = 0;
    virtual int Close(int fd) = 0;

    static FileDevice& Current();
    // The device used from now on; null puts the desktop's back.
    static void Install(std::unique_ptr<FileDevice> device);
};

// The desktop's: the POSIX calls themselves.
class PosixFileDevice : public FileDevice {
public:
    int OpenForReading(const std::filesystem::path& path) override;
    int CreateTemporary(std::string& pathTemplate) override;
    ssize_t Write(int fd, const void* data, std::size_t size) override;
    int SyncFile(int fd) override;
    int SyncFolder(const std::filesystem::path& folder) override;
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int Link(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int Remove(const std::filesystem::path& path) override;
    int LockFolder(const std::filesystem::path& folder) override;
    int Close(int fd) override;
};

}  // namespace platform
