#pragma once
// A caption of the older screens: the current pack's name from the older
// level tables and "level " with the current level value.
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Object.h"

class MainTextField : public engine::Component {
public:
    engine::Handle<engine::Text> naming;
    engine::Handle<engine::Text> lvlindex;

protected:
    void Start() override;
};
