/*
 * Connects the lootbox control's signals to other windows while this one is enabled. A rare prize
 * is also kept in _wonSkin, which swaps the caption for the use button until UseWonSkin spends it
 * or the window is enabled again.
 */
#include "economy/WLootbox.h"

#include "economy/LootboxControl.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "screens/InfoModal.h"
#include "screens/UIModal.h"
#include "screens/UIWindow.h"

void WLootbox::OnEnable() {
    Window::OnEnable();
    // A skin won in an earlier showing is no longer offered.
    _wonSkin.reset();
    ShowUseSkin(false);
    if (control) {
        control->prizeShown.Connect(this, &WLootbox::PrizeShown);
        control->notEnoughCandies.Connect(this, &WLootbox::NotEnoughCandies);
        control->closeRequested.Connect(this, &WLootbox::CloseRequested);
        // The connected control and button are kept apart from the public fields, so OnDisable
        // disconnects the same objects even if those fields change.
        _connected = control;
    }
    if (useSkinButton) {
        useSkinButton->onClick.Connect(this, &WLootbox::UseWonSkin);
        _useListened = useSkinButton;
    }
}

void WLootbox::OnDisable() {
    if (_connected) {
        _connected->prizeShown.Disconnect(this, &WLootbox::PrizeShown);
        _connected->notEnoughCandies.Disconnect(this, &WLootbox::NotEnoughCandies);
        _connected->closeRequested.Disconnect(this, &WLootbox::CloseRequested);
    }
    _connected.reset();
    if (_useListened) _useListened->onClick.Disconnect(this, &WLootbox::UseWonSkin);
    _useListened.reset();
    Window::OnDisable();
}

// The control's own close request comes through here too, so it is refused as well while a box is
// opening.
void WLootbox::CloseWindow() {
    // An opening credits its prize at its end; the window waits for it.
    if (control && !control->IsPossibleOpenSingle()) return;
    Window::CloseWindow();
}

void WLootbox::PrizeShown(Reward reward) {
    // A common prize won later leaves the earlier skin on offer; another rare one takes its place.
    if (reward.IsRare()) {
        _wonSkin = reward;
        ShowUseSkin(true);
    }
    if (UIWindow* windows = UIWindow::Instance()) windows->OpenWindow(UIWindow::WindowType::Reward, reward, false);
}

void WLootbox::NotEnoughCandies() {
    if (UIModal* modals = UIModal::Instance(); modals && modals->infoModal)
        modals->infoModal->OpenModal(nullptr, "modals_notEnough");
}

void WLootbox::UseWonSkin() {
    if (_wonSkin && control) control->UseSkin(*_wonSkin);
    // The offer ends after one press, even when there was no control to equip the skin.
    _wonSkin.reset();
    ShowUseSkin(false);
}

void WLootbox::ShowUseSkin(bool show) {
    if (useSkinButton) useSkinButton->gameObject()->SetActive(show);
    if (bestCaption) bestCaption->SetActive(!show);
}
