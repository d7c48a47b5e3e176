#pragma once
// The other phone platform's cloud save: nothing yet; disabled at start.
#include "engine/Component.h"

class iOSServiceSave : public engine::Component {};
