#pragma once
// The live playing field of a level: its ropes and pegs, the starting ropes'
// landing, snapping to the hovered peg, splits after a placement, the blocked
// pegs after an undo, the level-complete check, and the board reset.
//
// The field is a BoardRules::FieldState; the rope objects and the pegs show it.
// Every change goes through the state first (a drop is BoardRules::ApplyMove's
// outcome), and nothing is read back from the objects on screen.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/MovementData.h"
#include "board/RopeRelise.h"
#include "board/TemplateHolder.h"
#include "database/LevelData.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "puzzle/BoardRules.h"
#include "puzzle/Rope.h"
#include "puzzle/Step.h"
#include "shared/Types.h"

class LevelActionListener;
class Point;
class TemplateView;
struct MapNumbers;
class IGivenLevels;

class RopeField : public engine::Component {
public:
    RopeField();
    ~RopeField() override;

    static engine::Signal<> levelEnd;
    static engine::Signal<> lastRopeSpawned;

    // The rope objects in the field's order: ropes[i] draws ListedRopes()[i]. Change
    // them through the field's functions, never by hand.
    std::vector<engine::Handle<engine::LineRenderer>> ropes;
    std::vector<engine::Handle<Point>> points;
    std::vector<Rope> defRopes;
    std::vector<Step> steps;
    MovementData movementData;
    engine::Prefab ropePrefab;
    engine::Handle<TemplateHolder> template_;  // the level's target figure ("template" is a keyword)
    // Where a level of no pack comes from, to name it in analytics (null: packs only).
    IGivenLevels* given = nullptr;
    engine::Handle<engine::GameObject> pointContainer;
    engine::Handle<engine::GameObject> ropesContainer;
    Vec2 closestPointCoor = Vec2::NegativeInfinity();
    engine::Handle<RopeRelise> ropeScriptAnimator;
    engine::Handle<engine::GameObject> pointForDelimeter;
    engine::Handle<TemplateView> templateView;
    engine::Handle<engine::Camera> mainCamera;
    bool AutoEndCheck = true;
    static constexpr float TouchMagnitudeDistance = 0.45f;
    engine::Prefab startDotPrefab;

    // Where the camera looks at the field from.
    static constexpr Vec3 CameraPosition{2, 2.9f, -10};
    // A starting rope's end comes in by this much every LandingWait seconds.
    static constexpr float LandingStep = 0.2f;
    static constexpr float LandingWait = 0.02f;

    engine::Transform* PointContainer() const { return pointContainer ? &pointContainer->transform() : nullptr; }
    engine::Transform* RopesContainer() const { return ropesContainer ? &ropesContainer->transform() : nullptr; }
    ILineAnimator* RopeAnimator() const { return ropeScriptAnimator.get(); }
    int SelectedLevel() const;
    bool IsNear() const { return _isNear; }
    LevelActionListener& listener() { return *_listener; }

    // The field as the rules see it: its ropes in the field's order and its blocked pegs.
    // A starting rope is in it as far as it has come in (its end peg is blocked when it
    // lands); after an undo the blocked pegs are worked out again at the end of the
    // frame ("BACK_STEP_DONE"), as the pegs show them.
    const BoardRules::FieldState& State() const { return _state; }
    // The ropes the objects in `ropes` draw: the state's, or while a rope is held the
    // list its drop is tested on (BoardRules::HeldRopes: the rope out, its halves last).
    std::vector<Rope> ListedRopes() const;
    // The rope a field object draws; nothing for an object not in `ropes`.
    std::optional<Rope> RopeOf(const engine::LineRenderer* rope) const;
    bool IsSameFigure(const std::vector<Rope>& figure) const;

    void Init();
    void CheckEnd();
    // Take ropes off the field (a rope held is let go first).
    bool RemoveRope(engine::LineRenderer* rope);
    bool RemoveRope(const Rope& rope);  // the first rope object under the container equal to it
    void RemoveRopes(const std::vector<engine::LineRenderer*>& ropesToRemove);
    // Every rope that runs exactly (no tolerance, same direction) from rope.start to rope.end.
    void RemoveRopesExactly(const Rope& rope);
    // Every rope off the field, its moves and blocked pegs forgotten (the board reset's part
    // for the field; the level tools start over with it).
    void ClearRopes();
    Point* FindPointByCoor(int x, int y) const;
    std::vector<Vec2> GetBlockedPointsOnLine(Vec2 start, Vec2 end) const;
    // The pegs shown in use (their flags), for the tools and tests; the rules read State().
    std::vector<Vec2> BlockedPositions() const;
    engine::GameObject* GetPointForDelimeter() const;
    void BlockLinesExcept(Vec2 start, Vec2 end);
    // A rope held now is let go without a placement (before something else changes the field).
    void CancelHeldRope();

