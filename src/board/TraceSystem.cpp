#include "board/TraceSystem.h"

#include <algorithm>

#include "board/BoardFlags.h"
#include "board/RopeField.h"
#include "engine/Debug.h"
#include "shared/Variables.h"

engine::Signal<> TraceSystem::BackStepDoneAudio;
engine::Signal<> TraceSystem::OnResetUsed;
engine::Signal<> TraceSystem::AllBackStepDoneAudio;

void TraceSystem::OnEnable() {
    _subscriptions.Listen<events::AddStep>(this, &TraceSystem::OnAddStepEvent);
    _subscriptions.Listen<events::BoardReset>(this, &TraceSystem::Reset);
}

void TraceSystem::OnDisable() { _subscriptions.StopAll(); }

void TraceSystem::OnAddStepEvent(const events::AddStep& e) {
    if (e.step) AddStep(*e.step);
}

void TraceSystem::AddStep(const TraceStep& step) {
    if (step.operationId.empty()) {
        // A step without an id becomes an operation of its own, named by its position: with 3
        // steps stored it gets "4".
        steps.emplace_back(step.parent, step.children, std::to_string(steps.size() + 1));
        return;
    }
    steps.push_back(step);
}

void TraceSystem::Reset(const events::BoardReset&) {
    steps.clear();
    engine::Debug::Log("STEPS CLEARED");
}

std::vector<TraceStep> TraceSystem::FindStepsWithId(const std::string& id) const {
    std::vector<TraceStep> out;
    for (const auto& s : steps)
        if (s.operationId == id) out.push_back(s);
    return out;
}

void TraceSystem::Create(const Rope& rope) { Field->CreateRope(rope, "parentLine"); }

void TraceSystem::Remove(const Rope& rope) { Field->RemoveRope(rope); }

bool TraceSystem::DoBackStep(bool isFromBtn) {
    if (BoardFlags::isHintActive) return false;
    if (!Field || Field->steps.empty()) return false;
    // A held rope may be one this undo takes away.
    Field->CancelHeldRope();
    Field->steps.pop_back();
    if (!steps.empty()) {
        std::string id = steps.back().operationId;
        for (const TraceStep& entry : FindStepsWithId(id)) {
            for (const Rope& child : entry.children) Remove(child);
            Create(entry.parent);
        }
        std::erase_if(steps, [&](const TraceStep& s) { return s.operationId == id; });
    }
    StartRoutine(events::PublishAtEndOfFrame<events::BackStepDone>());
    if (isFromBtn) BackStepDoneAudio();
    return true;
}


void TraceSystem::RestartLevel(float time) {
    engine::Debug::Log("Clicked");
    if (BoardFlags::isHintActive) return;
    engine::Debug::Log("Hint not used");
    if (isWorking) return;
    OnResetUsed();
    engine::Debug::Log("Not working");
    float delay = steps.empty() ? 0.0f : time / static_cast<float>(steps.size());
    StartRoutine(RestartRoutine(delay));
}

engine::Routine TraceSystem::RestartRoutine(float delay) {
    isWorking = true;
    if (!steps.empty()) AllBackStepDoneAudio();
    for (;;) {
        if (steps.empty()) break;
        bool undone = DoBackStep(false);
        // A refused undo, such as when hint mode starts midway, ends the loop; otherwise it would
        // wait on steps that never shrink.
        if (!undone) break;
        co_await engine::Wait(delay);
    }
    isWorking = false;
}
