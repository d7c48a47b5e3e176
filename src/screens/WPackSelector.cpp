/*
 * Opens on a pack in two steps: the window at once, then a routine that picks the tab after a
 * short wait and may bounce the pack's panel. A panel's click signal, connected from Start to
 * OnDestroy, leads on to the level selector.
 */
#include "screens/WPackSelector.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "screens/PackPanel.h"
#include "screens/UIWindow.h"
#include "screens/WindowFolder.h"

namespace {
using OpenMethod = void (WPackSelector::*)();
// Shared by Connect and Disconnect, so both name the same method.
constexpr OpenMethod GoToLevels = &WPackSelector::OpenLevelSelector;
}  // namespace

void WPackSelector::Start() {
    for (auto& panel : packs)
        if (auto* p = panel.get()) p->OnBtnClick.Connect(this, GoToLevels);
}

void WPackSelector::OnDestroy() {
    for (auto& panel : packs)
        if (auto* p = panel.get()) p->OnBtnClick.Disconnect(this, GoToLevels);
}

void WPackSelector::Open(const PackInfo& data, bool isAnimate, bool isByHand) {
    Window::Open();
    StartRoutine(OpenTab(data, isAnimate, isByHand));
}

// The pack is taken by value because the caller's object may be gone after the wait.
engine::Routine WPackSelector::OpenTab(PackInfo data, bool isAnimate, bool isByHand) {
    co_await engine::Wait(TabDelay);
    if (data.type == PackInfo::PackType::Bonus) {
        if (auto* tab = folders.bonusFolder.get()) tab->OnTabClick();
    } else {
        WindowFolder* tab = folders.baseFolder.get();
        // Opening by hand ends here, without a bounce even when isAnimate is set.
        if (isByHand) {
            if (tab) tab->ActivateTabManually();
            co_return;
        }
        if (tab) tab->OnTabClick();
    }
    if (!isAnimate) co_return;
    for (auto& panel : packs) {
        PackPanel* p = panel.get();
        if (!p || p->id != data.ID) continue;
        engine::Debug::Log("Bounce this " + p->gameObject()->name());
        p->Bounce(BounceDelay);
    }
}

void WPackSelector::OpenLevelSelector() {
    CloseWindow();
    // The bool selects the general open, so the level list follows after its delay.
    if (UIWindow* windows = UIWindow::Instance()) windows->OpenWindow(UIWindow::WindowType::LevelSelector, false);
}
