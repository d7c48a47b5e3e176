/*
 * Carries one rewarded request from Show to payout. Show stores the callbacks, ends an earlier
 * wait, locks the blocker and starts a routine that polls the SDK until an advert is ready. The
 * SDK's signals then finish the request: OnRewarded only sets a flag, and OnClosed reads it to pay
 * or cancel. Initialize has to run before an advert is shown, since without its connections
 * neither signal arrives here.
 */
#include "services/ads/RewardedUnit.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "platform/IAdsSdk.h"
#include "screens/UIBlocker.h"

using HaldenCore::UI::Blocker::UIBlocker;

RewardedUnit::RewardedUnit(std::shared_ptr<platform::IAdsSdk> sdk) : _sdk(std::move(sdk)) {}

// The running wait and the SDK's signals both refer to this object, so both are cut before the
// members go.
RewardedUnit::~RewardedUnit() {
    StopWaiting();
    if (_listening) {
        _sdk->rewardedVideoRewarded.Disconnect(this, &RewardedUnit::OnRewarded);
        _sdk->rewardedVideoClosed.Disconnect(this, &RewardedUnit::OnClosed);
    }
}

void RewardedUnit::Initialize() {
    if (_listening) return;
    _sdk->rewardedVideoRewarded.Connect(this, &RewardedUnit::OnRewarded);
    _sdk->rewardedVideoClosed.Connect(this, &RewardedUnit::OnClosed);
    _listening = true;
}

void RewardedUnit::Show(RewardedType type, Callback onReward, Callback onClose) {
    if (onClose) _closeActions = std::move(onClose);
    _rewardedAction = std::move(onReward);
    Show(type);
}

void RewardedUnit::StopWaiting() {
    if (!_waiting.Running()) return;
    // With no current engine there is no task to stop, and only the reference is dropped.
    if (engine::Engine* e = engine::Engine::TryCurrent()) e->StopTask(_waiting);
    _waiting.reset();
}

void RewardedUnit::Show(RewardedType type) {
    engine::Debug::Log(std::string("Attempt to show rewarded ad; Is rewarded available ") +
                       (_sdk->IsRewardedVideoAvailable() ? "True" : "False"));
    Canceled = false;
    _isAdWatched = false;
    // One request at a time: a wait still running for an earlier one ends here.
    StopWaiting();
    _cancellationTokenSource = std::make_unique<engine::CancellationSource>();
    _currentRewardedType = type;

    if (UIBlocker* blocker = UIBlocker::Instance()) {
        blocker->OnClose([this] { Cancel(); }).SetInterruptDelay(InterruptDelay).OnInterrupt([this] { Cancel(); });
        blocker->Lock();
    }
    if (!_rewardedAction) {
        engine::Debug::LogError("No Rewarded Action");
        return;
    }
    _waiting = engine::Engine::Current().StartTask(WaitAndShow(_cancellationTokenSource->Token(), type));
}

engine::Routine RewardedUnit::WaitAndShow(engine::CancellationToken token, RewardedType type) {
    for (;;) {
        // Cancellation is tested before availability, so a request cancelled in the same frame an
        // advert becomes ready shows nothing.
        if (token.IsCancellationRequested()) {
            engine::Debug::Log("Rewarded canceled");
            co_return;
        }
        if (_sdk->IsRewardedVideoAvailable()) break;
        co_await engine::NextFrame();
    }
    // The advert is on its way: from here only the player ends it, not the
    // blocker's time-out (a long advert after a slow load still pays).
    if (UIBlocker* blocker = UIBlocker::Instance()) blocker->StopInterrupt();
    _sdk->ShowRewardedVideo(ToString(type));
}

// Dropping both callbacks means an advert that closes after a cancel pays nothing and reports to
// nobody.
void RewardedUnit::Cancel() {
    Canceled = true;
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _rewardedAction = nullptr;
    _closeActions = nullptr;
    if (UIBlocker* blocker = UIBlocker::Instance()) blocker->Unlock();
}

void RewardedUnit::OnRewarded(std::string) { _isAdWatched = true; }

void RewardedUnit::OnClosed() {
    const RewardedType type = _currentRewardedType;
    // The call goes through a copy, so a close callback that replaces or clears _closeActions does
    // not destroy the function it is running in.
    if (Callback close = _closeActions) close(type);
    if (UIBlocker* blocker = UIBlocker::Instance()) blocker->Unlock();
    if (!_isAdWatched) {
        Cancel();
        return;
    }
    // The action is taken out and the member emptied before the call, so one advert pays once and
    // a new action set by the reward callback is not wiped afterwards.
    if (Callback reward = std::move(_rewardedAction)) {
        _rewardedAction = nullptr;
        reward(type);
    }
}
