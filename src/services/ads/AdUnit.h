#pragma once
// One kind of advert over the ad SDK.
class AdUnit {
public:
    virtual ~AdUnit() = default;
    virtual void Initialize() = 0;
};
