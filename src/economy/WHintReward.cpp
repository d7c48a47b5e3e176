/*
 * Offers hints for an advert and records how the player answers. Claim and NoThanks both store the
 * answer first; a claim then waits for OnReward, which credits the bundle, plays the animation and
 * closes after a delay, while a refusal closes at once.
 */
#include "economy/WHintReward.h"

#include <algorithm>

#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "platform/PlayerPrefs.h"
#include "services/ads/IAdsProvider.h"
#include "services/ads/IRewarded.h"

using platform::PlayerPrefs;

void WHintReward::OnEnable() {
    Window::OnEnable();
    if (animator) animator->SetTrigger(ResetAnimationKey);
    if (auto* b = claimBtn.get()) b->onClick.Connect(this, &WHintReward::Claim);
    if (auto* b = noThxBtn.get()) b->onClick.Connect(this, &WHintReward::NoThanks);
}

void WHintReward::OnDisable() {
    Window::OnDisable();
    StopRoutine(_pendingClose);
    if (auto* b = claimBtn.get()) b->onClick.Disconnect(this, &WHintReward::Claim);
    if (auto* b = noThxBtn.get()) b->onClick.Disconnect(this, &WHintReward::NoThanks);
}

void WHintReward::Claim() {
    // Stored before the advert is asked for, so accepting counts even when no advert can be shown.
    StoreAnswer(true);
    IRewarded* rewarded = _ads ? _ads->Rewarded() : nullptr;
    if (!rewarded) return;
    engine::Handle<WHintReward> self(this);
    rewarded->Show(RewardedType::FREE_HINT, [self](RewardedType type) {
        if (self) self->OnReward(type);
    }, nullptr);
}

void WHintReward::NoThanks() {
    StoreAnswer(false);
    CloseWindow();
}

void WHintReward::OnReward(RewardedType type) {
    if (type != RewardedType::FREE_HINT) return;
    if (auto* local = Database.LocalDatabase()) local->UserDataContainer().UseBundle(HintBundle);
    if (animator) animator->SetTrigger(PlayAnimationKey);
    CloseLater();
}

void WHintReward::CloseLater() {
    StopRoutine(_pendingClose);
    // The reward can arrive after the window was hidden; then there is nothing left to close.
    if (!gameObject()->activeInHierarchy()) return;
    // The window is passed as a parameter because a coroutine keeps its parameters, whereas
    // captures would die with this temporary lambda.
    _pendingClose = StartRoutine([](WHintReward* window) -> engine::Routine {
        co_await engine::Wait(CloseDelay);
        window->CloseWindow();
    }(this));
}

int WHintReward::LevelsBefore(int weight) {
    switch (std::clamp(weight, 0, MaxWeight)) {
        case 3: return 3;
        case 2: return 5;
        case 1: return 7;
        default: return 10;
    }
}

// Moves the weight one step and stores the wait that goes with it. From the default 2, a yes gives
// 3 and a wait of 3 levels, a no gives 1 and 7 levels. A yes at 0 jumps back to 2, not 1.
void WHintReward::StoreAnswer(bool accepted) {
    int weight = std::clamp(PlayerPrefs::GetInt(WeightKey, DefaultWeight), 0, MaxWeight);
    if (accepted)
        weight = weight == 0 ? DefaultWeight : std::min(weight + 1, MaxWeight);
    else
        weight = std::max(weight - 1, 0);
    PlayerPrefs::SetInt(WeightKey, weight);
    PlayerPrefs::SetInt(LevelsBeforeKey, LevelsBefore(weight));
}
