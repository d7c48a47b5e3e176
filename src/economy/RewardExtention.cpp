/*
 * Turns rewards into bundles, finds a pack's skin and works out what a level's rules pay.
 */
#include "economy/RewardExtention.h"

#include "engine/Debug.h"
#include "engine/Format.h"

namespace Extention {

// Bundle takes cakes, candies, hints in that order, so 3 candies become Bundle(0, 3, 0).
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

namespace Extention {

// Later rules override earlier ones, so their order matters. With 10 for level 1, then 50 for
// level 5, index 4 is level 5 and pays 50, while index 3 pays 10. A rule of level 0 is skipped, as
// it would divide by zero.
int ApplyRule(const std::vector<LevelReward::RewardRule>& rules, int index) {
    const int n = index + 1;
    int result = 0;
    for (const auto& rule : rules) {
        if (rule.level == -1) {
            result = rule.amount;
        } else if (rule.level != 0 && n % rule.level == 0) {
            engine::Debug::Log(engine::Format("Div {0} % {1} = {2} ", n, rule.level, n % rule.level));
            result = rule.amount;
        }
    }
    return result;
}

}  // namespace Extention