    // A rope put on the field from start to end (a rope held is let go first): it rests
    // on its end pegs, and a new rope object under the rope container draws it, tiled
    // and grabbable, appended to `ropes`.
    engine::LineRenderer* CreateRope(const Rope& rope, const std::string& name);

    // The held rope, for its grab handler. A rope can be held when it is on the field
    // and no other is; Hold: it leaves `ropes` and the two halves' objects come last,
    // meeting at `meet`; `letGo` is how the grab handler lets go of it without a
    // placement (CancelHeldRope calls it).
    // No rope is held while a starting rope still comes in: a drop then would be
    // judged on a field that is not the level's yet, and could split a rope
    // before it lands.
    bool CanHold(const engine::LineRenderer* rope) const { return !_held && !_pending && _landing == 0 && IndexOf(rope); }
    void Hold(engine::LineRenderer* rope, engine::LineRenderer* half1, engine::LineRenderer* half2, Vec2 meet,
              std::function<void()> letGo);
    bool IsHolding() const { return _held.has_value(); }
    void MoveHold(Vec2 meet);
    // The drop of the held rope on peg as the rules judge it: nothing when refused.
    std::optional<BoardRules::MoveOutcome> TryMove(Vec2 peg) const;
    // Let go without a placement: the halves go and the rope comes back, last in the list.
    void PutBackHeld();
    // The drop accepted: the field becomes the outcome's. Its peg and the halves' pieces
    // show at once; the splits of other ropes show on "NewDotPlaced" [id], each
    // recorded with "AddStep".
    void Place(const BoardRules::MoveOutcome& outcome, const std::string& id);

    // Bus handlers.
    void ResetDataAndStart(const events::BoardReset& e);
    void OnNewDotPlaced(const events::NewDotPlaced& e);
    void ToMenu(const events::ToMenuFromGame& e);
    void UpdatePoints(const events::BackStepDone& e);
    void OnMouseOverPoint(Point* point);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ResetData();
    // The level on the field as analytics names it (the template view's map numbers).
    Scripts::Database::LevelData AnalyticsLevel() const;
    // The level on the field is a given one (its events are not the packs').
    bool PlaysGiven() const;
    void ShowSplits(const std::string& operationId);
    // The replacement's parent in `shown` gives way to its children, object and rope alike.
    void ShowReplacement(std::vector<Rope>& shown, const BoardRules::RopeReplacement& replacement);
    engine::LineRenderer* MakeRopeObject(const Rope& drawn, const std::string& name);
    // Takes the object at `index` out of `ropes`, and its rope out of the state.
    void EraseRope(std::size_t index);
    std::optional<std::size_t> IndexOf(const engine::LineRenderer* rope) const;
    // Where the rope an object draws is in the state's ropes.
    std::optional<std::size_t> StateIndexOf(const engine::LineRenderer* rope) const;
    void TouchMagnitude();
    engine::Routine SpawnStartingRopes();
    engine::RoutineRef _spawning;
    int _landing = 0;  // starting ropes still coming in
    engine::Routine MoveEnd(engine::Handle<engine::LineRenderer> line, Vec2 target, bool isLast);
    // A starting rope that has landed swings once; its collider is cast when it rests.
    void SwingLanded(engine::LineRenderer& line);
    void DestroyStartDot(engine::LineRenderer* line);

    BoardRules::FieldState _state;
    struct Held {
        std::size_t index;  // in the state's ropes
        engine::Handle<engine::LineRenderer> rope, half1, half2;
        Vec2 meet;
        std::function<void()> letGo;
    };
    std::optional<Held> _held;
    // From a placement to its "NewDotPlaced": the splits still to show, and what `ropes` draws meanwhile.
    struct PendingSplits {
        std::string operationId;
        std::vector<Rope> shown;
        std::vector<BoardRules::RopeReplacement> splits;
    };
    std::optional<PendingSplits> _pending;

    SubscriptionList _subscriptions;
    std::unique_ptr<LevelActionListener> _listener;
    bool _isNear = false;
    Vec2 _nearPeg;  // the peg the held rope snapped to
    // By the line's instance id: a line's address may be taken again by a later one.
    std::unique_ptr<std::map<std::uint64_t, engine::Handle<engine::GameObject>>> _startDots;
};
