#pragma once
// An ad SDK that a test plays: it records every call in order and raises the
// SDK's events when the test says so.
#include <string>
#include <vector>

#include "platform/IAdsSdk.h"

namespace platform {

class ScriptedAdsSdk : public IAdsSdk {
public:
    // "SetMetaData key=value", "ShouldTrackNetworkState true", "Init key RewardedVideo",
    // "ShowRewardedVideo placement", "OnApplicationPause true".
    const std::vector<std::string>& calls() const { return _calls; }
    bool available = false;
    const std::string& lastPlacement() const { return _lastPlacement; }

    void CompleteInitialization() { initializationCompleted(); }
    // The advert last shown ran to its reward.
    void Reward() { rewardedVideoRewarded(_lastPlacement); }
    void Close() { rewardedVideoClosed(); }

    void SetMetaData(const std::string& key, const std::string& value) override;
    void ShouldTrackNetworkState(bool track) override;
    void Init(const std::string& appKey, AdFormat format) override;
    bool IsRewardedVideoAvailable() const override { return available; }
    void ShowRewardedVideo(const std::string& placement) override;
    void OnApplicationPause(bool paused) override;

private:
    std::vector<std::string> _calls;
    std::string _lastPlacement;
};

}  // namespace platform
