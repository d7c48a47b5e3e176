/*
 * Two components with the same name in different namespaces each listen to one level-end signal
 * while enabled and drop it when disabled. One hands the level index to its reward draw, the other
 * filters by level number and opens a window after a delay.
 */
#include "board/HintRewardManager.h"

#include <string>

#include "board/UIGame.h"
#include "board/WCompleted.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "platform/RandomSeedSetting.h"
#include "screens/UIWindow.h"

namespace Scripts::Tools {

void HintRewardManager::Awake() {
    if (auto seed = platform::RandomSeedSetting::Applied()) {
        _seeded.Seed(*seed);
        // The draw receives the address of a member, so the source lives as long as this
        // component.
        SetRandom(&_seeded);
    }
}

void HintRewardManager::OnEnable() { _subscriptions.Connect(WCompleted::Opened, this, &HintRewardManager::OnCompletedOpened); }

void HintRewardManager::OnDisable() { _subscriptions.StopAll(); }

void HintRewardManager::OnCompletedOpened(int levelIndex) { _possibility.LateGiveHint(levelIndex, gameObject()); }

}  // namespace Scripts::Tools

namespace Scripts::HintRewardSystem {

void HintRewardManager::OnEnable() { _subscriptions.Connect(UIGame::OnFirstlyComplete, this, &HintRewardManager::OnLevelEnded); }

void HintRewardManager::OnDisable() { _subscriptions.StopAll(); }

void HintRewardManager::OnLevelEnded(int level) {
    engine::Debug::Log("Completed and calculated hint reward {" + std::to_string(level) + "}");
    // Levels count from 0: index 4 gives 5 % 5 = 0 and goes on, index 3 gives 4 and stops here.
    if ((level + 1) % EveryLevel != 0) return;
    engine::Engine::Current().scheduler().AfterSeconds(OpenDelay, [] {
        if (UIWindow* windows = UIWindow::Instance()) windows->OpenWindow(UIWindow::WindowType::HintRewardSimple, true);
    }, gameObject());
}

}  // namespace Scripts::HintRewardSystem
