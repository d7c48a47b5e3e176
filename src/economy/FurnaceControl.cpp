#include "economy/FurnaceControl.h"

#include <algorithm>
#include <chrono>

#include "database/DatabaseBridge.h"
#include "database/LocalDatabase.h"
#include "database/SaveCommit.h"
#include "economy/InternetReward.h"
#include "economy/RewardExtention.h"
#include "economy/TimeRewardExtension.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "platform/PlayerPrefs.h"
#include "platform/StoredMoment.h"
#include "shared/Variables.h"

namespace {

using platform::PlayerPrefs;

// ResetFlags clears these before another is set, so at most one is true at a time. A new animator
// flag must be listed here, or it would stay set.
const char* const kFlags[] = {"WaitingQuick", "ClaimQuick", "ReadyClaim", "ClaimPressed", "BakePressed"};

const char* ToString(InternetReward::State state) {
    switch (state) {
        case InternetReward::State::hidded: return "hidded";
        case InternetReward::State::timer: return "timer";
        case InternetReward::State::ready: return "ready";
    }
    return "?";
}

}  // namespace

void FurnaceControl::SetStatus(FurnaceStatus status) {
    _furnaceStatus = status;
    furnaceInformation.Show(status);
}

platform::LocalTime::TimePoint FurnaceControl::ClockNow() const {
    return internetReward ? internetReward->ClockNow() : platform::LocalTime::Now();
}

void FurnaceControl::OnEnable() {
    ResetFlags();
    // The status survives closing, and SetClaim sets no flag when it is already done, so the
    // animator has to keep its state as well.
    if (furnaceAnimator) furnaceAnimator->keepAnimatorStateOnDisable = true;
    engine::Debug::Log(std::string(_isJustOpened ? "True" : "False") + " IsJustOpened");
    engine::Handle<FurnaceControl> self(this);
    // For the first 0.1 s a state counts as found on opening. After that, changes play their
    // normal animations.
    _justOpenedTask = engine::Engine::Current().scheduler().AfterSeconds(0.1f, [self] {
        if (self) self->_isJustOpened = false;
    }, this);
    // Runs before the subscription and while _isJustOpened still holds, so the window starts with
    // the look of the current state.
    UpdateState();
    if (internetReward) {
        internetReward->stateChanged.Connect(this, &FurnaceControl::UpdateState);
        // Remembers the object actually connected to, so that OnDisable disconnects from it even
        // if the public handle has been changed since.
        _subscribed = internetReward;
    }
    if (mainButton) {
        mainButton->onClick.Connect(this, &FurnaceControl::OnMainButtonClick);
        _clickButton = mainButton;
    }
    SaveFurnaceOpened();
}

void FurnaceControl::OnDisable() {
    _isJustOpened = true;
    // A task left running could end the just-opened period early if the window is reopened within
    // 0.1 s.
    if (_justOpenedTask) engine::Engine::Current().scheduler().Cancel(_justOpenedTask);
    _justOpenedTask = 0;
    if (_subscribed) _subscribed->stateChanged.Disconnect(this, &FurnaceControl::UpdateState);
    _subscribed.reset();
    if (_clickButton) _clickButton->onClick.Disconnect(this, &FurnaceControl::OnMainButtonClick);
    _clickButton.reset();
    Announce("closed");
}

void FurnaceControl::Update() {
    // The window shows minutes and seconds of the timed reward's countdown
    // (a bake is shorter than an hour; a longer wait shows it all).
    if (!timerTmp || !internetReward) return;
    auto shown = internetReward->Count();
    if (!shown) return;
    timerTmp->text = *shown < std::chrono::hours(1)
                         ? platform::LocalTime::FormatSpan(*shown, platform::LocalTime::Span::MinutesSeconds)
                         : internetReward->Timer();
}

void FurnaceControl::Announce(const std::string& state) { events::Publish(events::FurnaceState{state}); }

