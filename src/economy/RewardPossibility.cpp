/*
 * Decides whether finishing a level brings up the hint offer. GiveHint first checks that the level
 * counts, then draws against a chance picked by a counter kept in the player preferences, and
 * opens the window on success. A miss raises the counter and a hit clears it.
 */
#include "economy/RewardPossibility.h"

#include <algorithm>

#include "database/LocalDatabase.h"
#include "database/ProgressContainer.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "platform/PlayerPrefs.h"
#include "screens/UIWindow.h"

namespace Scripts::Tools {

using platform::PlayerPrefs;

int RewardPossibility::PossibilityCounter() const { return PlayerPrefs::GetInt(PossibilityCounterKey, 0); }

void RewardPossibility::SetPossibilityCounter(int value) { PlayerPrefs::SetInt(PossibilityCounterKey, value); }

void RewardPossibility::LateGiveHint(int levelIndex, const engine::Object* owner) {
    // The callback uses `this` after the delay, so this object must still exist then, unless
    // `owner` has gone first.
    engine::Engine::Current().scheduler().AfterSeconds(LateDelay, [this, levelIndex] { GiveHint(levelIndex); }, owner);
}

bool RewardPossibility::IsWorking(int levelIndex) {
    // Checked before the pack, so -1 is refused even when pack "2" is open.
    if (levelIndex == -1) {
        engine::Debug::Log(std::string(LOGKEY) + "Seems level completed");
        return false;
    }
    auto* local = _database.LocalDatabase();
    const auto* second = local ? local->ProgressContainer().GetByID("2") : nullptr;
    if (second && second->isOpened) {
        engine::Debug::Log(std::string(LOGKEY) + " you reached second pack so u far away from edge");
        return true;
    }
    // Indices are 0-based: 4 is refused and 5, the sixth level, is the first to count.
    if (levelIndex < StartFromLevel - 1) {
        engine::Debug::Log(std::string(LOGKEY) + " <color=red>Dont reached level edge</color>");
        return false;
    }
    return true;
}

float RewardPossibility::GetCurrentChance() const {
    // The stored counter is clamped to the table: 0 gives 20, 1 gives 40, and 2 or more gives 100.
    const int counter = std::clamp(PossibilityCounter(), 0, static_cast<int>(Probability.size()) - 1);
    return static_cast<float>(Probability[static_cast<std::size_t>(counter)]);
}

bool RewardPossibility::IsNeedGive() {
    const float chance = GetCurrentChance();
    engine::Random& random = _random ? *_random : engine::Random::Shared();
    const int r = random.Range(0, 101);
    engine::Debug::Log(engine::Format("{0} Try to open hint window with percent {1} and random is {2}", LOGKEY, static_cast<int>(chance), r));
    // `r` runs from 0 to 100, so a chance of 20 passes for 0 to 20 and a chance of 100 cannot
    // miss.
    if (chance >= static_cast<float>(r)) {
        SetPossibilityCounter(0);
        return true;
    }
    SetPossibilityCounter(PossibilityCounter() + 1);
    return false;
}

void RewardPossibility::GiveHint(int levelIndex) {
    // Tested before the draw, so a level that does not count leaves the counter alone.
    if (!IsWorking(levelIndex)) return;
    if (!IsNeedGive()) return;
    if (UIWindow* windows = UIWindow::Instance()) windows->OpenWindow(UIWindow::WindowType::HintReward, true);
}

}  // namespace Scripts::Tools
