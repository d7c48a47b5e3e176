#include "economy/LootboxControl.h"

#include "database/GlobalDatabase.h"
#include "database/SaveCommit.h"
#include "economy/InternetReward.h"
#include "economy/Lootbox.h"
#include "economy/LootboxStorage.h"
#include "economy/RewardExtention.h"
#include "economy/RewardsSprites.h"
#include "economy/Rewards.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "shared/Variables.h"

// Seeds a generator of its own with one draw from the shared one, so drawing packs later does not
// advance the shared sequence.
LootboxControl::LootboxControl()
    : noneRewards(Extention::totalLootboxAmount, Scripts::LootBox::Rewards::NONE),
      random(engine::Random::Shared().generator()()) {}

void LootboxControl::OnEnable() {
    for (auto& box : boxes) {
        if (!box) continue;
        box->prizeShown.Connect(this, &LootboxControl::ForwardPrize);
        box->notEnoughCandies.Connect(this, &LootboxControl::ForwardNotEnough);
        _connected.push_back(box);
    }
    Restore();
    events::StartListening<events::LootboxOpened>(this, &LootboxControl::Open);
}

void LootboxControl::OnDisable() {
    events::StopListening<events::LootboxOpened>(this, &LootboxControl::Open);
    for (auto& box : _connected) {
        if (!box) continue;
        box->prizeShown.Disconnect(this, &LootboxControl::ForwardPrize);
        box->notEnoughCandies.Disconnect(this, &LootboxControl::ForwardNotEnough);
    }
    _connected.clear();
}

void LootboxControl::Restore() {
    auto* catalog = _database.GlobalDatabase();
    if (!catalog) {
        engine::Debug::LogError("LootboxControl: no catalog");
        return;
    }
    const std::vector<Reward> pack = LootboxStorage::GetRewardPack(*catalog, random);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i]) continue;
        if (i < pack.size()) boxes[i]->closedReward = pack[i];
        // The callback holds a handle rather than a bare `this`, and answers false when that
        // handle is empty.
        boxes[i]->Init([self = engine::Handle<LootboxControl>(this)] { return self && self->IsPossibleOpenSingle(); });
    }
    openedAmount = LootboxStorage::GetOpened();
    _rewards = LootboxStorage::ReadClaimed().value_or(noneRewards);
    // A claimed list of another length cannot be matched to slots, so no box is given a claimed
    // prize; the statuses below are still set.
    if (_rewards.size() != boxes.size()) {
        engine::Debug::LogError("Length in file more than boxes");
    } else {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i]) boxes[i]->SetReward(_rewards[i], openedAmount);
    }
    for (auto& box : boxes)
        if (box && box->Status() != Lootbox::BoxStatus::Claimed) box->SetStatus(Extention::IntToStatus(openedAmount));
    const Reward rare = RareReward();
    _bestReward.DisplayBestReward(rare, rare.amount);
}

void LootboxControl::Open(const events::LootboxOpened&) {
    engine::Debug::Log("Clicked on box");
    if (openedAmount == 0) events::Publish<events::FirstOpen>();
    openedAmount += 1;
    LootboxStorage::SetOpened(openedAmount);
    _rewards.clear();
    for (auto& box : boxes) _rewards.push_back(box ? box->GetReward() : Scripts::LootBox::Rewards::NONE);
    LootboxStorage::WriteClaimed(_rewards);
    for (auto& box : boxes)
        if (box && box->Status() != Lootbox::BoxStatus::Claimed && !box->IsOpening) box->SetStatus(Extention::IntToStatus(openedAmount));
}

void LootboxControl::BoxReset() {
    if (LootboxStorage::GetOpened() == 0) return;
    if (gameObject()->activeInHierarchy()) closeRequested();
    auto* catalog = _database.GlobalDatabase();
    if (!catalog) {
        engine::Debug::LogError("LootboxControl: no catalog");
        return;
    }
    for (auto& box : boxes)
        if (box) box->PackRenewed();
    _rewards.clear();
    {
        // The new pack, its closed boxes and its count are saved as one.
        Scripts::Database::SaveCommit commit("lootbox renewed");
        LootboxStorage::GeneratePack(*catalog, random);
        LootboxStorage::SetOpened(0);
        LootboxStorage::WriteClaimed(noneRewards);
    }
    openedAmount = LootboxStorage::GetOpened();
    // Claimed boxes close again before the new pack is shown on them.
    for (auto& box : boxes)
        if (box) box->SetStatus(Extention::IntToStatus(openedAmount));
    Restore();
}

void LootboxControl::UseSkin(const Reward& reward) {
    auto* sprites = RewardsSprites::Instance();
    if (reward.prize == Reward::Prize::Rope) {
        events::Publish(events::SetRopeSkin{sprites ? sprites->GetRopeSkin(reward.amount) : nullptr, reward.amount});
    } else if (reward.prize == Reward::Prize::Point) {
        events::Publish(events::SetPointSkin{sprites ? sprites->GetPointSkin(reward.amount) : nullptr, reward.amount});
    } else {
        return;
    }
    engine::Debug::Log("Reward " + Reward::ToString(reward.prize) + " " + std::to_string(reward.amount));
}

bool LootboxControl::IsPossibleOpenSingle() const {
    for (const auto& box : boxes)
        if (box && box->IsOpening) return false;
    return true;
}

// A pack that does not read counts as an empty list, for which GetRare answers 5 hints; nothing is
// generated here.
Reward LootboxControl::RareReward() const { return Extention::GetRare(LootboxStorage::ReadPack().value_or(std::vector<Reward>{})); }

void LootboxControl::BindTo(InternetReward& timer) { timer.DoWhenAlertRise.Connect(this, &LootboxControl::BoxReset); }
