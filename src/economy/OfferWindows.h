#pragma once
// The offers' windows in the window layer: the hint-reward offer, the simple
// hint gift, the candy offer and the shop. A second build (the main scene made
// again) replaces the windows of the first.
#include "engine/Object.h"
#include "engine/Render.h"

class IAdsProvider;
class WCandieOffer;
class WHintReward;
class WHintRewardSimple;
class WShop;
class AdShopButton;

namespace app {

struct WindowLayer;

struct OfferWindows {
    engine::Handle<WHintReward> hintReward;
    engine::Handle<WHintRewardSimple> hintRewardSimple;
    engine::Handle<WCandieOffer> candieOffer;
    engine::Handle<WShop> shop;
    engine::Handle<AdShopButton> shopButton;
};

// `ads`: the adverts the offers show (null: none); `star`: the sparkles
// around a prize (white, tinted here).
OfferWindows BuildOfferWindows(const WindowLayer& layer, IAdsProvider* ads, const engine::SpritePtr& star);

}  // namespace app
