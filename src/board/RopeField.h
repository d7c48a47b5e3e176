#pragma once
// The live playing field of a level: its ropes and pegs, the starting ropes'
// landing, snapping to the hovered peg, splits after a placement, the blocked
// pegs after an undo, the level-complete check, and the board reset.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/MovementData.h"
#include "board/RopeRelise.h"
#include "puzzle/Template.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "frame/EventManager.h"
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
    Template* template_ = nullptr;  // the level's target figure ("template" is a keyword)
    engine::Transform* pointContainer = nullptr;
    engine::Transform* ropesContainer = nullptr;
    Vec2 closestPointCoor = Vec2::NegativeInfinity();
    RopeRelise* ropeScriptAnimator = nullptr;
    engine::Handle<engine::GameObject> pointForDelimeter;
    TemplateView* templateView = nullptr;
    engine::Camera* mainCamera = nullptr;
    bool AutoEndCheck = true;
    static constexpr float TouchMagnitudeDistance = 0.45f;
    engine::Prefab startDotPrefab;

    engine::Transform* PointContainer() const { return pointContainer; }
    ILineAnimator* RopeAnimator() const { return ropeScriptAnimator; }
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
    void RecalculateRopes(const std::string& operationId);
    void TouchMagnitude();
    engine::Routine SpawnStartingRopes();
    engine::Routine MoveEnd(engine::Handle<engine::LineRenderer> line, Vec2 target, bool isLast);
    void DestroyStartDot(engine::LineRenderer* line);

    std::unique_ptr<LevelActionListener> _listener;
    bool _isNear = false;
    Vec2 _nearPeg;  // the peg the held rope snapped to
    std::unique_ptr<std::map<engine::LineRenderer*, engine::Handle<engine::GameObject>>> _startDots;
};
