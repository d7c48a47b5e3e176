#pragma once
// The game's way to rewarded adverts.
class IRewarded;

class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;
    // The unit when adverts can be shown now; otherwise none, after telling
    // the player there is no internet.
    virtual IRewarded* Rewarded() = 0;
    virtual bool Initialized() const = 0;
    virtual void Initialize() = 0;
    // The platform's reachability flag.
    virtual bool Connected() const = 0;
};
