#include "economy/WHintRewardSimple.h"

#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

void WHintRewardSimple::OnEnable() {
    Window::OnEnable();
    if (animator) animator->SetTrigger(ResetAnimationKey);
    isClaimed = false;
    // The gift is the player's once it is shown, however the window then closes
    // (or the game ends before it does).
    Give();
    if (auto* b = claimBtn.get()) b->onClick.Connect(this, &WHintRewardSimple::Claim);
}

void WHintRewardSimple::OnDisable() {
    Window::OnDisable();
    StopRoutine(_pendingClose);
    if (auto* b = claimBtn.get()) b->onClick.Disconnect(this, &WHintRewardSimple::Claim);
}

void WHintRewardSimple::Give() {
    if (auto* local = Database.LocalDatabase()) local->UserDataContainer().UseBundle(HintBundle);
}

void WHintRewardSimple::Claim() {
    if (!isClaimed) {
        isClaimed = true;
        if (animator) animator->SetTrigger(PlayAnimationKey);
    }
    StopRoutine(_pendingClose);
    _pendingClose = StartRoutine([](WHintRewardSimple* window) -> engine::Routine {
        co_await engine::Wait(CloseDelay);
        window->CloseWindow();
    }(this));
}

void WHintRewardSimple::CloseWindow() { Window::CloseWindow(); }
