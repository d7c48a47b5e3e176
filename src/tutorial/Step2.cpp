/*
 * Init blocks rope input, raises the hint button over the block panel and sets the hand pulsing on
 * it. The hintStarted signal, or disabling the component, runs Restore, which takes all of that
 * back.
 */
#include "tutorial/Step2.h"

#include "board/BottomBarGame.h"
#include "board/HintSystem.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "shared/Variables.h"
#include "tutorial/LayerRaise.h"
#include "tutorial/TutorialHand.h"

void Step2::OnEnable() { _subscriptions.Connect(HintSystem::hintStarted, this, &Step2::OnHintStarted); }

void Step2::OnDisable() {
    _subscriptions.StopAll();
    if (_isActive) Restore();
}

bool Step2::AdditionalCheck() {
    // The button must be interactable too: with ropes blocked and the screen covered, a dead hint
    // button would leave the player no way to end the lesson.
    return hintSystem && display && hintButton && hintSystem->hintButton && hintSystem->hintButton->interactable;
}

void Step2::Init() {
    if (display) display->SetLessonHint(true);
    if (hand) hand->StopTween();
    _isActive = true;
    Variables::isBlockRopeInput = true;
    if (blockPanel) blockPanel->SetActive(true);
    LayerRaise::Raise(hintButton.get(), RaisedOrder);
    if (hand) {
        hand->SetActive(true);
        hand->BounceOn(hintButton);
    }
    ShowCaption(true);
}

void Step2::OnHintStarted() {
    // The subscription lasts as long as the component is enabled, so hints started outside the
    // lesson arrive here too.
    if (!_isActive) return;
    Restore();
    engine::Debug::Log("panel dissabled");
}

void Step2::Restore() {
    // Cleared first, so a later OnDisable does not restore a second time.
    _isActive = false;
    if (display) display->SetLessonHint(false);
    if (hand) {
        hand->StopTween();
        hand->SetActive(false);
    }
    if (blockPanel) blockPanel->SetActive(false);
    LayerRaise::Lower(hintButton.get());
    Variables::isBlockRopeInput = false;
    ShowCaption(false);
}
