#pragma once
// What the window manager's typed opens call on the windows that take an
// argument. Each such window implements its interface; the manager knows the
// windows only through these.
class Bundle;
class LevelReward;
class PackInfo;
namespace Scripts::LootBox {
class Reward;
}

// The level-completed window (Rewarded).
class ILevelRewardWindow {
public:
    virtual ~ILevelRewardWindow() = default;
    virtual void Open(const LevelReward& reward, bool isLast) = 0;
};

// The single-prize window (Reward).
class IPrizeWindow {
public:
    virtual ~IPrizeWindow() = default;
    virtual void Open(const Scripts::LootBox::Reward& reward) = 0;
    virtual void Animate() = 0;
};

// The pack selector (PackSelector).
class IPackSelectorWindow {
public:
    virtual ~IPackSelectorWindow() = default;
    virtual void Open(const PackInfo& pack, bool isAnimateBounce, bool isByHand) = 0;
};

// The candy offer (CandieOffer).
class ICandieOfferWindow {
public:
    virtual ~ICandieOfferWindow() = default;
    virtual void Open(bool isDefault) = 0;
};

// The bundle contents (ShopBundle).
class IBundleWindow {
public:
    virtual ~IBundleWindow() = default;
    virtual void Open(const Bundle& bundle) = 0;
};
