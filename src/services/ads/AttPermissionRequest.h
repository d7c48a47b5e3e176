#pragma once
// The tracking-permission request that some phone systems want before adverts
// may use the device's advertising id. Android and the desktop ask for none,
// so here it asks nothing; a platform that needs it answers here.
#include "engine/Component.h"

class AttPermissionRequest : public engine::Component {
public:
    // Whether this platform asks the player at all.
    static constexpr bool Required = false;
};
