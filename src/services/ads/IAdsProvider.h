#pragma once
// The adverts as the game sees them: a service the start-up starts, and the
// rewarded unit once the ad SDK is up and a network is there.
#include "frame/IServiceInitializable.h"

class IRewarded;

class IAdsProvider : public Scripts::HaldenTools::IServiceInitializable {
public:
    // The rewarded unit, or null after showing the no-internet modal (no
    // network, or the SDK is not started yet).
    virtual IRewarded* Rewarded() = 0;
    // The platform's network-reachability flag.
    virtual bool Connected() const = 0;
};
