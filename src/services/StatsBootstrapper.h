#pragma once
// Starts the game-statistics SDK. Where the platform asks the player's
// permission to track first, the SDK is started on whatever the answer is.
#include <memory>

#include "frame/IServiceInitializable.h"
#include "platform/IStatsSdk.h"

namespace Tools::StatsSupport {

class StatsBootstrapper : public Scripts::HaldenTools::IServiceInitializable {
public:
    // iPhones ask for the tracking permission; nothing else does.
    static constexpr bool PlatformAsksTrackingPermission =
#if defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
        true;
#else
        false;
#endif

    explicit StatsBootstrapper(std::shared_ptr<platform::IStatsSdk> sdk, bool asksTrackingPermission = PlatformAsksTrackingPermission);
    ~StatsBootstrapper() override;

    void Initialize() override;
    bool Initialized() const override { return _initialized; }
    // The permission request's listener: every answer starts the SDK.
    void OnTrackingAnswer(platform::TrackingAuthorization answer);

private:
    std::shared_ptr<platform::IStatsSdk> _sdk;
    bool _asks;
    bool _initialized = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Tools::StatsSupport
