#pragma once
// A game-statistics SDK that is only started. Some platforms must ask the
// player's permission to track first; the answer comes on the main thread.
#include <functional>

namespace platform {

enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

class IStatsSdk {
public:
    virtual ~IStatsSdk() = default;
    virtual void Initialize() = 0;
    virtual void RequestTrackingPermission(std::function<void(TrackingAuthorization)> listener) = 0;
};

}  // namespace platform
