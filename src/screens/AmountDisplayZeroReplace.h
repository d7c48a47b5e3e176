#pragma once
// A hint counter that shows something else in place of the number while the
// player has no hints. Other currencies show as the plain counter.
#include "engine/Object.h"
#include "screens/AmountDisplay.h"

namespace engine {
class GameObject;
}

namespace UIWindows::UIScripts {

class AmountDisplayZeroReplace : public AmountDisplay {
public:
    engine::Handle<engine::GameObject> zeroReplacer;  // shown instead of the number
    engine::Handle<engine::GameObject> text;          // the number's object

    void AssignValue(Bank::Currency currency) override;
};

}  // namespace UIWindows::UIScripts
