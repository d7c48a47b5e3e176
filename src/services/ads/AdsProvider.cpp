/*
 * Brings the ad SDK up once there is a connection, then hands out the rewarded advert. Construct
 * must supply the connectivity checker before Initialize, which subscribes to its two signals and
 * asks for a check. Either signal can lead to RequestStart, and the SDK's completion signal then
 * creates the rewarded unit. The _listening flags record which signals are connected, so that
 * connecting and disconnecting stay paired.
 */
#include "services/ads/AdsProvider.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "platform/IAdsSdk.h"
#include "platform/NetworkReachability.h"
#include "screens/Utilities.h"
#include "services/ads/RewardedUnit.h"

AdsProvider::AdsProvider(std::shared_ptr<platform::IAdsSdk> sdk, std::string appId)
    : APP_ID(std::move(appId)), _sdk(std::move(sdk)) {}

// The delayed task and the signal connections all refer to this object, so they must end with it.
// TryCurrent covers an engine that is already gone.
AdsProvider::~AdsProvider() {
    if (_periodicLater.Running())
        if (engine::Engine* e = engine::Engine::TryCurrent()) e->StopTask(_periodicLater);
    Unsubscribe();
    if (_listeningSdk) _sdk->initializationCompleted.Disconnect(this, &AdsProvider::OnInitializationCompleted);
}

void AdsProvider::Construct(std::shared_ptr<platform::IConnectivityChecker> connectivityChecker) {
    // Must come before the replacement, while the old checker can still be reached. The new one is
    // listened to only after the next Initialize.
    Unsubscribe();
    _connectivityChecker = std::move(connectivityChecker);
}

void AdsProvider::Unsubscribe() {
    if (!_connectivityChecker) return;
    if (_listeningStatus) _connectivityChecker->statusChanged.Disconnect(this, &AdsProvider::InitializeOnInternetCheck);
    if (_listeningFinished) _connectivityChecker->checkFinished.Disconnect(this, &AdsProvider::InitializeWith);
    _listeningStatus = _listeningFinished = false;
}

void AdsProvider::Initialize() {
    if (!_connectivityChecker) {
        engine::Debug::LogError("Ad service has no connectivity checker");
        return;
    }
    // Calling Initialize again asks for another check, but connects nothing twice and starts no
    // second task while one is running.
    if (!_listeningStatus) _connectivityChecker->statusChanged.Connect(this, &AdsProvider::InitializeOnInternetCheck);
    if (!_listeningFinished) _connectivityChecker->checkFinished.Connect(this, &AdsProvider::InitializeWith);
    _listeningStatus = _listeningFinished = true;
    _connectivityChecker->CheckNow();
    if (!_periodicLater.Running()) _periodicLater = engine::Engine::Current().StartTask(StartPeriodicCheckLater());
}

engine::Routine AdsProvider::StartPeriodicCheckLater() {
    co_await engine::Wait(PeriodicCheckDelay);
    if (_connectivityChecker) _connectivityChecker->StartPeriodicCheck();
}

void AdsProvider::InitializeWith(platform::ConnectivityStatus status) {
    if (_isInitializationCompleted || status != platform::IConnectivityChecker::Connected) return;
    RequestStart();
    // Set as soon as the start is requested, without waiting for the SDK; Rewarded still depends
    // on the completion signal.
    _initialized = true;
}

void AdsProvider::InitializeOnInternetCheck(platform::ConnectivityStatus status) {
    if (_isInitializationCompleted) return;
    if (status == platform::IConnectivityChecker::Connected) RequestStart();
    else engine::Debug::Log(std::string("Ad service cant be initialize; Internet status:") + platform::ToString(status));
}

void AdsProvider::RequestStart() {
    // Both signals may report the same connection; only the first gets through.
    if (_startRequested || _isInitializationCompleted) return;
    _startRequested = true;
    if (!_listeningSdk) {
        // Connected before Init, so a completion raised during that call is not missed.
        _sdk->initializationCompleted.Connect(this, &AdsProvider::OnInitializationCompleted);
        _listeningSdk = true;
    }
    using Keys = platform::AdMetaData;
    _sdk->SetMetaData(Keys::ChildDirected, "false");
    _sdk->SetMetaData(Keys::UnderAgeOfConsent, "false");
    _sdk->SetMetaData(Keys::CacheCreatives, "ALL");
    _sdk->SetMetaData(Keys::AgeRestrictedUser, "false");
    _sdk->SetMetaData(Keys::ChildrenPrivacy, "false");
    _sdk->ShouldTrackNetworkState(true);
    _sdk->Init(APP_ID, platform::AdFormat::RewardedVideo);
}

void AdsProvider::OnInitializationCompleted() {
    // A second completion would replace the unit and leave pointers handed out by Rewarded
    // dangling.
    if (_isInitializationCompleted) return;
    _rewarded = std::make_unique<RewardedUnit>(_sdk);
    _rewarded->Initialize();
    _isInitializationCompleted = true;
    // Only statusChanged is dropped here; checkFinished stays connected and its handler returns
    // early from now on.
    if (_connectivityChecker && _listeningStatus) {
        _connectivityChecker->statusChanged.Disconnect(this, &AdsProvider::InitializeOnInternetCheck);
        _listeningStatus = false;
    }
    _initialized = true;
    engine::Debug::Log("Initialization completed");
}

// Null while the SDK is not up or the network is unreachable, and the player sees the no-internet
// message in both cases. The provider keeps ownership of the returned unit.
IRewarded* AdsProvider::Rewarded() {
    if (_isInitializationCompleted && _rewarded && Connected()) return _rewarded.get();
    Scripts::Tools::Utilities::ShowNoInternet();
    return nullptr;
}

bool AdsProvider::Connected() const { return platform::NetworkReachability::IsReachable(); }
