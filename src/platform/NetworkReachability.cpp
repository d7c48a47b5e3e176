/*
 * Answers from one replaceable function shared by the whole process, and counts as reachable while
 * none is installed.
 */
#include "platform/NetworkReachability.h"

#include "platform/IConnectivityChecker.h"

namespace platform {

namespace {
std::function<bool()>& Source() {
    static std::function<bool()> source;
    return source;
}
}  // namespace

bool NetworkReachability::IsReachable() {
    const auto& source = Source();
    return !source || source();
}

void NetworkReachability::Install(std::function<bool()> source) { Source() = std::move(source); }

void NetworkReachability::Follow(std::weak_ptr<const IConnectivityChecker> checker) {
    // The weak pointer does not keep the checker alive; lock() holds it just while its status is
    // read.
    Install([checker = std::move(checker)] {
        auto c = checker.lock();
        return !c || c->status() != ConnectivityStatus::NotConnected;
    });
}

}  // namespace platform
