#pragma once
// The candy offer: 30 candies for a rewarded advert (CANDIES_OFFER). The
// furnace opens it when a bake cannot be paid (the "not enough candies"
// caption), the shop when it is left empty-handed (the default caption).
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "screens/TypedWindows.h"
#include "screens/Window.h"
#include "services/ads/RewardedType.h"
#include "shared/Reward.h"

class IAdsProvider;

class WCandieOffer : public Window, public ICandieOfferWindow {
public:
    static constexpr float RewardDelay = 1.0f;

    engine::Handle<engine::GameObject> defaultText;
    engine::Handle<engine::GameObject> zeroCoinText;
    engine::Handle<engine::Button> watch;

    void Construct(IAdsProvider* ads) { _ads = ads; }

    using Window::Open;
    void Open(bool isDefault) override;

    void Watch();
    void OnReward(RewardedType type);
    void OnClose(RewardedType type);

    const Reward& reward() const { return _reward; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Reward _reward{Reward::Prize::Candie, 0, 30};
    IAdsProvider* _ads = nullptr;  // the game's service; it outlives every scene
};
