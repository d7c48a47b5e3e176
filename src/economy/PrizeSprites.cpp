#include "economy/PrizeSprites.h"

#include "economy/RewardsSprites.h"
#include "platform/SpriteResources.h"

engine::SpritePtr PrizeSprites::Normal(Reward::Prize prize) {
    return platform::SpriteResources::Load("UI/Prizes/" + Reward::ToString(prize));
}

engine::SpritePtr PrizeSprites::Item(Reward::Prize type, int id) {
    auto* sprites = RewardsSprites::Instance();
    if (!sprites || type != Reward::Prize::Point) return nullptr;
    return sprites->GetPointSkin(id);
}
