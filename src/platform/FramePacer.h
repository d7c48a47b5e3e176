#pragma once
// Keeps the main loop at a frame rate: how long to wait before the next frame.
// Frames are spaced one period apart; a frame that ran late pushes the next
// ones back instead of being made up with a burst of quick frames.
#include <chrono>

namespace platform {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Call as each frame starts; gives how long to wait first (zero when late
    // or when framesPerSecond is 0 or less).
    Clock::duration WaitBeforeFrame(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point _next{};
    bool _started = false;
};

}  // namespace platform
