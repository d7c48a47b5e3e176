#pragma once
// What the furnace window does: bake (100 candies start the furnace's timed
// reward), wait while it counts, claim one cake piece when it is ready. Its
// look follows the timed reward's state and "IsBaking":
//
//   timed reward   IsBaking   look / status    the main button
//   ready          0          bake / start     bakes
//   timer          1          wait / waiting   (not interactable)
//   ready          1          claim / done     claims
//   hidded         any        unchanged        -
//
// It sits on the window's root. The window shows the prize window on
// `prizeShown` and the candy offer (not the default one) on `notEnoughCandies`.
#include <string>

#include "economy/FurnaceInformationTmp.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "engine/Signal.h"
#include "platform/LocalTime.h"
#include "shared/Reward.h"

class InternetReward;
namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Scripts::Database::Containers {
class UserDataContainer;
}

class FurnaceControl : public engine::Component {
public:
    static constexpr int BakePrice = 100;
    static constexpr const char* IS_BAKING = "IsBaking";
    static constexpr const char* FurnaceOpened = "FurnaceOpenedAlready";
    static constexpr const char* BakeStarted = "BakeStarted";

    engine::Handle<InternetReward> internetReward;  // the furnace's timed reward
    engine::Handle<engine::Button> mainButton;
    engine::Handle<engine::GameObject> bakeButton, waitButton, claimButton;  // the main button's looks
    engine::Handle<engine::GameObject> watchScreen, bakeScreen, claimScreen;  // shown by the animator
    engine::Handle<engine::Animator> furnaceAnimator;
    engine::Handle<engine::Text> timerTmp;
    FurnaceInformationTmp furnaceInformation;
    const Reward bakeReward{Reward::Prize::Cake, 0, 1};

    static inline engine::Signal<> OnStartBake;
    static inline engine::Signal<> OnClaim;
    engine::Signal<Reward> prizeShown;
    engine::Signal<> notEnoughCandies;

    FurnaceStatus Status() const { return _furnaceStatus; }
    void SetStatus(FurnaceStatus status);
    bool IsJustOpened() const { return _isJustOpened; }

    void OnMainButtonClick();
    void UpdateState();
    void SetBake();
    void SetWait();
    void SetClaim();

    static void SaveFurnaceOpened();
    static int GetFurnaceOpened();
    static bool IsWasBaking();
    static void SetBaking(int value);
    // After the preferences were lost: a furnace timer that lies ahead is a
    // bake under way ("IsBaking"); one in the past says nothing (it stays after a claim).
    static void RestoreBaking(const Scripts::Database::Containers::UserDataContainer& user);
    // How long before `now` the last bake started ("dd.hh:mm:ss"); "none" when unknown.
    static std::string GetBakeDelay(platform::LocalTime::TimePoint now = platform::LocalTime::Now());
    // Now by the clock that times the bake (the timed reward's), else the device's.
    platform::LocalTime::TimePoint ClockNow() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ResetFlags();
    void ShowOnly(const engine::Handle<engine::GameObject>& look);
    void Announce(const std::string& state);

    FurnaceStatus _furnaceStatus = FurnaceStatus::start;
    bool _isJustOpened = true;
    bool _bakePending = false;  // pressed; waiting for the bake's end to pay and store it
    engine::Scheduler::TaskId _justOpenedTask = 0;
    engine::Handle<InternetReward> _subscribed;
    engine::Handle<engine::Button> _clickButton;
};
