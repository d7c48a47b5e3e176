/*
 * Runs the multiplier button through a rewarded advert. OnEnable makes the button pressable and
 * adds the listener; a press shows the advert, whose reward callback raises
 * RewardMultiplyApproved, while the other callback disables the button and unsubscribes. Update
 * copies the button's state to the dark overlay.
 */
#include "economy/AdSector.h"

#include <string>

#include "engine/Debug.h"
#include "services/ads/IAdsProvider.h"
#include "services/ads/IRewarded.h"
#include "services/ads/RewardedType.h"

void AdSector::SetIncreasedReward(std::int32_t value) {
    _increasedReward = value;
    if (tmp) tmp->text = std::to_string(value);
}

void AdSector::SetMultiplier(std::int32_t value) {
    if (multiplie) multiplie->text = "x" + std::to_string(value);
}

void AdSector::OnEnable() {
    if (!multBtn) return;
    multBtn->interactable = true;
    Subscribe();
}

void AdSector::Update() {
    if (!darkButton || !multBtn) return;
    const bool dark = !multBtn->interactable;
    if (darkButton->activeSelf() != dark) darkButton->SetActive(dark);
}

void AdSector::Subscribe() {
    // Enabling again while subscribed must not add a second listener, or one press would ask for
    // two adverts.
    if (_subscribed || !multBtn) return;
    engine::Handle<AdSector> self(this);
    multBtn->AddListener([self] {
        if (self) self->MultiplyRewardByAd();
    });
    _subscribed = true;
}

void AdSector::Unsubscribe() {
    if (!multBtn) {
        engine::Debug::LogError("Cant Unsubscribe at ad sector");
        return;
    }
    multBtn->RemoveAllListeners();
    _subscribed = false;
}

void AdSector::MultiplyRewardByAd() {
    IRewarded* rewarded = _ads ? _ads->Rewarded() : nullptr;
    if (!rewarded) return;
    // The callbacks can arrive after this component is gone, so they hold a handle and test it
    // instead of using a bare this.
    engine::Handle<AdSector> self(this);
    rewarded->Show(
        RewardedType::MULTIPLIER,
        [self](RewardedType type) {
            if (type != RewardedType::MULTIPLIER || !self) return;
            self->RewardMultiplyApproved();
        },
        [self](RewardedType type) {
            if (type != RewardedType::MULTIPLIER || !self) return;
            if (self->multBtn) self->multBtn->interactable = false;
            self->isEnabled = false;
            self->Unsubscribe();
        });
}
