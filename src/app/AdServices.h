#pragma once
// The adverts' wiring on this desktop: the provider over the stand-in SDK and
// the connectivity checker the start-up owns, and the adverts' objects of the
// main scene.
#include <memory>

namespace platform {
class IConnectivityChecker;
}
class AdsProvider;

namespace app {

struct AdServices {
    // The SDK application key, a build setting (QUENBY_AD_APP_KEY).
    static const char* AppKey();

    // The stand-in SDK as the settings say ("adLength", "adAvailable",
    // "adLoadDelay", "adInitDelay"; its log in the data folder) and the
    // provider over it and the checker. From now on the platform's
    // reachability flag follows the checker. Drop the provider before the engine.
    static std::shared_ptr<AdsProvider> CreateDesktopProvider(std::shared_ptr<platform::IConnectivityChecker> checker);

    // In the current scene: the start counter ("GameIndex", one more per
    // start), the pause forwarding to the provider's SDK and the
    // tracking-permission request.
    static void BuildSceneObjects(const AdsProvider& provider);
};

}  // namespace app
