#pragma once
// The offers' windows in the window layer: the hint-reward offer, the simple
// hint gift, the candy offer and the shop, and the two listeners of the
// level flow that open the hint windows. A second build (the main scene made
// again) replaces the windows of the first.
#include "engine/Object.h"

class IAdsProvider;
class WCandieOffer;
class WHintReward;
class WHintRewardSimple;
class WShop;
class AdShopButton;
namespace engine {
class Transform;
}
namespace Scripts::Tools {
class HintRewardManager;
}
namespace Scripts::HintRewardSystem {
class HintRewardManager;
}

namespace app {

struct WindowLayer;

struct OfferWindows {
    engine::Handle<WHintReward> hintReward;
    engine::Handle<WHintRewardSimple> hintRewardSimple;
    engine::Handle<WCandieOffer> candieOffer;
    engine::Handle<WShop> shop;
    engine::Handle<AdShopButton> shopButton;
};

// `ads`: the adverts the offers show (null: none).
OfferWindows BuildOfferWindows(const WindowLayer& layer, IAdsProvider* ads);

struct HintRewardManagers {
    engine::Handle<Scripts::Tools::HintRewardManager> draw;
    engine::Handle<Scripts::HintRewardSystem::HintRewardManager> gift;
};

// Both listeners on one object under `parent` (null: at the top of the scene).
HintRewardManagers BuildHintRewardManagers(engine::Transform* parent);

}  // namespace app
