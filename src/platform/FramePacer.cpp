/*
 * Tells the main loop how long to wait by remembering when the next frame is due.
 */
#include "platform/FramePacer.h"

namespace platform {

FramePacer::Clock::duration FramePacer::WaitBeforeFrame(Clock::time_point now, int framesPerSecond) {
    if (framesPerSecond <= 0) {
        _started = false;
        return Clock::duration::zero();
    }
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    if (!_started || _next < now) {
        _started = true;
        _next = now + period;
        return Clock::duration::zero();
    }
    auto wait = _next - now;
    // Steps from the due time, not from now: due at 100 with a period of 16, the next is 116 even
    // if asked at 95.
    _next += period;
    return wait;
}

}  // namespace platform
