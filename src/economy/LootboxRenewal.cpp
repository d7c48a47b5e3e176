#include "economy/LootboxRenewal.h"

#include "economy/InternetReward.h"
#include "engine/GameObject.h"
#include "shared/ServiceLocator.h"

using Scripts::Tools::Services::ServiceLocator;

void LootboxRenewal::Awake() {
    if (!reward) reward = gameObject()->GetComponent<InternetReward>();
    ServiceLocator::Register<ILootboxRenewal>(this);
}

void LootboxRenewal::OnDestroy() {
    if (ServiceLocator::IsRegistered<ILootboxRenewal>() && ServiceLocator::Resolve<ILootboxRenewal>() == this)
        ServiceLocator::Register<ILootboxRenewal>(nullptr);
}

std::optional<std::chrono::system_clock::time_point> LootboxRenewal::PendingRenewal() const {
    if (!reward) return std::nullopt;
    return reward->PendingMoment();
}
