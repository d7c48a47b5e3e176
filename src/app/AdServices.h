#pragma once
// The adverts' outside parts and the provider over them, owned together: the
// ad SDK, the connectivity checker (and the HTTP client it probes with). While
// it lives, the platform's network-reachability flag follows its checker.
//
// Whoever owns it drops it before the engine goes.
#include <filesystem>
#include <memory>
#include <string>

namespace platform {
class DesktopAdsSdk;
class IAdsSdk;
class IConnectivityChecker;
class IHttpClient;
class Settings;
}  // namespace platform
class AdsProvider;

namespace app {

class AdServices {
public:
    struct Parts {
        std::shared_ptr<platform::IHttpClient> http;  // may be empty
        std::shared_ptr<platform::IConnectivityChecker> checker;
        std::shared_ptr<platform::IAdsSdk> sdk;
    };

    // The SDK application key, a build setting (QUENBY_AD_APP_KEY).
    static const char* AppKey();

    // The desktop's: the stand-in advert and the probe checker, as the settings say.
    static std::unique_ptr<AdServices> CreateDesktop(const platform::Settings& settings,
                                                     const std::filesystem::path& dataFolder);

    AdServices(Parts parts, const std::string& appKey);
    ~AdServices();
    AdServices(const AdServices&) = delete;
    AdServices& operator=(const AdServices&) = delete;

    AdsProvider& provider() { return *_provider; }
    platform::IAdsSdk& sdk() { return *_parts.sdk; }
    platform::IConnectivityChecker& checker() { return *_parts.checker; }
    // The desktop stand-in, when that is the SDK.
    platform::DesktopAdsSdk* desktopSdk() const { return _desktop; }

    // The adverts' objects of the main scene: the start counter ("GameIndex"),
    // the pause forwarding and the tracking-permission request.
    void BuildSceneObjects();

private:
    Parts _parts;
    std::unique_ptr<AdsProvider> _provider;
    platform::DesktopAdsSdk* _desktop = nullptr;
};

}  // namespace app
