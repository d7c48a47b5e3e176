#pragma once
// What the lootbox window does with its nine boxes: restores them from the
// stored pack and claimed list when it opens, counts the openings (the first
// starts the renewal timer through "FirstOpen"), keeps the claimed list, and
// draws a new pack when the renewal timer has run out (BoxReset).
//
// It sits on the window's root. The window shows the prize window on
// `prizeShown`, the "not enough candies" dialog on `notEnoughCandies`, and
// closes itself on `closeRequested`.
#include <vector>

#include "database/DatabaseBridge.h"
#include "economy/BestReward.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Signal.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "shared/Reward.h"

class InternetReward;
class Lootbox;

class LootboxControl : public engine::Component {
public:
    LootboxControl();

    std::vector<engine::Handle<Lootbox>> boxes;  // in slot order
    BestReward _bestReward;
    int openedAmount = 0;              // boxes opened in this pack ("OpenedLootbox")
    std::vector<Reward> _rewards;      // each box's prize in slot order, None while closed
    const std::vector<Reward> noneRewards;
    engine::Random random;             // draws the packs

    engine::Signal<Reward> prizeShown;
    engine::Signal<> notEnoughCandies;
    engine::Signal<> closeRequested;

    // "LootboxOpened".
    void Open(const events::LootboxOpened& e);
    // A new pack, all boxes closed; nothing when no box of this one was opened.
    void BoxReset();
    // Equips a won skin ("SetRopeSkin" / "SetPointSkin"); other prizes do nothing.
    void UseSkin(const Reward& reward);
    bool IsPossibleOpenSingle() const;
    // The stored pack's rare prize (5 hints when it holds no skin).
    Reward RareReward() const;
    // The renewal: BoxReset runs whenever the timer becomes ready.
    void BindTo(InternetReward& timer);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restore();
    void ForwardPrize(Reward reward) { prizeShown(reward); }
    void ForwardNotEnough() { notEnoughCandies(); }
    Scripts::Database::DatabaseBridge _database;
    std::vector<engine::Handle<Lootbox>> _connected;
};
