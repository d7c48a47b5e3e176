#include "platform/DeviceClock.h"

#include <mutex>

namespace platform {

namespace {

// Worker threads (log lines, files) may read the clock while a test sets it.
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::function<DeviceClock::TimePoint()>& Source() {
    static std::function<DeviceClock::TimePoint()> source;
    return source;
}

}  // namespace

DeviceClock::TimePoint DeviceClock::Now() {
    std::lock_guard lock(Lock());
    return Source() ? Source()() : Clock::now();
}

void DeviceClock::Install(std::function<TimePoint()> source) {
    std::lock_guard lock(Lock());
    Source() = std::move(source);
}

ManualClock::ManualClock(DeviceClock::TimePoint start) : _now(std::make_shared<DeviceClock::TimePoint>(start)) {
    DeviceClock::Install([now = _now] { return *now; });
}

ManualClock::~ManualClock() { DeviceClock::Install(nullptr); }

}  // namespace platform
