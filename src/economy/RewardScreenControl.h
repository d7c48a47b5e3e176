#pragma once
// The reward strip of the level-completed window: picks the screen for the
// level's reward, counts it up, offers the x5 advert on candies and lets the
// prizes fly off before the window goes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "economy/RewardScreen.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "frame/SubscriptionList.h"

class AdSector;
class LevelReward;

class RewardScreenControl : public engine::Component {
public:
    engine::Handle<engine::Animator> rewardBlockAnimator;
    std::vector<engine::Handle<RewardScreen>> screens;
    engine::Handle<::AdSector> AdSector;

    static constexpr const char* FlyAnimationName = "FlyCall";
    static constexpr int Multiplier = 5;
    // The screen's trigger fires this long after SetupReward.
    static constexpr float ShowDelay = 0.1f;

    // Opens the screen for the reward; false when there is nothing to show.
    bool SetupReward(const LevelReward& reward);
    // With candies or hints to show: the fly-off, then the callback after its length; else at once.
    void DoAfterCandiesFly(const LevelReward& reward, std::function<void()> callback);
    void CloseAll();
    void ResetAnimator();
    bool KeepAnimator() const { return rewardBlockAnimator && rewardBlockAnimator->keepAnimatorStateOnDisable; }
    void SetKeepAnimator(bool keep) {
        if (rewardBlockAnimator) rewardBlockAnimator->keepAnimatorStateOnDisable = keep;
    }
    void AdSectorUnsubscribeButton();
    // Fires the trigger and gives the length of the "FlyCall" clip (0 without one).
    float PlayAnimation(const std::string& name);

    RewardScreen* opened() const { return _opened.get(); }
    std::int32_t shownCandies() const { return _reward; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RewardScreen* FindScreen(RewardScreenType type) const;
    void OnMultiplyApproved();
    engine::Routine ShowLater(std::string trigger, engine::Handle<RewardScreen> screen, std::int32_t candie, std::int32_t cake);
    engine::Routine CallAfter(float seconds, std::function<void()> callback);

    SubscriptionList _subscriptions;
    std::int32_t _reward = 0;
    engine::Handle<RewardScreen> _opened;
};
