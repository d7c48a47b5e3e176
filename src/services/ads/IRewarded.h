#pragma once
// A rewarded advert the player chooses to watch. Both callbacks receive the
// request's type; a caller checks it before granting anything.
#include <functional>

#include "services/ads/RewardedType.h"

class IRewarded {
public:
    using Callback = std::function<void(RewardedType)>;
    virtual ~IRewarded() = default;

    // Keeps the earlier close callback when none is given; the reward callback is always replaced.
    virtual void Show(RewardedType type, Callback onReward, Callback onClose) = 0;
    virtual void Show(RewardedType type) = 0;
    virtual void Cancel() = 0;
    virtual void AddOnReward(Callback action) = 0;
    virtual void AddOnClose(Callback action) = 0;
};
