/*
 * Turns a level's reward into a screen, opens it after a short delay and, once the advert is
 * approved, raises the shown candies and credits the difference. SetupReward records the base
 * amount and the opened screen, and OnMultiplyApproved reads both later, so it has nothing to work
 * on before SetupReward has succeeded. The fly-off is a separate path that ends in the caller's
 * callback.
 */
#include "economy/RewardScreenControl.h"

#include "database/DatabaseBridge.h"
#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "economy/AdSector.h"
#include "economy/LevelReward.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "shared/Extention.h"

// The advert is connected only if its sector is active at this moment. A sector activated later
// stays unconnected until this component is enabled again.
void RewardScreenControl::OnEnable() {
    if (AdSector && AdSector->gameObject()->activeInHierarchy())
        _subscriptions.Connect(AdSector->RewardMultiplyApproved, this, &RewardScreenControl::OnMultiplyApproved);
}

void RewardScreenControl::OnDisable() { _subscriptions.StopAll(); }

RewardScreen* RewardScreenControl::FindScreen(RewardScreenType type) const {
    RewardScreen* found = nullptr;
    // The loop runs to the end, so of two screens with the same type the later one wins. Without a
    // match the first screen stands in, whatever its type, and null comes back only for an empty
    // list or an empty first handle.
    for (const auto& s : screens)
        if (s && s->type == type) found = s.get();
    if (found) return found;
    return screens.empty() ? nullptr : screens.front().get();
}

bool RewardScreenControl::SetupReward(const LevelReward& reward) {
    _reward = reward.candie;
    RewardScreenType type;
    const char* trigger;
    if (reward.cake <= 0 && reward.candie <= 0) {
        engine::Debug::Log("NOTHING");
        return false;
    }
    if (reward.cake <= 0) {
        engine::Debug::Log("CANDIE");
        type = RewardScreenType::soloCandie;
        trigger = "GetCandie";
    } else if (reward.candie <= 0) {
        engine::Debug::Log("CAKE");
        type = RewardScreenType::soloCake;
        trigger = "GetCake";
    } else {
        engine::Debug::Log("DOUBLE");
        type = RewardScreenType::both;
        trigger = "GetDouble";
    }
    RewardScreen* screen = FindScreen(type);
    if (!screen) return false;
    // The side that is not shown is forced to 0, so a negative amount never reaches the screen.
    const std::int32_t candie = type == RewardScreenType::soloCake ? 0 : reward.candie;
    const std::int32_t cake = type == RewardScreenType::soloCandie ? 0 : reward.cake;
    StartRoutine(ShowLater(trigger, screen, candie, cake));
    if (type != RewardScreenType::soloCake && AdSector) {
        AdSector->SetIncreasedReward(reward.candie * Multiplier);
        AdSector->SetMultiplier(Multiplier);
    }
    _opened = screen;
    return true;
}

// The arguments are taken by value because the routine outlives the call that started it. Both
// handles are tested after the wait, not before.
engine::Routine RewardScreenControl::ShowLater(std::string trigger, engine::Handle<RewardScreen> screen, std::int32_t candie,
                                               std::int32_t cake) {
    co_await engine::Wait(ShowDelay);
    if (rewardBlockAnimator) rewardBlockAnimator->SetTrigger(trigger);
    if (screen) screen->SetRewardAmount(candie, cake).Open();
}

void RewardScreenControl::OnMultiplyApproved() {
    if (!_opened || _opened->type == RewardScreenType::soloCake) return;
    const std::int32_t r = _reward;
    Extention::DoGrowValue(_opened->candieAmountTmp, r, Multiplier * r, RewardScreen::GrowTime);
    Scripts::Database::DatabaseBridge bridge;
    // Only the extra part is credited: with r = 20 the label grows from 20 to 100, and 80 is added
    // to the stored candies.
    if (auto* local = bridge.LocalDatabase()) local->UserDataContainer().AddCurrencyValue(Bank::Currency::Candies, (Multiplier - 1) * r);
}

void RewardScreenControl::DoAfterCandiesFly(const LevelReward& reward, std::function<void()> callback) {
    // An inactive component skips the fly-off too, and the callback then runs at once.
    if ((reward.candie > 0 || reward.hints > 0) && isActiveAndEnabled()) {
        const float length = PlayAnimation("Fly");
        StartRoutine(CallAfter(length, std::move(callback)));
        return;
    }
    if (callback) callback();
}

engine::Routine RewardScreenControl::CallAfter(float seconds, std::function<void()> callback) {
    co_await engine::Wait(seconds);
    if (callback) callback();
}

float RewardScreenControl::PlayAnimation(const std::string& name) {
    if (!rewardBlockAnimator) return 0;
    rewardBlockAnimator->SetTrigger(name);
    return rewardBlockAnimator->ClipLength(FlyAnimationName);
}

void RewardScreenControl::CloseAll() {
    for (const auto& s : screens)
        if (s) s->Close();
    if (rewardBlockAnimator) rewardBlockAnimator->SetTrigger("Return");
}

void RewardScreenControl::ResetAnimator() {
    if (!rewardBlockAnimator) return;
    rewardBlockAnimator->SetEnabled(false);
    rewardBlockAnimator->SetEnabled(true);
}

void RewardScreenControl::AdSectorUnsubscribeButton() {
    if (AdSector) AdSector->Unsubscribe();
}
