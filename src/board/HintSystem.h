#pragma once
// Hints from the level's stored solution: the player's moves are compared with
// it, wrong ones undone, and the next moves shown one by one as a ghost rope
// bending onto its peg; meanwhile only the shown move is accepted.
#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Signal.h"
#include "engine/Tween.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "puzzle/SolvedMap.h"
#include "shared/Types.h"

class RopeField;
class TraceSystem;

class HintSystem : public engine::Component {
public:
    SolvedMap data;
    engine::Handle<engine::Button> hintButton;
    int stepsAmount = 2;
    engine::Handle<RopeField> field;
    engine::Handle<TraceSystem> backStep;
    engine::Handle<engine::GameObject> hintHand;
    // Rings the peg of the move shown, so the drop's place reads at a glance.
    engine::Handle<engine::GameObject> targetRing;
    std::vector<Vec2> s_starts, s_ends, s_points;
    std::vector<Vec2> starts, ends, points;
    engine::Prefab ghostRopePrefab;
    engine::Prefab dotPrefab;
    engine::Handle<engine::GameObject> shadowsContainer;
    bool isHintUsed = false;
    int amountToStay = 0;
    int edge = 0;

    static engine::Signal<> hintStarted;

    // A peg this close to the grabbed rope's line lies under the rope: the
    // ghost then bends out from a point this far aside, not along the rope.
    static constexpr float LiesOverDistance = 0.3f;
    static constexpr float GhostApart = 0.8f;
    // Where the ghost's bend starts for the move from `start`-`end` onto `peg`.
    static Vec2 GhostFrom(Vec2 start, Vec2 end, Vec2 peg);

    TraceSystem* BackStep() const { return backStep.get(); }
    // Loads the solution of the level on the field; false when it cannot be read.
    bool Init();
    // A level of no pack: its solution is given with it.
    void InitGiven(const SolvedMap& solution);
    void StartHint(const std::function<void()>& action);
    bool GetStep(int index, Vec2& start, Vec2& end, Vec2& point) const;
    void HideHintBtn();

    void TotalReset(const events::TotalReset& e);
    void OnMustBePointAccepted(const events::MustMoveDone& e);

    bool isHintActiveShown() const { return _isHintActive; }
    engine::GameObject* dot() const { return _dot.get(); }
    engine::LineRenderer* ghost1() const { return _line1.get(); }
    engine::LineRenderer* ghost2() const { return _line2.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The solution in `data` is the level's now.
    void Use(bool loaded);
    // How many of the player's moves, from the first, are the solution's.
    int MatchingMoves() const;
    void TrimSteps();
    void ActivateHint();
    void ActivateHand();
    void HideAll();
    void EnsureGhost();
    void SetButtonUsable(bool usable);

    SubscriptionList _subscriptions;
    engine::Handle<engine::LineRenderer> _line1;
    engine::Handle<engine::LineRenderer> _line2;
    engine::Handle<engine::GameObject> _dot;
    engine::TweenRef _dotTween;
    engine::TweenRef _ringPulse;
    bool _isHintActive = false;
    bool _isAnimated = false;
    bool _isHandAnimated = false;
};
