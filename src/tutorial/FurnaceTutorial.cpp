/*
 * Waits for the menu's logo signal, checks that the lesson may run, then dims the menu and lifts
 * the furnace button above the dim. A press on that button, or disabling the component, leads to
 * End, which undoes the setup. _isActive keeps both halves from running twice.
 */
#include "tutorial/FurnaceTutorial.h"

#include "economy/FurnaceControl.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "screens/UIMenu.h"
#include "screens/UIWindow.h"
#include "services/ads/IndexTracker.h"
#include "tutorial/LayerRaise.h"
#include "tutorial/TutorialHand.h"

void FurnaceTutorial::OnEnable() { _subscriptions.Connect(UIMenu::logoFinished, this, &FurnaceTutorial::OnLogoFinished); }

void FurnaceTutorial::OnDisable() {
    _subscriptions.StopAll();
    // Without this, disabling the component mid-lesson would leave the lock panel up and the
    // button raised.
    if (_isActive) End();
}

void FurnaceTutorial::OnLogoFinished() {
    using platform::PlayerPrefs;
    if (_isActive) return;
    // A start count that was never stored reads as 0 and so does not match 2.
    if (PlayerPrefs::GetInt(IndexTracker::index, 0) != workAtStart) return;
    if (PlayerPrefs::GetInt(FurnaceControl::FurnaceOpened, 0) != 0) return;
    // With no UIWindow instance this check is passed over and the lesson can still start.
    if (UIWindow* w = UIWindow::Instance(); w && (w->IsWindowAnyOpened() || w->IsBackBlockShown())) return;
    if (otherLessonShown && otherLessonShown()) return;
    _isActive = true;
    if (furnaceBtn) furnaceBtn->onClick.Connect(this, &FurnaceTutorial::End);
    if (TopPanel) TopPanel->transform().SetAsFirstSibling();
    if (lockPanel) lockPanel->SetActive(true);
    LayerRaise::Raise(furnaceBtn ? furnaceBtn->gameObject() : nullptr, RaisedOrder);
    if (caption) caption->SetActive(true);
    if (hand) {
        hand->SetActive(true);
        hand->BounceOn(pivotForHand);
    }
}

void FurnaceTutorial::End() {
    if (!_isActive) return;
    _isActive = false;
    if (furnaceBtn) furnaceBtn->onClick.Disconnect(this, &FurnaceTutorial::End);
    // The panel goes to last place, not to a remembered index, so End relies on last being its
    // normal position.
    if (TopPanel) TopPanel->transform().SetAsLastSibling();
    if (lockPanel) lockPanel->SetActive(false);
    LayerRaise::Lower(furnaceBtn ? furnaceBtn->gameObject() : nullptr);
    if (caption) caption->SetActive(false);
    if (hand) {
        hand->StopTween();
        hand->SetActive(false);
    }
}
