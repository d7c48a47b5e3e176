#pragma once
// Per-level statistics: hints started, restarts used, and the time since the
// starting ropes landed. Owned by the rope field.
#include <chrono>
#include <utility>

#include "frame/SubscriptionList.h"
#include "platform/DeviceClock.h"

class LevelActionListener {
public:
    void Init();
    void Disable();
    void Restart();
    void IncreaseHintUsage() { ++_hintUsageAmount; }
    void IncreaseResetUsage() { ++_resetUsageAmount; }
    int GetTimeSpendSeconds() const;
    // (hints used, restarts used)
    std::pair<int, int> LogData() const { return {_hintUsageAmount, _resetUsageAmount}; }

private:
    SubscriptionList _subscriptions;
    int _hintUsageAmount = 0;
    int _resetUsageAmount = 0;
    // The device clock's moment (local time on the phone).
    std::chrono::system_clock::time_point _startLevel = platform::DeviceClock::Now();
};
