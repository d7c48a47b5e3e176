/*
 * Builds the adverts' provider over the desktop SDK and puts the adverts' components into the
 * scene. CreateDesktopProvider has to come first, because BuildSceneObjects takes the provider and
 * hands its SDK on to AdsConfig. The application key is fixed at build time, and a build without
 * it stops at the #error.
 */
#include "app/AdServices.h"

#include "engine/GameObject.h"
#include "platform/Application.h"
#include "platform/DesktopAdsSdk.h"
#include "platform/IConnectivityChecker.h"
#include "platform/NetworkReachability.h"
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

std::shared_ptr<AdsProvider> AdServices::CreateDesktopProvider(std::shared_ptr<platform::IConnectivityChecker> checker) {
    auto sdk = std::make_shared<platform::DesktopAdsSdk>(
        platform::DesktopAdsSdk::OptionsFromSettings(platform::Settings::Current(), platform::Application::persistentDataPath()));
    auto provider = std::make_shared<AdsProvider>(std::move(sdk), AppKey());
    // Follow must run before Construct: the next line moves the checker away, and this pointer may
    // be empty afterwards.
    platform::NetworkReachability::Follow(checker);
    provider->Construct(std::move(checker));
    return provider;
}

void AdServices::BuildSceneObjects(const AdsProvider& provider) {
    engine::GameObject* go = engine::GameObject::Create("Ads");
    go->AddComponent<IndexTracker>();
    go->AddComponent<AdsConfig>()->sdk = provider.sdk();
    go->AddComponent<AttPermissionRequest>();
}

}  // namespace app
