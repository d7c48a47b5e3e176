#include "app/LoopTimer.h"

#include <algorithm>

#include "engine/Engine.h"

namespace app {

namespace {
double Seconds(LoopTimer::Clock::duration d) { return std::chrono::duration<double>(d).count(); }
}  // namespace

double LoopTimer::Remaining(const engine::Engine& engine, Clock::time_point now) const {
    return std::max(0.0, engine.SecondsUntilNextFrame() - Seconds(now - _last));
}

double LoopTimer::SleepBefore(const engine::Engine& engine, Clock::time_point now) {
    _still = engine.SecondsUntilNextFrame() > 0;
    return Remaining(engine, now);
}

bool LoopTimer::Due(const engine::Engine& engine, Clock::time_point now, bool events) const {
    // Half a millisecond early is due: sleeps end in whole milliseconds.
    return events || Remaining(engine, now) <= 0.0005;
}

float LoopTimer::Step(Clock::time_point now) {
    double elapsed = Seconds(now - _last);
    _last = now;
    // Frames that follow each other keep to the clamp; a still screen's sleep counts in full.
    return static_cast<float>(_still ? elapsed : std::min(elapsed, LongestFrame));
}

}  // namespace app
