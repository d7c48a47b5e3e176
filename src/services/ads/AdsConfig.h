#pragma once
// Tells the ad SDK when the app goes to the background and comes back.
#include <memory>

#include "engine/Component.h"

namespace platform {
class IAdsSdk;
}

class AdsConfig : public engine::Component {
public:
    std::weak_ptr<platform::IAdsSdk> sdk;

protected:
    void OnApplicationPause(bool paused) override;
};
