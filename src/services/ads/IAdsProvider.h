#pragma once
// The game's way to rewarded adverts: a service the start-up starts, and the
// rewarded unit once the ad SDK is up and a network is there.
#include "frame/IServiceInitializable.h"

class IRewarded;

class IAdsProvider : public Scripts::HaldenTools::IServiceInitializable {
public:
    // The unit when adverts can be shown now; otherwise none, after telling
    // the player there is no internet.
    virtual IRewarded* Rewarded() = 0;
    // The platform's reachability flag.
    virtual bool Connected() const = 0;
};
