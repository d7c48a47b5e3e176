#pragma once
// The rewarded advert over the ad SDK. A request locks the wait blocker (so
// the player neither acts nor waits forever), waits frame by frame for an
// advert to be ready, shows it, and when it closes grants the reward only if
// it was watched to the end. Closing the blocker (its button or Back) or its
// 60 s time-out cancels a request that is still waiting.
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "services/ads/AdUnit.h"
#include "services/ads/IRewarded.h"

namespace platform {
class IAdsSdk;
}

class RewardedUnit : public AdUnit, public IRewarded {
public:
    static constexpr float InterruptDelay = 60;

    explicit RewardedUnit(std::shared_ptr<platform::IAdsSdk> sdk);
    ~RewardedUnit() override;
    RewardedUnit(const RewardedUnit&) = delete;
    RewardedUnit& operator=(const RewardedUnit&) = delete;

    // Listens to the SDK's reward and close.
    void Initialize() override;

    void Show(RewardedType type, Callback onReward, Callback onClose) override;
    void Show(RewardedType type) override;
    void Cancel() override;
    void AddOnReward(Callback action) override { _rewardedAction = std::move(action); }
    void AddOnClose(Callback action) override { _closeActions = std::move(action); }

    bool Canceled = false;
    RewardedType currentType() const { return _currentRewardedType; }
    bool waiting() const { return _waiting.Running(); }

private:
    engine::Routine WaitAndShow(engine::CancellationToken token, RewardedType type);
    void OnRewarded(std::string placement);
    void OnClosed();
    void StopWaiting();

    std::shared_ptr<platform::IAdsSdk> _sdk;
    std::unique_ptr<engine::CancellationSource> _cancellationTokenSource;
    Callback _rewardedAction;
    Callback _closeActions;
    RewardedType _currentRewardedType = RewardedType::NONE;
    bool _isAdWatched = false;
    bool _listening = false;
    engine::RoutineRef _waiting;
};
