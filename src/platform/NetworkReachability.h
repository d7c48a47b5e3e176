#pragma once
// The device's network-reachability flag: is there a network at all, as the
// phone's system reports it, without any traffic of our own. The desktop has
// no such flag of its own: it follows its connectivity checker (not connected
// once a check failed; until the first check answers, reachable).
#include <functional>
#include <memory>

namespace platform {

class IConnectivityChecker;

class NetworkReachability {
public:
    static bool IsReachable();
    // Where the flag comes from; empty: always reachable.
    static void Install(std::function<bool()> source);
    // The flag follows that checker until something else is installed (once
    // the checker is gone, reachable).
    static void Follow(std::weak_ptr<const IConnectivityChecker> checker);
};

}  // namespace platform
