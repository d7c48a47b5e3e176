#pragma once
// An ad-mediation SDK for rewarded video, as the adverts use it. Events come
// on the main thread, never from inside the call that caused them.
#include <string>

#include "engine/Signal.h"

namespace platform {

enum class AdFormat { RewardedVideo };

// The metadata keys this platform's SDKs read for the mediated networks'
// privacy settings (values are texts such as "false" or "ALL").
struct AdMetaData {
    static constexpr const char* ChildDirected = "network_a_child_directed";
    static constexpr const char* UnderAgeOfConsent = "network_a_under_age_of_consent";
    static constexpr const char* CacheCreatives = "network_b_cache_creatives";
    static constexpr const char* AgeRestrictedUser = "network_c_age_restricted_user";
    static constexpr const char* ChildrenPrivacy = "network_d_children_privacy";
};

class IAdsSdk {
public:
    virtual ~IAdsSdk() = default;

    engine::Signal<> initializationCompleted;
    // The player watched the advert to its reward (the placement it was shown for).
    engine::Signal<std::string> rewardedVideoRewarded;
    // The advert is gone; after a reward or without one.
    engine::Signal<> rewardedVideoClosed;

    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void Init(const std::string& appKey, AdFormat format) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

const char* ToString(AdFormat format);

}  // namespace platform
