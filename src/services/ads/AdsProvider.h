#pragma once
// Starts the ad SDK once a connectivity check finds a network (at once, or
// whenever the network comes back later) and hands out the rewarded unit once
// the SDK has started. Started by the start-up sequence as one of its services.
//
// Destroy it before the engine it waits on.
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "platform/IConnectivityChecker.h"
#include "services/ads/IAdsProvider.h"

namespace platform {
class IAdsSdk;
}
class RewardedUnit;

class AdsProvider : public IAdsProvider {
public:
    // Seconds after the start before the checker goes on checking by itself.
    static constexpr float PeriodicCheckDelay = 3;

    // appId: the SDK application key, a build setting.
    AdsProvider(std::shared_ptr<platform::IAdsSdk> sdk, std::string appId);
    ~AdsProvider() override;
    AdsProvider(const AdsProvider&) = delete;
    AdsProvider& operator=(const AdsProvider&) = delete;

    void Construct(std::shared_ptr<platform::IConnectivityChecker> connectivityChecker);

    const std::string APP_ID;

    void Initialize() override;
    bool Initialized() const override { return _initialized; }
    IRewarded* Rewarded() override;
    bool Connected() const override;

    const std::shared_ptr<platform::IAdsSdk>& sdk() const { return _sdk; }
    const std::shared_ptr<platform::IConnectivityChecker>& connectivityChecker() const { return _connectivityChecker; }
    bool initializationCompleted() const { return _isInitializationCompleted; }
    bool startRequested() const { return _startRequested; }

private:
    void InitializeOnInternetCheck(platform::ConnectivityStatus status);
    void InitializeWith(platform::ConnectivityStatus status);
    void RequestStart();
    void OnInitializationCompleted();
    engine::Routine StartPeriodicCheckLater();
    void Unsubscribe();

    std::shared_ptr<platform::IAdsSdk> _sdk;
    std::shared_ptr<platform::IConnectivityChecker> _connectivityChecker;
    std::unique_ptr<RewardedUnit> _rewarded;
    bool _initialized = false;
    bool _isInitializationCompleted = false;
    bool _startRequested = false;
    bool _listeningStatus = false;
    bool _listeningFinished = false;
    bool _listeningSdk = false;
    engine::RoutineRef _periodicLater;
};
