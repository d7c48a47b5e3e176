// The Linux desktop's devices.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "platform/CurlHttpClient.h"
#include "platform/DesktopNotifications.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/FolderGamesPlatform.h"
#include "platform/PlayerPrefs.h"
#include "platform/JobRunner.h"
#include "platform/Settings.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlDevice.h"

namespace platform::device {

namespace {
std::vector<std::string>& CommandLine() {
    static std::vector<std::string> args;
    return args;
}

// The "saveFolder" setting, else the desktop's downloads folder, else home.
std::filesystem::path SaveFolder() {
    if (auto set = Settings::Current().Find(Settings::SaveFolder); set && !set->empty()) return *set;
    const char* home = std::getenv("HOME");
    std::error_code ec;
    if (const char* xdg = std::getenv("XDG_DOWNLOAD_DIR"); xdg && *xdg && std::filesystem::is_directory(xdg, ec)) return xdg;
    if (home && std::filesystem::is_directory(std::filesystem::path(home) / "Downloads", ec))
        return std::filesystem::path(home) / "Downloads";
    return home ? home : ".";
}

template <typename T>
void Later(std::function<void(Result<T>)> done, Result<T> result) {
    engine::Engine::Current().scheduler().PostToMainThread(
        [done = std::move(done), result = std::move(result)] { done(result); });
}
}  // namespace

const char* Name() { return "desktop"; }

void Prepare(int argc, char** argv) { CommandLine().assign(argv, argv + argc); }

void OfferFile(const std::string& name, const std::string& text, std::function<void(Result<std::string>)> done) {
    std::error_code ec;
    std::filesystem::path folder = SaveFolder();
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path file = folder / name;
    FileStatus written = WriteFileAtomic(file, text);
    Later<std::string>(std::move(done), written ? Result<std::string>(folder.string())
                                                : Result<std::string>(Error("cannot write " + file.string() + ": " + written.error)));
}

void PickFile(std::function<void(Result<PickedFile>)> done) {
    std::filesystem::path folder = SaveFolder();
    std::error_code ec;
    std::filesystem::path newest;
    std::filesystem::file_time_type when{};
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string n = entry.path().filename().string();
        if (n.rfind("quenby-save-", 0) != 0 || entry.path().extension() != ".json" || !entry.is_regular_file(ec)) continue;
        auto t = entry.last_write_time(ec);
        if (newest.empty() || t > when) {
            newest = entry.path();
            when = t;
        }
    }
    if (newest.empty()) {
        Later<PickedFile>(std::move(done), Error("there is no quenby-save-*.json in " + folder.string()));
        return;
    }
    FileBytes read = ReadFile(newest, kMaxDataFileBytes);
    if (!read) {
        Later<PickedFile>(std::move(done), Error("cannot read " + newest.string() + ": " + read.error));
        return;
    }
    Later<PickedFile>(std::move(done), PickedFile{newest.string(), std::string(read.bytes.begin(), read.bytes.end())});
}

void Restart() {
    if (PlayerPrefs::IsInstalled()) PlayerPrefs::Save();
    // The same options, but a script's steps belong to the run that played them.
    std::vector<char*> argv;
    std::vector<std::string>& args = CommandLine();
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--script" && i + 1 < args.size()) {
            ++i;
            continue;
        }
        argv.push_back(args[i].data());
    }
    argv.push_back(nullptr);
    ::execv("/proc/self/exe", argv.data());
    // Without the program file there is nothing to start again: end, with everything saved.
    std::_Exit(0);
}

std::unique_ptr<Vibrator::Device> MakeVibrator() { return std::make_unique<sdl::SdlVibrator>(); }

std::unique_ptr<IClipboard> MakeClipboard() { return std::make_unique<sdl::SdlClipboard>(); }

bool LoopSleeps() { return true; }

std::shared_ptr<IHttpClient> MakeHttpClient() { return std::make_shared<CurlHttpClient>(); }

std::unique_ptr<IJobRunner> MakeJobRunner() { return std::make_unique<WorkerThreadJobs>(); }

std::shared_ptr<ILocalNotifications> MakeNotifications(const std::filesystem::path& dataFolder, bool show,
                                                        std::optional<int> launch) {
    auto o = DesktopNotifications::OptionsFromSettings(Settings::Current(), dataFolder);
    if (!show) o.watcher.clear();
    auto device = std::make_shared<DesktopNotifications>(std::move(o));
    device->SetLaunchNotification(launch);
    return device;
}

std::unique_ptr<IGamesPlatform> MakeGamesPlatform(const std::filesystem::path& dataFolder) {
    if (!Settings::Current().GetBool(Settings::Cloud, true)) return nullptr;
    return std::make_unique<FolderGamesPlatform>(FolderGamesPlatform::FolderFromEnvironment(dataFolder));
}

void RunFrames(std::function<bool()> frame, std::function<void()> finished) {
    while (frame()) {
    }
    if (finished) finished();
}

}  // namespace platform::device
