#include "platform/Vibrator.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<int> g_requests{0};
std::atomic<int> g_last{0};
}  // namespace

void Vibrator::Vibrate(int milliseconds) {
    ++g_requests;
    g_last = milliseconds;
}

int Vibrator::RequestCount() { return g_requests; }
int Vibrator::LastMilliseconds() { return g_last; }
void Vibrator::ResetCount() { g_requests = 0; }

}  // namespace platform
