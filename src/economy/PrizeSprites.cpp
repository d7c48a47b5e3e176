#include "economy/PrizeSprites.h"

#include "economy/RewardsSprites.h"
#include "platform/SpriteResources.h"

engine::SpritePtr PrizeSprites::Normal(Reward::Prize prize) {
    return platform::SpriteResources::Load("UI/Prizes/" + Reward::ToString(prize));
}

engine::SpritePtr PrizeSprites::Item(Reward::Prize type, int id) {
    auto* sprites = RewardsSprites::Instance();
    // A skin prize shows its tile's preview, a rope's as well as a peg's.
    if (!sprites || !sprites->HasItem(type, id)) return nullptr;
    return sprites->GetVisualItemSprite(type, id);
}
