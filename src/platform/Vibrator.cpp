/*
 * Static vibration calls forwarded to one installed device under a mutex, while the request count
 * and last duration live in atomics and are recorded even when no device is installed.
 */
#include "platform/Vibrator.h"

#include <atomic>
#include <mutex>

namespace platform {

namespace {
std::atomic<int> g_requests{0};
std::atomic<int> g_last{0};
std::mutex g_mutex;
std::unique_ptr<Vibrator::Device> g_device;
}  // namespace

void Vibrator::Install(std::unique_ptr<Device> device) {
    std::lock_guard lock(g_mutex);
    g_device = std::move(device);
}

bool Vibrator::HasVibrator() {
    std::lock_guard lock(g_mutex);
    return g_device && g_device->HasVibrator();
}

void Vibrator::Vibrate(int milliseconds) {
    ++g_requests;
    g_last = milliseconds;
    std::lock_guard lock(g_mutex);
    if (g_device && g_device->HasVibrator()) g_device->Vibrate(milliseconds);
}

int Vibrator::RequestCount() { return g_requests; }
int Vibrator::LastMilliseconds() { return g_last; }
// The last duration is kept; only the count starts again.
void Vibrator::ResetCount() { g_requests = 0; }

}  // namespace platform
