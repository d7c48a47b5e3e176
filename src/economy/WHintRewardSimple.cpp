/*
 * Gives a hint bundle once per opening, with isClaimed as the guard shared by both ways out. Claim
 * gives it, plays the animation and closes later; CloseWindow gives it only if Claim has not.
 * OnEnable clears the flag for the next opening.
 */
#include "economy/WHintRewardSimple.h"

#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

void WHintRewardSimple::OnEnable() {
    Window::OnEnable();
    if (animator) animator->SetTrigger(ResetAnimationKey);
    isClaimed = false;
    if (auto* b = claimBtn.get()) b->onClick.Connect(this, &WHintRewardSimple::Claim);
}

void WHintRewardSimple::OnDisable() {
    Window::OnDisable();
    StopRoutine(_pendingClose);
    if (auto* b = claimBtn.get()) b->onClick.Disconnect(this, &WHintRewardSimple::Claim);
}

void WHintRewardSimple::Give() {
    isClaimed = true;
    if (auto* local = Database.LocalDatabase()) local->UserDataContainer().UseBundle(HintBundle);
}

void WHintRewardSimple::Claim() {
    if (!isClaimed) {
        Give();
        if (animator) animator->SetTrigger(PlayAnimationKey);
    }
    // Another press grants nothing more but starts the 1.4 second wait again, so only one close is
    // pending.
    StopRoutine(_pendingClose);
    _pendingClose = StartRoutine([](WHintRewardSimple* window) -> engine::Routine {
        co_await engine::Wait(CloseDelay);
        window->CloseWindow();
    }(this));
}

void WHintRewardSimple::CloseWindow() {
    // The gift is the player's whether or not the button was pressed.
    if (!isClaimed) Give();
    Window::CloseWindow();
}
