#pragma once
// A button of the legacy level grid: the level number it shows and carries (from 1).
#include "engine/Component.h"

class LvlButton : public engine::Component {
public:
    int number = 0;
};
