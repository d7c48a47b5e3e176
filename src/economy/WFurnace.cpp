/*
 * While enabled, the window listens to the control's two signals and answers each by opening
 * another window or a dialog. Closing goes through the scheduler, and _closing holds the waiting
 * task, with 0 meaning none.
 */
#include "economy/WFurnace.h"

#include "economy/FurnaceControl.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "screens/InfoModal.h"
#include "screens/UIModal.h"
#include "screens/UIWindow.h"

void WFurnace::OnEnable() {
    Window::OnEnable();
    if (control) {
        control->prizeShown.Connect(this, &WFurnace::PrizeShown);
        control->notEnoughCandies.Connect(this, &WFurnace::NotEnoughCandies);
        // Remembers the control actually connected, so OnDisable disconnects that one even if
        // `control` is reassigned meanwhile.
        _connected = control;
    }
}

void WFurnace::OnDisable() {
    if (_connected) {
        _connected->prizeShown.Disconnect(this, &WFurnace::PrizeShown);
        _connected->notEnoughCandies.Disconnect(this, &WFurnace::NotEnoughCandies);
    }
    _connected.reset();
    // Hidden by another route, the window must not keep a close waiting that could hit its next
    // opening.
    if (_closing) engine::Engine::Current().scheduler().Cancel(_closing);
    _closing = 0;
    Window::OnDisable();
}

void WFurnace::CloseWindow() {
    // Repeated calls within the waiting frame leave the one scheduled close in place.
    if (_closing) return;
    engine::Handle<WFurnace> self(this);
    _closing = engine::Engine::Current().scheduler().AfterFrames(1, [self] {
        if (!self) return;
        self->_closing = 0;
        // The qualified call reaches the base close; a plain one would return to this override and
        // only schedule again.
        if (self->gameObject()->activeSelf()) self->Window::CloseWindow();
    }, this);
}

void WFurnace::PrizeShown(Reward reward) {
    if (UIWindow* windows = UIWindow::Instance()) windows->OpenWindow(UIWindow::WindowType::Reward, reward, false);
}

void WFurnace::NotEnoughCandies() {
    UIWindow* windows = UIWindow::Instance();
    if (!windows) return;
    // Until the candy offer is in the game, the player is still told why nothing baked.
    bool offer = false;
    for (const auto& w : windows->windows) offer = offer || (w.type == UIWindow::WindowType::CandieOffer && w.entity);
    if (offer) {
        windows->OpenWindow(UIWindow::WindowType::CandieOffer, false, false);
    } else if (UIModal* modals = UIModal::Instance(); modals && modals->infoModal) {
        modals->infoModal->OpenModal(nullptr, "modals_notEnough");
    }
}
