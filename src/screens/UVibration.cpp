/*
 * Checks for the hardware on each call, so callers need not ask first.
 */
#include "screens/UVibration.h"

#include "platform/Vibrator.h"

void UVibration::Vibrate(int milliseconds) {
    if (platform::Vibrator::HasVibrator()) platform::Vibrator::Vibrate(milliseconds);
}
