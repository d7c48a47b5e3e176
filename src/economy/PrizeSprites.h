#pragma once
// The pictures every prize display shows, from the game's picture catalog
// (RewardsSprites): a currency prize's own picture, a skin's preview.
#include "engine/Render.h"
#include "shared/Reward.h"

class PrizeSprites {
public:
    static engine::SpritePtr Normal(Reward::Prize prize);
    static engine::SpritePtr Item(Reward::Prize type, int id);
    // Whichever of the two the reward shows.
    static engine::SpritePtr Of(const Reward& reward) { return reward.IsRare() ? Item(reward.prize, reward.amount) : Normal(reward.prize); }
};
