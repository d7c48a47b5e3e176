#include "economy/Lootbox.h"

#include "database/LocalDatabase.h"
#include "database/SaveCommit.h"
#include "economy/PrizeSprites.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Random.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "platform/PlayerPrefs.h"
#include "services/ads/IAdsProvider.h"
#include "services/ads/IRewarded.h"
#include "shared/Variables.h"

namespace Extention {

// The first box is free, the next three cost an advert and the six after those cost candies: with
// 5 opened, the next one is Price. Numbers outside 0 to 9 fall back to Ad.
Lootbox::BoxStatus IntToStatus(int opened) {
    if (opened == 0) return Lootbox::BoxStatus::Free;
    if (opened >= 1 && opened <= 3) return Lootbox::BoxStatus::Ad;
    if (opened >= 4 && opened <= 9) return Lootbox::BoxStatus::Price;
    return Lootbox::BoxStatus::Ad;
}

}  // namespace Extention

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

}  // namespace

std::string Lootbox::ToString(BoxStatus status) {
    switch (status) {
        case BoxStatus::Claimed: return "Claimed";
        case BoxStatus::Free: return "Free";
        case BoxStatus::Price: return "Price";
        case BoxStatus::Ad: return "Ad";
    }
    return std::to_string(static_cast<int>(status));
}

void Lootbox::SetStatus(BoxStatus status) {
    _status = status;
    ValueChanged();
}

void Lootbox::Init(std::function<bool()> isPossibleToOpen) {
    _isPossibleToOpen = std::move(isPossibleToOpen);
    // Dropping the old connections first keeps a repeated Init from connecting the handlers twice.
    Detach();
    _attached = true;
    ValueChanged.Connect(this, &Lootbox::ShowLook);
    ValueChanged.Connect(this, &Lootbox::RestartIdle);
    AttachClick();
    RestartIdle();
}

void Lootbox::OnEnable() {
    if (!isNeedDebug || !prize) return;
    const bool show = platform::PlayerPrefs::GetInt(DebugLootbox, 0) == 1;
    prize->gameObject()->SetActive(show);
    // The text is written only on enabling, so closedReward has to be set before that to show
    // here.
    if (show) prize->text = Reward::ToString(closedReward.prize) + " " + std::to_string(closedReward.amount);
}

void Lootbox::OnDisable() {
    Detach();
    // An opening cut short was saved before it began; the box shows it when restored.
    IsOpening = false;
    _saved.reset();
}

void Lootbox::Detach() {
    ValueChanged.Disconnect(this, &Lootbox::ShowLook);
    ValueChanged.Disconnect(this, &Lootbox::RestartIdle);
    DetachClick();
    if (_idle) StopRoutine(_idle);
    _idle.reset();
    _attached = false;
}

void Lootbox::AttachClick() {
    // _clickButton remembers the button that was actually connected. It blocks a second
    // connection, and DetachClick still finds the right button if clickZone has changed since.
    if (!clickZone || _clickButton) return;
    clickZone->onClick.Connect(this, &Lootbox::Open);
    _clickButton = clickZone;
}

void Lootbox::DetachClick() {
    if (_clickButton) _clickButton->onClick.Disconnect(this, &Lootbox::Open);
    _clickButton.reset();
}

void Lootbox::Open() {
    if (IsOpening || _status == BoxStatus::Claimed) return;
    if (_isPossibleToOpen && !_isPossibleToOpen()) return;
    switch (_status) {
        case BoxStatus::Free: StartOpening(0); break;
        case BoxStatus::Price: {
            auto* local = _database.LocalDatabase();
            if (!local) return;
            if (local->UserDataContainer().GetCurrencyValue(Bank::Currency::Candies) < Variables::LootBoxPrice) {
                notEnoughCandies();
                return;
            }
            StartOpening(Variables::LootBoxPrice);
            break;
        }
        case BoxStatus::Ad: {
            IRewarded* rewarded = _ads ? _ads->Rewarded() : nullptr;
            if (!rewarded) return;
            engine::Handle<Lootbox> self(this);
            rewarded->Show(
                RewardedType::AD_BOX,
                [self](RewardedType type) {
                    if (type == RewardedType::AD_BOX && self) self->StartOpening(0);
                },
                nullptr);
            break;
        }
        case BoxStatus::Claimed: break;
    }
}

