#pragma once
// The connectivity checks windows make before they open something that needs
// the network. Each one that fails shows the no-internet modal.
#include <functional>

namespace platform {
class IConnectivityChecker;
}

namespace Scripts::Tools {

class Utilities {
public:
    static constexpr const char* NoInternetKey = "modals_noInet";

    // The platform reports a network; otherwise the no-internet modal (OK does nothing) and false.
    static bool SimpleHasConnection();
    // The same test without the modal.
    static bool SimpleHasConnectionSilent();
    // Asks the checker to reach its probe address (a setting) and answers on the
    // main thread once it has; a failure shows the no-internet modal. The frame
    // goes on meanwhile.
    static void HasConnection(platform::IConnectivityChecker& checker, std::function<void(bool)> done);

    static void ShowNoInternet();
};

}  // namespace Scripts::Tools
