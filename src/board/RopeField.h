#pragma once
// The live playing field of a level: its ropes and pegs, the starting ropes'
// landing, snapping to the hovered peg, splits after a placement, the blocked
// pegs after an undo, the level-complete check, and the board reset.
#include <cstdint>
#include <map>
#include <memory>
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
#include "frame/SubscriptionList.h"
#include "puzzle/Rope.h"
#include "puzzle/Step.h"
#include "shared/Types.h"

class LevelActionListener;
class Point;
class TemplateView;
struct MapNumbers;

class RopeField : public engine::Component {
public:
    RopeField();
    ~RopeField() override;

    static engine::Signal<> levelEnd;
    static engine::Signal<> lastRopeSpawned;

    std::vector<engine::Handle<engine::LineRenderer>> ropes;
    std::vector<engine::Handle<Point>> points;
    std::vector<Rope> defRopes;
    std::vector<Step> steps;
    MovementData movementData;
    engine::Prefab ropePrefab;
    engine::Handle<TemplateHolder> template_;  // the level's target figure ("template" is a keyword)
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

    void Init();
    void CheckEnd();
    bool RemoveRope(engine::LineRenderer* rope);
    bool RemoveRope(const Rope& rope);
    void RemoveRopes(const std::vector<engine::LineRenderer*>& ropesToRemove);
    Point* FindPointByCoor(int x, int y) const;
    std::vector<Vec2> GetBlockedPointsOnLine(Vec2 start, Vec2 end) const;
    std::vector<Vec2> BlockedPositions() const;
    engine::GameObject* GetPointForDelimeter() const;
    void BlockLinesExcept(Vec2 start, Vec2 end);
    // A rope held now is let go without a placement (before something else changes the field).
    void CancelHeldRope();

    // A new rope object under the rope container from start to end, tiled and
    // grabbable, appended to `ropes`.
    engine::LineRenderer* CreateRope(const Rope& rope, const std::string& name);

    // Bus handlers.
    void ResetDataAndStart(MessageParams& args);
    void OnNewDotPlaced(MessageParams& args);
    void ToMenu(MessageParams& args);
    void UpdatePoints(MessageParams& args);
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
    void RecalculateRopes(const std::string& operationId);
    void TouchMagnitude();
    engine::Routine SpawnStartingRopes();
    engine::RoutineRef _spawning;
    engine::Routine MoveEnd(engine::Handle<engine::LineRenderer> line, Vec2 target, bool isLast);
    void DestroyStartDot(engine::LineRenderer* line);

    SubscriptionList _subscriptions;
    std::unique_ptr<LevelActionListener> _listener;
    bool _isNear = false;
    Vec2 _nearPeg;  // the peg the held rope snapped to
    // By the line's instance id: a line's address may be taken again by a later one.
    std::unique_ptr<std::map<std::uint64_t, engine::Handle<engine::GameObject>>> _startDots;
};
