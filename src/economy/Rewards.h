#pragma once
// The lootbox's drop table and the template of its packs of nine.
#include <optional>
#include <vector>

#include "shared/Reward.h"

namespace engine {
class Random;
}

namespace Scripts::LootBox {

class Rewards {
public:
    // In draw order; the weights add up to 100.
    static const std::vector<Reward>& Table();
    static const Reward NONE;

    // The first entry whose running weight sum exceeds `value`; none from 100 on.
    static std::optional<Reward> GetReward(int value);
    // An entry for a uniform draw in [0, 100).
    static Reward GetRandomReward(engine::Random& random);
    // A rope or peg skin entry, for a uniform draw in [91, 100); the caller sets the skin id.
    static Reward GetRandomSkin(engine::Random& random);
    // A new pack template: five hint slots, three cake slots, and a last slot
    // (no candies, weight 0) for the rare prize.
    static std::vector<Reward> GetRewards();
};

}  // namespace Scripts::LootBox
