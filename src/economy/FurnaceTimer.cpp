#include "economy/FurnaceTimer.h"

#include "economy/InternetReward.h"
#include "engine/GameObject.h"
#include "shared/ServiceLocator.h"

using Scripts::Tools::Services::ServiceLocator;

void FurnaceTimer::Awake() {
    if (!reward) reward = gameObject()->GetComponent<InternetReward>();
    ServiceLocator::Register<IFurnaceTimer>(this);
}

// Clears the entry only if it is this timer, so one registered later stays.
void FurnaceTimer::OnDestroy() {
    // Never leave the locator pointing at a freed timer.
    if (ServiceLocator::IsRegistered<IFurnaceTimer>() && ServiceLocator::Resolve<IFurnaceTimer>() == this)
        ServiceLocator::Register<IFurnaceTimer>(nullptr);
}

std::optional<float> FurnaceTimer::RestSeconds() const {
    if (!reward) return std::nullopt;
    auto shown = reward->Count();
    if (!shown) return std::nullopt;
    return static_cast<float>(shown->count());
}
