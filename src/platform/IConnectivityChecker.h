#pragma once
// Internet reachability as the adverts need it: one check now, or a check
// every few seconds, each reporting a status. Events come on the main thread.
#include "engine/Signal.h"

namespace platform {

enum class ConnectivityStatus { Unknown, NotConnected, Connected };

const char* ToString(ConnectivityStatus status);

class IConnectivityChecker {
public:
    virtual ~IConnectivityChecker() = default;

    // The status differs from the one before (the first check always raises it).
    engine::Signal<ConnectivityStatus> statusChanged;
    // A check has finished, whatever it found.
    engine::Signal<ConnectivityStatus> checkFinished;

    virtual void CheckNow() = 0;
    virtual void StartPeriodicCheck() = 0;
    virtual void StopPeriodicCheck() = 0;
    virtual ConnectivityStatus status() const = 0;

    static constexpr ConnectivityStatus Connected = ConnectivityStatus::Connected;
};

}  // namespace platform
