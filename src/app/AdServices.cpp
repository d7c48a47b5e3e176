#include "app/AdServices.h"

#include "engine/GameObject.h"
#include "platform/CurlHttpClient.h"
#include "platform/DesktopAdsSdk.h"
#include "platform/NetworkReachability.h"
#include "platform/ProbeConnectivityChecker.h"
#include "platform/Settings.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/AdsProvider.h"
#include "services/ads/AttPermissionRequest.h"
#include "services/ads/IndexTracker.h"

#ifndef QUENBY_AD_APP_KEY
#error "QUENBY_AD_APP_KEY names the ad SDK's application key (a build setting)"
#endif

namespace app {

const char* AdServices::AppKey() { return QUENBY_AD_APP_KEY; }

std::unique_ptr<AdServices> AdServices::CreateDesktop(const platform::Settings& settings,
                                                      const std::filesystem::path& dataFolder) {
    Parts parts;
    parts.http = std::make_shared<platform::CurlHttpClient>();
    parts.checker = std::make_shared<platform::ProbeConnectivityChecker>(
        parts.http, platform::ProbeConnectivityChecker::OptionsFromSettings(settings));
    auto desktop = std::make_shared<platform::DesktopAdsSdk>(platform::DesktopAdsSdk::OptionsFromSettings(settings, dataFolder));
    platform::DesktopAdsSdk* raw = desktop.get();
    parts.sdk = std::move(desktop);
    auto services = std::make_unique<AdServices>(std::move(parts), AppKey());
    services->_desktop = raw;
    return services;
}

AdServices::AdServices(Parts parts, const std::string& appKey) : _parts(std::move(parts)) {
    _provider = std::make_unique<AdsProvider>(_parts.sdk, appKey);
    _provider->Construct(_parts.checker);
    platform::NetworkReachability::Follow(*_parts.checker);
}

AdServices::~AdServices() {
    platform::NetworkReachability::Install(nullptr);
    // The provider listens to the others; the checker probes with the client.
    _provider.reset();
    _parts.sdk.reset();
    _parts.checker.reset();
    _parts.http.reset();
}

void AdServices::BuildSceneObjects() {
    engine::GameObject* go = engine::GameObject::Create("Ads");
    go->AddComponent<IndexTracker>();
    go->AddComponent<AdsConfig>()->sdk = _parts.sdk;
    go->AddComponent<AttPermissionRequest>();
}

}  // namespace app
