#pragma once
// Conversions between the two shapes of reward.
#include <optional>
#include <vector>

#include "economy/LevelReward.h"
#include "shared/Bundle.h"
#include "shared/Reward.h"

namespace Extention {

// The number of boxes of the lootbox.
inline constexpr int totalLootboxAmount = 9;

// A currency prize as a bundle; a skin or an empty prize is an error (logged) and gives none.
std::optional<Bundle> NonRareRewardToBundle(const Reward& reward);
// The last skin prize of the list; 5 hints when it holds none.
Reward GetRare(const std::vector<Reward>& rewards);
// What the rules pay level `index` (0-based): the amount of the last rule whose
// level divides the level's number (or is -1); 0 when none does.
int ApplyRule(const std::vector<LevelReward::RewardRule>& rules, int index);

}  // namespace Extention
