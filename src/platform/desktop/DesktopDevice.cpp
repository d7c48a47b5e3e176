// The Linux desktop's devices.
#include "platform/CurlHttpClient.h"
#include "platform/DesktopNotifications.h"
#include "platform/Device.h"
#include "platform/FolderGamesPlatform.h"
#include "platform/JobRunner.h"
#include "platform/Settings.h"
#include "platform/sdl/SdlDevice.h"

namespace platform::device {

const char* Name() { return "desktop"; }

void Prepare() {}

std::unique_ptr<Vibrator::Device> MakeVibrator() { return std::make_unique<sdl::SdlVibrator>(); }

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
    return std::make_unique<FolderGamesPlatform>(FolderGamesPlatform::FolderFromEnvironment(dataFolder));
}

void RunFrames(std::function<bool()> frame, std::function<void()> finished) {
    while (frame()) {
    }
    if (finished) finished();
}

}  // namespace platform::device
