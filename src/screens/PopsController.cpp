/*
 * Shows pop-ups with a short scale bounce and switches them off again after a delay. The Activate
 * methods all end in Show, some clearing the other children first. Show keeps the latest hide
 * routine of each object in _timers, so showing a pop-up again restarts its delay.
 */
#include "screens/PopsController.h"

#include "database/LvlSelectorControl.h"
#include "engine/GameObject.h"
#include "engine/TweenShortcuts.h"
#include "shared/StaticData.h"

void PopsController::DeactivateAll() {
    for (engine::Transform* child : gameObject()->transform().children())
        if (child->gameObject()->activeSelf()) child->gameObject()->SetActive(false);
}

void PopsController::Show(const engine::Handle<engine::GameObject>& pop) {
    engine::GameObject* go = pop.get();
    if (!go) return;
    go->SetActive(true);
    engine::Transform& t = go->transform();
    // A bounce still running from an earlier showing would go on changing the scale that is reset
    // here.
    engine::Tweens::Kill(&t);
    t.SetLocalScale({0.6f, 0.6f, 1});
    engine::Tweens::Scale(t, 1.0f, PopTime).SetEase(engine::Ease::OutBack);
    // Without this, at 2.5 seconds, a pop-up shown at 0 and again at 2 would vanish after half a
    // second of its second showing.
    if (auto it = _timers.find(go); it != _timers.end()) StopRoutine(it->second);
    if (showSeconds > 0 && gameObject()->activeInHierarchy()) _timers[go] = StartRoutine(HideLater(pop));
}

engine::Routine PopsController::HideLater(engine::Handle<engine::GameObject> pop) {
    co_await engine::Wait(showSeconds);
    // Looked up again after the wait, as the object may be gone by then.
    if (auto* go = pop.get()) go->SetActive(false);
}

void PopsController::ActivateShopPop() {
    DeactivateAll();
    Show(shopPopUp);
}
void PopsController::ActivateGiftPop() {
    DeactivateAll();
    Show(giftPopUp);
}
void PopsController::ActivateSettingsPop() {
    DeactivateAll();
    Show(settingsPopUp);
}
void PopsController::ActivateFurnacePop() {
    DeactivateAll();
    Show(furnacePopUp);
}
void PopsController::ActivateNoInternetPop() { Show(noInternetPOP); }
void PopsController::ActivateLootboxOpenedPop() { Show(lootboxOpenedPop); }
void PopsController::ActivateAfterCakeCollectedPop() { Show(afterCakeCollectedPop); }
void PopsController::ActivateSkinSelectorPop() { Show(skinSelectorPop); }
void PopsController::ActivateLanguagePop() { Show(languagePOP); }

void PopsController::ActivateLevelCompletedPop() {
    Show(levelCompletedPop);
    LvlSelectorControl::SaveLastCompleted(StaticData::currentLvl - 1);
}

void PopsController::Activate(const engine::Handle<engine::GameObject>& pop, bool hideOthers) {
    if (hideOthers) DeactivateAll();
    Show(pop);
}
