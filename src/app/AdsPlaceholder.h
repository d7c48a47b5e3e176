#pragma once
// PLACEHOLDER until the adverts provider (services/ads) lands: the start-up's
// advertising step. In the game it never reports ready, as an adverts service
// without network would not; a test may set it ready.
#include "frame/IServiceInitializable.h"

namespace app {

class AdsPlaceholder : public Scripts::HaldenTools::IServiceInitializable {
public:
    bool Initialized() const override { return ready; }
    void Initialize() override { ++initializeCalls; }

    bool ready = false;
    int initializeCalls = 0;
};

}  // namespace app
