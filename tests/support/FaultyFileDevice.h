#pragma once
// A file device for tests, installed while it lives: it honours read
// permissions as the kernel does for a player (the tests may run as root,
// whom the kernel lets read anything), and fails or stops the process at the
// calls a test names, as a full, failing or read-only disk, or a kill, would.
#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileDevice.h"

namespace testsupport {

class FaultyFileDevice : public platform::PosixFileDevice {
public:
    // Installs a device and returns its controls; the desktop's comes back
    // when the scope ends.
    class Scope {
    public:
        Scope() {
            auto device = std::make_unique<FaultyFileDevice>();
            _device = device.get();
            platform::FileDevice::Install(std::move(device));
        }
        ~Scope() { platform::FileDevice::Install(nullptr); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        FaultyFileDevice* operator->() const { return _device; }

    private:
        FaultyFileDevice* _device;
    };

    // The calls a test can fail or stop at.
    enum class Call { Rename, SyncFile, SyncFolder };

    bool failFolderSync = false;
    bool failFileSync = false;
    bool failRename = false;
    bool failCreate = false;  // as on a read-only folder (EROFS)
    int folderSyncs = 0;
    // Opens for reading whose path ends with this fail with openErrno, the
    // first openFailures times (-1: always).
    std::string failOpenOf;
    int openErrno = EMFILE;
    int openFailures = -1;
    // Runs before every rename and flush, numbered from 1 across all three.
    std::function<void(Call, int)> before;
    int calls = 0;

    // Kills this process with SIGKILL at the n-th rename or flush (a kill test's child).
    void KillAt(int n) {
        before = [n](Call, int k) {
            if (k == n) ::raise(SIGKILL);
        };
    }

    int OpenForReading(const std::filesystem::path& path) override {
        if (!failOpenOf.empty() && path.string().ends_with(failOpenOf) && openFailures != 0) {
            if (openFailures > 0) --openFailures;
            errno = openErrno;
            return -1;
        }
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0444) == 0) {
            errno = EACCES;
            return -1;
        }
        return PosixFileDevice::OpenForReading(path);
    }

    int CreateTemporary(std::string& pathTemplate) override {
        if (failCreate) {
            errno = EROFS;
            return -1;
        }
        return PosixFileDevice::CreateTemporary(pathTemplate);
    }

    int SyncFile(int fd) override {
        Before(Call::SyncFile);
        if (failFileSync) {
            errno = EIO;
            return -1;
        }
        return PosixFileDevice::SyncFile(fd);
    }

    int SyncFolder(const std::filesystem::path& folder) override {
        Before(Call::SyncFolder);
        ++folderSyncs;
        if (failFolderSync) {
            errno = EIO;
            return -1;
        }
        return PosixFileDevice::SyncFolder(folder);
    }

    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Before(Call::Rename);
        if (failRename) {
            errno = EIO;
            return -1;
        }
        return PosixFileDevice::Rename(from, to);
    }

private:
    void Before(Call call) {
        ++calls;
        if (before) before(call, calls);
    }
};

}  // namespace testsupport
