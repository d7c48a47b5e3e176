#pragma once
// The main scene's bindings, as plain wiring: the connectivity checker, the
// adverts provider (made here, at once) and the preloader, handed to the
// Bootstrapper by its Construct before any creation callback of the scene
// runs. It owns what it binds, for as long as its object lives.
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "frame/IServiceInitializable.h"

namespace platform {
class IConnectivityChecker;
}
namespace Scripts::HaldenTools {
class Bootstrapper;
}

namespace app {

class MainInstaller : public engine::Component {
public:
    using AdsFactory = std::function<std::shared_ptr<Scripts::HaldenTools::IServiceInitializable>(
        std::shared_ptr<platform::IConnectivityChecker>)>;

    std::shared_ptr<platform::IConnectivityChecker> connectivityChecker;
    // A component that is an IPreloader; none where the scene shows no loading animation.
    engine::Handle<engine::Component> preloader;

    // Makes the adverts provider (given the connectivity checker: the provider's
    // injection) and constructs the Bootstrapper.
    void InstallBindings(Scripts::HaldenTools::Bootstrapper& bootstrapper, const AdsFactory& makeAdsProvider);

    const std::shared_ptr<Scripts::HaldenTools::IServiceInitializable>& adsProvider() const { return _adsProvider; }

private:
    std::shared_ptr<Scripts::HaldenTools::IServiceInitializable> _adsProvider;
};

}  // namespace app
