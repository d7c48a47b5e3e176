#pragma once
// The lootbox's two files, next to the database folder: "/rewardspack.bin",
// the pack (an array of nine rewards in slot order), and "/rewards.bin", the
// claimed prizes (a List of rewards, one per box).
#include "database/StoredEnums.h"
#include "database/StoredRecord.h"
#include "shared/Reward.h"

template <>
struct Scripts::Database::StoredRecord<Scripts::LootBox::Reward> {
    using R = Scripts::LootBox::Reward;
    static constexpr auto description =
        Describe("_Scripts.LootBox.Reward", Field("prize", &R::prize), Field("chance", &R::chance), Field("amount", &R::amount));
};

namespace Scripts::Database {

using RewardPackFile = ArrayFile<Scripts::LootBox::Reward>;
using RewardListFile = ListFile<Scripts::LootBox::Reward>;

}  // namespace Scripts::Database
