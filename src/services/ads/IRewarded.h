#pragma once
// The rewarded-advert unit: shows one advert for a reward kind and calls back
// on the main thread, close first, then the reward when it was watched.
#include <functional>

#include "services/ads/RewardedType.h"

class IRewarded {
public:
    using Callback = std::function<void(RewardedType)>;
    virtual ~IRewarded() = default;

    // Keeps an earlier close callback when none is given; always takes the reward callback.
    virtual void Show(RewardedType type, Callback onReward, Callback onClose) = 0;
    virtual void Show(RewardedType type) = 0;
    virtual void Cancel() = 0;
    virtual void AddOnReward(Callback action) = 0;
    virtual void AddOnClose(Callback action) = 0;
};
