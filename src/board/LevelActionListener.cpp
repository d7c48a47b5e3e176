/*
 * Counts the hints and resets of one level and times it. Init ties the two counters and Restart to
 * signals of the field, the traces and the hints, so a level's figures begin afresh once
 * lastRopeSpawned fires.
 */
#include "board/LevelActionListener.h"

#include "board/HintSystem.h"
#include "board/RopeField.h"
#include "board/TraceSystem.h"
#include "platform/DeviceClock.h"

void LevelActionListener::Init() {
    _subscriptions.Connect(RopeField::lastRopeSpawned, this, &LevelActionListener::Restart);
    _subscriptions.Connect(TraceSystem::OnResetUsed, this, &LevelActionListener::IncreaseResetUsage);
    _subscriptions.Connect(HintSystem::hintStarted, this, &LevelActionListener::IncreaseHintUsage);
}

void LevelActionListener::Disable() { _subscriptions.StopAll(); }

void LevelActionListener::Restart() {
    _hintUsageAmount = 0;
    _resetUsageAmount = 0;
    _startLevel = platform::DeviceClock::Now();
}

int LevelActionListener::GetTimeSpendSeconds() const {
    auto spent = platform::DeviceClock::Now() - _startLevel;
    // The cast drops the fraction: 59.9 seconds count as 59.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(spent).count());
}
