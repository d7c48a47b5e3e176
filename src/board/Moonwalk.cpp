/*
 * Undoes placements on a reset by working back through the field's step list. Each back-step
 * removes the two halves a placement made, creates the old rope again and drops the step. The
 * reset control only raises the event; ResetLvl hears it while the component is enabled.
 */
#include "board/Moonwalk.h"

#include "board/RopeField.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "shared/StaticData.h"
#include "shared/Variables.h"

void Moonwalk::OnEnable() { _subscriptions.Listen(Variables::E_ResetLevel, this, &Moonwalk::ResetLvl); }

void Moonwalk::OnDisable() { _subscriptions.StopAll(); }

void Moonwalk::ResetLvl(MessageParams&) {
    // The count is taken before the loop because back-steps change the ropes. Calls beyond the
    // last step return at once.
    std::size_t n = field ? field->ropes.size() : 0;
    for (std::size_t i = 0; i < n; ++i) DoBackStep();
}

void Moonwalk::DoBackStep() {
    if (!field || field->steps.empty() || StaticData::moonwalkerBlocker) return;
    field->CancelHeldRope();
    // A copy, since the step is still read here before pop_back removes it from the list.
    Step s = field->steps.back();
    // Exact positions, same direction: the halves as the placement left them.
    auto destroyExact = [&](const Rope& r) {
        // Matches are gathered first, so removing them can't disturb the walk over the children.
        std::vector<engine::LineRenderer*> doomed;
        if (!field->ropesContainer) return;
        for (engine::Transform* child : field->RopesContainer()->children()) {
            auto* line = child->gameObject()->GetComponent<engine::LineRenderer>();
            // An object queued for destruction can still be among the children, so it is passed
            // over.
            if (!line || child->gameObject()->destroyQueued() || line->positionCount() < 2) continue;
            Vec3 a = line->GetPosition(0), b = line->GetPosition(line->positionCount() - 1);
            if (a.x == r.start.x && a.y == r.start.y && a.z == 0 && b.x == r.end.x && b.y == r.end.y && b.z == 0)
                doomed.push_back(line);
        }
        for (auto* line : doomed) {
            // A line the field doesn't remove itself is destroyed directly.
            if (!field->RemoveRope(line)) engine::Destroy(line->gameObject());
        }
    };
    destroyExact(s.newRope1);
    destroyExact(s.newRope2);

    // A field rope as every other: it wears the selected skin, is tiled and grabbable.
    field->CreateRope(s.oldRope, "parentLine");
    field->steps.pop_back();
    StartRoutine(TriggerAtEndOfFrame(Variables::E_BackStepDone));
}


void BtnAction::ResetLevel() {
    // Cleared before the event, so its listeners already find no active hint.
    StaticData::isHintActive = false;
    EventManager::TriggerEvent(Variables::E_ResetLevel);
}
