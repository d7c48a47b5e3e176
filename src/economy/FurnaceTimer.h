#pragma once
// Sits next to the furnace's timed reward and answers, for whoever resolves
// IFurnaceTimer, how long its countdown still runs.
#include "engine/Component.h"
#include "engine/Object.h"
#include "shared/IFurnaceTimer.h"

class InternetReward;

class FurnaceTimer : public engine::Component, public IFurnaceTimer {
public:
    engine::Handle<InternetReward> reward;  // the one on the same object when unset

    std::optional<float> RestSeconds() const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
