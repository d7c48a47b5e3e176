#pragma once
// The first move: the hand slides from the middle of the rope to the peg it
// must be dropped on, and only that move is taken (the hint mode's rule);
// after it, the same for the solution's next move, until the level is done.
#include "board/TraceStep.h"
#include "engine/Object.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "base/Vectors.h"
#include "tutorial/TutorialEntity.h"

class HintSystem;
class RopeField;

class Step1 : public TutorialEntity {
public:
    engine::Handle<RopeField> _field;
    engine::Handle<HintSystem> _hintSystem;
    Vec2 lineStart, lineEnd, linePoint;
    // The hand hides while the player drags a rope.
    bool isAutocontroll = false;

    static constexpr float MoveTime = 1.0f;
    // The hand's depth on the board: over the ropes and pegs.
    static constexpr float HandZ = -0.6f;

    void Init() override;
    std::string Key() const override { return "Step1"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Shows the solution's move `index` (false when the solution has no such move).
    bool Aim(int index);
    void OnAddStep(const events::AddStep& e);
    void OnLevelCompleted(const events::LevelCompleted& e);
    void End();

    SubscriptionList _subscriptions;
    int _aimed = -1;
    bool _handShown = false;
};
