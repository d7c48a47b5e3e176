#pragma once
// The device vibrator. The game asks through the static calls; the device
// behind them is installed at start-up (SDL's haptic device in the game).
// Without one nothing vibrates and HasVibrator() is false. Every request is
// counted, which is what tests read.
#include <memory>

namespace platform {

class Vibrator {
public:
    class Device {
    public:
        virtual ~Device() = default;
        virtual bool HasVibrator() = 0;
        virtual void Vibrate(int milliseconds) = 0;
    };
    static void Install(std::unique_ptr<Device> device);  // null removes it

    static bool HasVibrator();
    static void Vibrate(int milliseconds);
    static int RequestCount();
    static int LastMilliseconds();
    static void ResetCount();
};

}  // namespace platform
