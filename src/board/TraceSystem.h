#pragma once
// The operation history: every rope replacement of every placement, so one
// operation at a time can be undone, or all of them one after another.
#include <memory>
#include <string>
#include <vector>

#include "board/TraceStep.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"

class RopeField;

class TraceSystem : public engine::Component {
public:
    engine::Handle<RopeField> Field;
    std::vector<TraceStep> steps;

    static engine::Signal<> BackStepDoneAudio;
    static engine::Signal<> OnResetUsed;
    static engine::Signal<> AllBackStepDoneAudio;

    bool IsWorking() const { return isWorking; }

    void OnAddStepEvent(const events::AddStep& e);
    void AddStep(const TraceStep& step);
    void Reset(const events::BoardReset& e);
    // Refused while the hint mode is on; true when something was undone.
    bool DoBackStep(bool isFromBtn);
    void RestartLevel(float time);
    std::vector<TraceStep> FindStepsWithId(const std::string& id) const;
    void Create(const Rope& rope);
    void Remove(const Rope& rope);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RestartRoutine(float delay);
    SubscriptionList _subscriptions;
    bool isWorking = false;
};
