#pragma once
// The x5 block of the level-completed window's reward strip: one rewarded
// advert (MULTIPLIER) multiplies the candies shown, once per shown reward.
#include <cstdint>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class IAdsProvider;

class AdSector : public engine::Component {
public:
    bool isEnabled = true;  // false once the advert closed
    engine::Handle<engine::GameObject> darkButton;  // shown while the button takes no press
    engine::Handle<engine::Text> tmp;               // the increased reward
    engine::Handle<engine::Text> multiplie;         // the multiplier
    engine::Handle<engine::Button> multBtn;

    // The advert was watched to its reward.
    engine::Signal<> RewardMultiplyApproved;

    void Construct(IAdsProvider* ads) { _ads = ads; }

    std::int32_t IncreasedReward() const { return _increasedReward; }
    void SetIncreasedReward(std::int32_t value);
    void SetMultiplier(std::int32_t value);

    void MultiplyRewardByAd();
    void Unsubscribe();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Subscribe();
    IAdsProvider* _ads = nullptr;  // the game's service; it outlives every scene
    std::int32_t _increasedReward = 0;
    bool _subscribed = false;
};
