#include "board/LevelActionListener.h"

#include "board/HintSystem.h"
#include "board/RopeField.h"
#include "board/TraceSystem.h"

void LevelActionListener::Init() {
    RopeField::lastRopeSpawned.Connect(this, &LevelActionListener::Restart);
    TraceSystem::OnResetUsed.Connect(this, &LevelActionListener::IncreaseResetUsage);
    HintSystem::hintStarted.Connect(this, &LevelActionListener::IncreaseHintUsage);
}

void LevelActionListener::Disable() {
    RopeField::lastRopeSpawned.Disconnect(this, &LevelActionListener::Restart);
    TraceSystem::OnResetUsed.Disconnect(this, &LevelActionListener::IncreaseResetUsage);
    HintSystem::hintStarted.Disconnect(this, &LevelActionListener::IncreaseHintUsage);
}

void LevelActionListener::Restart() {
    _hintUsageAmount = 0;
    _resetUsageAmount = 0;
    _startLevel = std::chrono::system_clock::now();
}

int LevelActionListener::GetTimeSpendSeconds() const {
    auto spent = std::chrono::system_clock::now() - _startLevel;
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(spent).count());
}
