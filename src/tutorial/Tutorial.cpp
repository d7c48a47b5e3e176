/*
 * Start picks the lesson from the current pack, level and stored done flags, then shows the
 * matching hand or cover. The public methods are for outside callers to show, hide and finish the
 * lessons. The done flags are written only by DeactivateCover and TotalDeactivation, so a level
 * left before then offers its lesson again.
 */
#include "tutorial/Tutorial.h"

#include "board/RopeField.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/SpriteRenderer.h"
#include "platform/PlayerPrefs.h"
#include "shared/StaticData.h"

using platform::PlayerPrefs;

void Tutorial::Start() {
    if (hand) _animator = hand->GetComponent<engine::Animator>();
    // The two flags exclude each other, since one needs level 1 and the other level 2.
    isTutorialNeeded = StaticData::currentPack == 1 && StaticData::currentLvl == 1 && PlayerPrefs::GetInt(DoneKey, 0) == 0;
    isStep2 = StaticData::currentPack == 1 && StaticData::currentLvl == 2 && PlayerPrefs::GetInt(Done2Key, 0) == 0;
    if (isTutorialNeeded) {
        if (hand) hand->SetActive(true);
        // The callback runs 0.1 seconds later, so it holds a handle and tests it in case the field
        // has gone by then.
        engine::Handle<RopeField> f = field;
        engine::Engine::Current().scheduler().AfterSeconds(0.1f, [f] {
            if (f) f->BlockLinesExcept(RopeStart, RopeEnd);
        }, this);
        if (_animator) _animator->SetTrigger("step_1");
    }
    if (isStep2) {
        if (hintCover) hintCover->SetActive(true);
        if (hand2) hand2->SetActive(true);
    }
}

void Tutorial::DeactivateCover() {
    if (hintCover) hintCover->SetActive(false);
    if (hand2) hand2->SetActive(false);
    PlayerPrefs::SetInt(Done2Key, 1);
}

void Tutorial::ActivateHand(const std::string& step) {
    engine::Handle<Tutorial> self(this);
    // step is captured by value because the caller's string may be gone when the callback runs a
    // second later. It names the animator trigger to fire.
    engine::Engine::Current().scheduler().AfterSeconds(1.0f, [self, step] {
        if (!self) return;
        if (self->isTutorialNeeded && self->hand) self->hand->SetActive(true);
        if (self->_animator) self->_animator->SetTrigger(step);
    }, this);
}

void Tutorial::DeactivateHand() {
    // The trigger is set while the hand is still active, before it is hidden.
    if (_animator) _animator->SetTrigger("reset");
    if (hand) hand->SetActive(false);
}

void Tutorial::TotalDeactivation() {
    if (hand) {
        // Zero alpha rather than deactivation: a delayed ActivateHand may still switch the hand
        // on, and it then stays unseen.
        for (auto* g : hand->GetComponentsInChildren<engine::Graphic>(true)) g->color.a = 0;
        for (auto* s : hand->GetComponentsInChildren<engine::SpriteRenderer>(true)) s->color.a = 0;
        engine::Engine::Current().RequestFrame();
    }
    // Stored even when there is no hand to hide.
    PlayerPrefs::SetInt(DoneKey, 1);
}
