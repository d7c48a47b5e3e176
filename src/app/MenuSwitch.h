#pragma once
// Switches the main scene between the menu and the game screen on
// "MenuUiSetActive" [menu shown]. It stands where the main menu's own switch
// comes (with the menu itself) and does only that part of it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "frame/EventManager.h"
#include "frame/SubscriptionList.h"

namespace app {

class MenuSwitch : public engine::Component {
public:
    engine::Handle<engine::GameObject> menuRoot;
    engine::Handle<engine::GameObject> gameRoot;

    void SetMenuActive(MessageParams& args);

protected:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.StopAll(); }

private:
    SubscriptionList _subscriptions;
};

}  // namespace app
