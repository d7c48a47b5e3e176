#pragma once
// Vibration as the game asks for it: only where the device has a vibrator.
class UVibration {
public:
    static void Vibrate(int milliseconds);
};
