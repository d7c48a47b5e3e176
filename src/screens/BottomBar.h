#pragma once
// The main menu's bottom bar: play (the pack list), settings, the lootbox,
// the furnace and the shop. A window this build does not have yet is not
// faked: the bar says which one is missing (windowMissing) and opens nothing.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "screens/UIWindow.h"

namespace engine {
class Button;
}

class BottomBar : public engine::Component {
public:
    engine::Handle<engine::Button> playBtn;
    engine::Handle<engine::Button> settingsBtn;
    engine::Handle<engine::Button> lootboxBtn;
    engine::Handle<engine::Button> furnaceBtn;
    engine::Handle<engine::Button> shopBtn;

    // A button was pressed whose window is not registered (asked at each press).
    engine::Signal<UIWindow::WindowType> windowMissing;

    // The general open, after the connectivity check when asked; a general
    // open that fails falls back to the immediate one.
    void OpenWindow(UIWindow::WindowType type, bool withInternet);
    void OpenShop();
    void PlayOnclick();
    void OpenSettings();
    void OpenFurnace();
    void OpenLootboxWithInternet();
    void OpenFurnaceWithInternet();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool Registered(UIWindow::WindowType type);
};
