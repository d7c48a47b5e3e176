#pragma once
// The device's wall clock. Everything that asks "what time is it on the phone"
// goes through here, so a test or a tool can put a clock of its own in its
// place (a game closed for a day is a clock moved a day on).
#include <chrono>
#include <functional>
#include <memory>

namespace platform {

class DeviceClock {
public:
    using Clock = std::chrono::system_clock;
    using TimePoint = Clock::time_point;

    // The installed source, else the system's clock.
    static TimePoint Now();
    // Reads `source` from now on; an empty one restores the system's clock.
    static void Install(std::function<TimePoint()> source);
};

// A clock that stands still until it is set or moved; installed while it lives.
class ManualClock {
public:
    explicit ManualClock(DeviceClock::TimePoint start = DeviceClock::Clock::now());
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    DeviceClock::TimePoint Now() const { return *_now; }
    void Set(DeviceClock::TimePoint moment) { *_now = moment; }
    void Advance(DeviceClock::Clock::duration span) { *_now += span; }

private:
    std::shared_ptr<DeviceClock::TimePoint> _now;
};

}  // namespace platform
