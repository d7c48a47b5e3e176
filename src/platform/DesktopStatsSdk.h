#pragma once
// The desktop has no game-statistics service: starting it is noted in the log.
#include "platform/IStatsSdk.h"

namespace platform {

class DesktopStatsSdk : public IStatsSdk {
public:
    void Initialize() override;
    // A desktop asks nobody: the answer is NotDetermined, in a later frame.
    void RequestTrackingPermission(std::function<void(TrackingAuthorization)> listener) override;
    bool initialized() const { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace platform
