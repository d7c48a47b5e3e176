#include "platform/DataFolderLock.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "platform/FileDevice.h"

namespace platform {

namespace {

std::mutex g_mutex;
std::map<std::filesystem::path, int>& Held() {
    static std::map<std::filesystem::path, int> held;
    return held;
}

std::filesystem::path Key(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ec);
    return ec ? folder.lexically_normal() : canonical;
}

}  // namespace

Status DataFolderLock::Take(const std::filesystem::path& folder) {
    std::lock_guard lock(g_mutex);
    const std::filesystem::path key = Key(folder);
    if (Held().count(key)) return Ok{};
    int fd = -1;
    // A look by the notifier or quenby-save holds it for a moment only.
    for (int attempt = 0; attempt < 20; ++attempt) {
        fd = FileDevice::Current().LockFolder(key);
        if (fd >= 0 || errno != EWOULDBLOCK) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (fd < 0) {
        if (errno == EWOULDBLOCK) return Error("the game is already running on the data folder " + key.string());
        return Error("cannot lock the data folder " + key.string() + ": " + std::strerror(errno));
    }
    Held()[key] = fd;
    return Ok{};
}

bool DataFolderLock::IsHeld(const std::filesystem::path& folder) {
    const std::filesystem::path key = Key(folder);
    {
        std::lock_guard lock(g_mutex);
        if (Held().count(key)) return true;
    }
    const int fd = ::open(key.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // A shared look: it never stands in the way of another look.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

void DataFolderLock::ReleaseAll() {
    std::lock_guard lock(g_mutex);
    for (auto& [folder, fd] : Held()) FileDevice::Current().Close(fd);
    Held().clear();
}

}  // namespace platform