void Lootbox::StartOpening(int price) {
    if (!gameObject()->activeInHierarchy() || _status == BoxStatus::Claimed || IsOpening) return;
    auto* local = _database.LocalDatabase();
    if (!local) return;
    {
        // The price, the prize, the opened slot, the opened count and the
        // renewal the first box starts are saved as one, before the opening
        // shows any of it.
        Scripts::Database::SaveCommit commit("lootbox box opened");
        if (price > 0) {
            auto& user = local->UserDataContainer();
            if (user.GetCurrencyValue(Bank::Currency::Candies) < price) {
                notEnoughCandies();
                return;
            }
            user.AddCurrencyValue(Bank::Currency::Candies, -price);
        }
        _saved = closedReward;
        IsOpening = true;
        Collect(closedReward);
        events::Publish<events::LootboxOpened>();
    }
    _opening = StartRoutine(OpenBox());
}

void Lootbox::PackRenewed() {
    // What this opening shows was saved in the pack before; the new pack's box stays closed.
    _renewedWhileOpening = IsOpening;
}

engine::Routine Lootbox::OpenBox() {
    if (boxAnimator) boxAnimator->SetTrigger("call");
    DetachClick();
    co_await engine::Wait(1.0f);
    AttachClick();
    const Reward shown = _saved.value_or(closedReward);
    _saved.reset();
    if (!_renewedWhileOpening) StatusClaimed();
    _renewedWhileOpening = false;
    IsOpening = false;
    prizeShown(shown);
}

void Lootbox::Collect(const Reward& reward) {
    engine::Debug::Log("Collected " + Reward::ToString(reward.prize));
    auto* local = _database.LocalDatabase();
    if (!local) return;
    switch (reward.prize) {
        case Reward::Prize::Candie:
        case Reward::Prize::Cake:
        case Reward::Prize::Hint: local->UserDataContainer().AddCurrencyValue(reward.prize, reward.amount); break;
        case Reward::Prize::Rope:
        // For skins the amount is passed to OpenSkin instead of being added to a balance.
        case Reward::Prize::Point: local->SkinsContainer().OpenSkin(reward.prize, reward.amount); break;
        default: engine::Debug::LogError("Nothing collected"); break;
    }
}

void Lootbox::SetReward(const Reward& reward, int openedAmount) {
    if (reward.prize != Reward::Prize::None) {
        // Claiming first lets ShowLook fill _reward from closedReward; the saved reward then
        // replaces it and is drawn again. In the other order closedReward would overwrite the
        // saved one.
        StatusClaimed();
        _reward = reward;
        ShowPrize();
    } else {
        SetStatus(Extention::IntToStatus(openedAmount));
    }
}

void Lootbox::ShowLook() {
    const bool claimed = _status == BoxStatus::Claimed;
    SetActive(box, !claimed);
    if (!claimed) {
        SetActive(prizeAmount, false);
        if (prizeDisplay) prizeDisplay->gameObject()->SetActive(false);
        if (boxAnimator) {
            // Clearing the trigger first drops one still pending from an earlier change.
            boxAnimator->ResetTrigger("toDefault");
            boxAnimator->SetTrigger("toDefault");
        }
    } else {
        _reward = closedReward;
        ShowPrize();
    }
    for (const auto& label : statusTexts) SetActive(label.tmpDisplay, label.status == _status);
}

void Lootbox::ShowPrize() {
    const Reward shown = GetReward();
    SetActive(prizeAmount, true);
    if (prizeAmountTmp) prizeAmountTmp->text = shown.IsRare() ? "new" : std::to_string(shown.amount);
    if (prizeDisplay) {
        prizeDisplay->sprite = PrizeSprites::Of(shown);
        prizeDisplay->gameObject()->SetActive(true);
    }
}

void Lootbox::RestartIdle() {
    // The old loop is stopped before a new one starts, so two never run side by side. A claimed or
    // inactive box gets none.
    if (_idle) StopRoutine(_idle);
    _idle.reset();
    if (_status != BoxStatus::Claimed && gameObject()->activeInHierarchy()) _idle = StartRoutine(Idle());
}

engine::Routine Lootbox::Idle() {
    // The loop has no end of its own and runs until RestartIdle or Detach stops it. Each round
    // draws a new pause between `from` and `to`, so boxes do not move in step.
    for (;;) {
        co_await engine::Wait(engine::Random::Shared().Range(from, to));
        if (boxAnimator) {
            boxAnimator->ResetTrigger("idle");
            boxAnimator->SetTrigger("idle");
        }
    }
}
