/*
 * Draws lootbox prizes from a weighted table by walking its running sum, and supplies the template
 * of a pack.
 */
#include "economy/Rewards.h"

#include "engine/Random.h"

namespace Scripts::LootBox {

using Prize = Reward::Prize;

const Reward Rewards::NONE{Prize::None, 0, 0};

const std::vector<Reward>& Rewards::Table() {
    static const std::vector<Reward> table{
        {Prize::Hint, 25, 1}, {Prize::Hint, 20, 2}, {Prize::Cake, 15, 1},  {Prize::Cake, 5, 2},
        {Prize::Candie, 25, 20}, {Prize::Rope, 5, 1}, {Prize::Point, 5, 1},
    };
    return table;
}

std::optional<Reward> Rewards::GetReward(int value) {
    // The running sums are 25, 45, 60, 65, 90, 95 and 100. A value of 24 gives the first entry, 25
    // already the second.
    float sum = 0;
    for (const Reward& entry : Table()) {
        sum += entry.chance;
        if (sum > static_cast<float>(value)) return entry;
    }
    return std::nullopt;
}

Reward Rewards::GetRandomReward(engine::Random& random) { return *GetReward(random.Range(0, 100)); }

// Depends on the table's order: 91 to 94 fall on the rope entry and 95 to 99 on the point entry.
// Reordering or reweighting the table means changing this range.
Reward Rewards::GetRandomSkin(engine::Random& random) { return *GetReward(random.Range(91, 100)); }

std::vector<Reward> Rewards::GetRewards() {
    return {{Prize::Hint, 1, 1}, {Prize::Hint, 1, 1}, {Prize::Hint, 1, 2}, {Prize::Hint, 1, 2}, {Prize::Hint, 1, 3},
            {Prize::Cake, 1, 1}, {Prize::Cake, 1, 1}, {Prize::Cake, 1, 2}, {Prize::Candie, 0, 0}};
}

}  // namespace Scripts::LootBox
