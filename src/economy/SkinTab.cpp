/*
 * Switches a tab between its selected and idle state, with the active flags of the look containers
 * as the only record of which state it is in.
 */
#include "economy/SkinTab.h"

#include "engine/Button.h"
#include "engine/GameObject.h"

bool TabButton::CurrentState() const {
    for (const auto& look : states)
        if (look.container && look.container->activeSelf()) return look.state;
    return false;
}

void TabButton::Switch() {
    // Each look flips on its own, so exactly one shows afterwards only if exactly one showed
    // before.
    for (auto& look : states)
        if (look.container) look.container->SetActive(!look.container->activeSelf());
}

void Tab::Enable() {
    // Without this check a second Enable would flip the looks back to idle.
    if (button.CurrentState()) return;
    button.Switch();
    if (container) container->SetActive(true);
}

void Tab::Disable() {
    if (!button.CurrentState()) return;
    button.Switch();
    if (container) container->SetActive(false);
}

void SkinTab::Subscribe(const engine::Signal<>::Handler& action) {
    if (!tab.button.button) return;
    tab.button.button->onClick.Disconnect(action);
    tab.button.button->onClick.Connect(action);
}

void SkinTab::Unsubscribe(const engine::Signal<>::Handler& action) {
    if (tab.button.button) tab.button.button->onClick.Disconnect(action);
}