void FurnaceControl::OnMainButtonClick() {
    Scripts::Database::DatabaseBridge database;
    auto* local = database.LocalDatabase();
    if (!local) return;
    auto& user = local->UserDataContainer();
    if (IsWasBaking()) {
        {
            // The claim and its cake piece are saved as one.
            Scripts::Database::SaveCommit commit("bake claimed");
            SetBaking(0);
            if (auto bundle = Extention::NonRareRewardToBundle(bakeReward)) user.UseBundle(*bundle);
        }
        OnClaim();
        ResetFlags();
        if (furnaceAnimator) furnaceAnimator->SetBool("ClaimPressed", true);
        UpdateState();
        engine::Handle<FurnaceControl> self(this);
        engine::Engine::Current().scheduler().AfterSeconds(1.0f, [self] {
            if (self) self->prizeShown(self->bakeReward);
        }, this);
        return;
    }
    if (_bakePending) return;
    if (user.GetCurrencyValue(Bank::Currency::Candies) > BakePrice - 1) {
        if (!internetReward) return;
        // Paid only once the bake's end is known, in the same save as that end;
        // until then the button takes no press.
        _bakePending = true;
        if (mainButton) mainButton->interactable = false;
        engine::Handle<FurnaceControl> self(this);
        internetReward->StartPaid(
            [self] {
                if (!self) return false;
                Scripts::Database::DatabaseBridge bridge;
                auto* db = bridge.LocalDatabase();
                if (!db || db->UserDataContainer().GetCurrencyValue(Bank::Currency::Candies) < BakePrice) return false;
                db->UserDataContainer().AddCurrencyValue(Bank::Currency::Candies, -BakePrice);
                SetBaking(1);
                OnStartBake();
                return true;
            },
            [self](bool started) {
                if (!self) return;
                self->_bakePending = false;
                if (!started) {
                    if (self->mainButton) self->mainButton->interactable = true;
                    self->notEnoughCandies();
                    return;
                }
                self->ResetFlags();
                if (self->furnaceAnimator) self->furnaceAnimator->SetBool("BakePressed", true);
            });
        return;
    }
    notEnoughCandies();
}

void FurnaceControl::UpdateState() {
    if (!internetReward) return;
    const InternetReward::State state = internetReward->currentState;
    engine::Debug::Log(ToString(state));
    switch (state) {
        case InternetReward::State::timer:
            SetWait();
            Announce("working");
            break;
        case InternetReward::State::ready:
            Announce("notworking");
            if (IsWasBaking()) SetClaim();
            else SetBake();
            break;
        // The reward passes through this state while it recomputes, so the look is left alone
        // until the result arrives.
        case InternetReward::State::hidded: break;
    }
}

// Expects one of the three looks. Unset handles are skipped.
void FurnaceControl::ShowOnly(const engine::Handle<engine::GameObject>& look) {
    for (const auto* b : {&bakeButton, &waitButton, &claimButton})
        if (*b) (*b)->SetActive(*b == look);
}

void FurnaceControl::SetBake() {
    ShowOnly(bakeButton);
    SetStatus(FurnaceStatus::start);
}

void FurnaceControl::SetWait() {
    ShowOnly(waitButton);
    SetStatus(FurnaceStatus::waiting);
    if (_isJustOpened) {
        ResetFlags();
        if (furnaceAnimator) furnaceAnimator->SetBool("WaitingQuick", true);
    }
}

void FurnaceControl::SetClaim() {
    engine::Debug::Log("ClaimSetted");
    engine::Debug::Log(std::string("Is just opened ") + (_isJustOpened ? "True" : "False") + " in SetClaim");
    ShowOnly(claimButton);
    // The reward can report ready repeatedly, for example after the application regains focus.
    // Checking the status keeps the claim animation from being triggered again.
    if (internetReward && internetReward->currentState == InternetReward::State::ready && _furnaceStatus != FurnaceStatus::done) {
        ResetFlags();
        if (_isJustOpened) {
            SetStatus(FurnaceStatus::done);
            if (furnaceAnimator) furnaceAnimator->SetBool("ClaimQuick", true);
            return;
        }
        if (furnaceAnimator) furnaceAnimator->SetBool("ReadyClaim", true);
    }
    SetStatus(FurnaceStatus::done);
}

void FurnaceControl::ResetFlags() {
    if (!furnaceAnimator) return;
    for (const char* flag : kFlags) furnaceAnimator->SetBool(flag, false);
}

void FurnaceControl::SaveFurnaceOpened() { PlayerPrefs::SetInt(FurnaceOpened, 1); }
int FurnaceControl::GetFurnaceOpened() { return PlayerPrefs::GetInt(FurnaceOpened, 0); }
bool FurnaceControl::IsWasBaking() { return PlayerPrefs::GetInt(IS_BAKING, 0) == 1; }
void FurnaceControl::SetBaking(int value) { PlayerPrefs::SetInt(IS_BAKING, value); }

void FurnaceControl::RestoreBaking(const Scripts::Database::Containers::UserDataContainer& user) {
    const auto next = TimeRewardExtension::ToDateTime(user.GetNextTimer(InternetReward::TimeRewardType::Furnace));
    if (next && *next > platform::LocalTime::Now()) SetBaking(1);
}

std::string FurnaceControl::GetBakeDelay(platform::LocalTime::TimePoint now) {
    const std::string started = PlayerPrefs::GetString(BakeStarted, "");
    if (started.empty()) return "none";
    auto moment = platform::StoredMoment::Read(BakeStarted, started);
    if (!moment) moment = TimeRewardExtension::ToDateTime(started);
    if (!moment) return "none";
    // A clock set back between start and claim makes no bake shorter than nothing.
    auto span = std::max(std::chrono::duration_cast<std::chrono::seconds>(now - *moment), std::chrono::seconds::zero());
    return platform::LocalTime::FormatSpan(span, platform::LocalTime::Span::DaysHoursMinutesSeconds);
}
