#include "economy/RewardExtention.h"

#include "engine/Debug.h"

namespace Extention {

std::optional<Bundle> NonRareRewardToBundle(const Reward& reward) {
    switch (reward.prize) {
        case Reward::Prize::Candie: return Bundle(0, reward.amount, 0);
        case Reward::Prize::Cake: return Bundle(reward.amount, 0, 0);
        case Reward::Prize::Hint: return Bundle(0, 0, reward.amount);
        default: engine::Debug::LogError("U must convert non rare reward like candies , hints, cakes"); return std::nullopt;
    }
}

Reward GetRare(const std::vector<Reward>& rewards) {
    for (auto it = rewards.rbegin(); it != rewards.rend(); ++it)
        if (it->IsRare()) return *it;
    return Reward(Reward::Prize::Hint, 0, 5);
}

}  // namespace Extention
