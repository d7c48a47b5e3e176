/*
 * Switches between two skin tabs and sends presses on locked tiles to the lootbox. Signals are
 * connected on enable and undone on disable; the tab buttons lead through Show, which opens one
 * tab and disables the rest.
 */
#include "economy/WSkinSelector.h"

#include "economy/Skin.h"
#include "screens/UIWindow.h"

void WSkinSelector::OnEnable() {
    Window::OnEnable();
    ropeTab.Subscribe(engine::Signal<>::Handler(this, &WSkinSelector::ClickQuenby));
    pointTab.Subscribe(engine::Signal<>::Handler(this, &WSkinSelector::ClickPoints));
    // The lambda is generic because the two tabs have different types.
    auto connect = [this](auto& tab) {
        for (auto& skin : tab.skins)
            if (skin) {
                skin->lockedPressed.Connect(this, &WSkinSelector::ToLootbox);
                // Records each tile connected, so OnDisable finds them even if a tab's list has
                // changed; tiles destroyed since then test false and are skipped.
                _connected.emplace_back(skin.get());
            }
    };
    connect(ropeTab);
    connect(pointTab);
}

void WSkinSelector::OnDisable() {
    ropeTab.Unsubscribe(engine::Signal<>::Handler(this, &WSkinSelector::ClickQuenby));
    pointTab.Unsubscribe(engine::Signal<>::Handler(this, &WSkinSelector::ClickPoints));
    for (auto& skin : _connected)
        if (skin) skin->lockedPressed.Disconnect(this, &WSkinSelector::ToLootbox);
    _connected.clear();
    Window::OnDisable();
}

void WSkinSelector::ClickQuenby() { Show(&ropeTab); }
void WSkinSelector::ClickPoints() { Show(&pointTab); }

void WSkinSelector::Show(SkinTab* shown) {
    for (SkinTab* tab : Tabs()) {
        // Tabs are compared by address, so `shown` must be one of those Tabs() returns.
        if (tab == shown) tab->Click();
        else tab->Disable();
    }
}

void WSkinSelector::ToLootbox() {
    UIWindow* windows = UIWindow::Instance();
    if (!windows) return;
    windows->CloseWindow(UIWindow::WindowType::SkinSelector, false);
    windows->OpenWindow(UIWindow::WindowType::Lootbox, false);
}
