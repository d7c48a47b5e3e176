/*
 * Names each connectivity status as static text the caller need not free; an out-of-range value
 * gives "?".
 */
#include "platform/IConnectivityChecker.h"

namespace platform {

const char* ToString(ConnectivityStatus status) {
    switch (status) {
        case ConnectivityStatus::Unknown: return "Unknown";
        case ConnectivityStatus::NotConnected: return "NotConnected";
        case ConnectivityStatus::Connected: return "Connected";
    }
    return "?";
}

}  // namespace platform
