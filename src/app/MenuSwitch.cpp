/*
 * Turns one root on and the other off by the message's flag, listening only while enabled; unset
 * roots are skipped.
 */
#include "app/MenuSwitch.h"

#include "shared/Variables.h"

namespace app {

void MenuSwitch::OnEnable() { _subscriptions.Listen(Variables::E_MenuUISetActive, this, &MenuSwitch::SetMenuActive); }

void MenuSwitch::SetMenuActive(MessageParams& args) {
    bool menu = Arg<bool>(args, 0);
    if (menuRoot) menuRoot->SetActive(menu);
    if (gameRoot) gameRoot->SetActive(!menu);
}

}  // namespace app
