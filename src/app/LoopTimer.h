#pragma once
// The windowed loop's sense of time on a still screen. The engine's clock
// stands still while the loop sleeps, so what is due is measured from the
// last step in real time: the loop sleeps until then (or an event), steps
// once it is due, and passes the whole time slept as the frame's time (waits
// stay true to the clock; nothing moved meanwhile). While frames come one
// after another, a frame's time is clamped to LongestFrame.
#include <chrono>

namespace engine {
class Engine;
}

namespace app {

class LoopTimer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double LongestFrame = 0.05;

    explicit LoopTimer(Clock::time_point start) : _last(start) {}

    // Before polling the events: how long the loop may sleep before its next
    // step (zero: step now; may be infinite).
    double SleepBefore(const engine::Engine& engine, Clock::time_point now);
    // After the sleep and the events: whether to step now.
    bool Due(const engine::Engine& engine, Clock::time_point now, bool events) const;
    // The frame time of a step taken now; call once per step.
    float Step(Clock::time_point now);

private:
    double Remaining(const engine::Engine& engine, Clock::time_point now) const;

    Clock::time_point _last;
    bool _still = false;  // nothing wanted a frame when the loop last looked, before any event
};

}  // namespace app
