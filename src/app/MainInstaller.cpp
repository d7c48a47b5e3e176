/*
 * Runs the given factory on the connectivity checker and stores the result before Construct, which
 * is handed that member.
 */
#include "app/MainInstaller.h"

#include "frame/Bootstrapper.h"
#include "platform/IConnectivityChecker.h"

namespace app {

void MainInstaller::InstallBindings(Scripts::HaldenTools::Bootstrapper& bootstrapper, const AdsFactory& makeAdsProvider) {
    _adsProvider = makeAdsProvider(connectivityChecker);
    bootstrapper.Construct(_adsProvider, preloader);
}

}  // namespace app
