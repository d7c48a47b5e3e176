#pragma once
// A file device for tests, installed while it lives: it honours read
// permissions as the kernel does for a player (the tests may run as root,
// whom the kernel lets read anything), and can fail folder flushes with EIO
// as a failing disk does.
#include <cerrno>
#include <memory>
#include <sys/stat.h>

#include "platform/Files.h"

namespace testsupport {

class FaultyFileDevice : public platform::FileDevice {
public:
    // Installs a device and returns its controls; the real device comes back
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

    bool failFolderSync = false;
    int folderSyncs = 0;

    int OpenForReading(const std::filesystem::path& path) override {
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0444) == 0) {
            errno = EACCES;
            return -1;
        }
        return FileDevice::OpenForReading(path);
    }

    int SyncFolder(int folder) override {
        ++folderSyncs;
        if (failFolderSync) {
            errno = EIO;
            return -1;
        }
        return FileDevice::SyncFolder(folder);
    }
};

}  // namespace testsupport
