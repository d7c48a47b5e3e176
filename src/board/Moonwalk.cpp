#include "board/Moonwalk.h"

#include "board/BoardFlags.h"
#include "board/RopeField.h"
#include "shared/Variables.h"

void Moonwalk::OnEnable() { _subscriptions.Listen<events::ResetLevel>(this, &Moonwalk::ResetLvl); }

void Moonwalk::OnDisable() { _subscriptions.StopAll(); }

void Moonwalk::ResetLvl(const events::ResetLevel&) {
    std::size_t n = field ? field->ropes.size() : 0;
    for (std::size_t i = 0; i < n; ++i) DoBackStep();
}

void Moonwalk::DoBackStep() {
    if (!field || field->steps.empty() || BoardFlags::moonwalkerBlocker) return;
    field->CancelHeldRope();
    Step s = field->steps.back();
    // Exactly the halves as the placement left them; pieces of a split stay.
    field->RemoveRopesExactly(s.newRope1);
    field->RemoveRopesExactly(s.newRope2);

    // A field rope as every other: it wears the selected skin, is tiled and grabbable.
    field->CreateRope(s.oldRope, "parentLine");
    field->steps.pop_back();
    StartRoutine(events::PublishAtEndOfFrame<events::BackStepDone>());
}


void BtnAction::ResetLevel() {
    BoardFlags::isHintActive = false;
    events::Publish<events::ResetLevel>();
}
