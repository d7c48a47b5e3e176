#pragma once
// Sits next to the lootbox's timed reward and answers, for whoever resolves
// ILootboxRenewal, when the set of boxes renews.
#include "engine/Component.h"
#include "engine/Object.h"
#include "shared/ILootboxRenewal.h"

class InternetReward;

class LootboxRenewal : public engine::Component, public ILootboxRenewal {
public:
    engine::Handle<InternetReward> reward;  // the one on the same object when unset

    std::optional<std::chrono::system_clock::time_point> PendingRenewal() const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
