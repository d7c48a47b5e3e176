#pragma once
// The device vibrator. A desktop has none: it counts the requests, which is
// what tests read.
namespace platform {

class Vibrator {
public:
    static void Vibrate(int milliseconds);
    static int RequestCount();
    static int LastMilliseconds();
    static void ResetCount();
};

}  // namespace platform
