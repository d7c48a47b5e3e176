#pragma once
// A guard for a bonus pack's button in scenes that carry one: the button
// takes presses only when the pack's stored flag ("bonus_pack_" and its
// index) is 1.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
}

class BonusPackBtnLocker : public engine::Component {
public:
    engine::Handle<engine::Button> btnScript;  // the button on this object when unset
    int packIndex = 0;
    bool isOpen = false;

    static std::string Key(int packIndex) { return "bonus_pack_" + std::to_string(packIndex); }

protected:
    void Start() override;
};
