/*
 * Keeps a level's board in play, driven by bus events, a hover signal and per-frame polling.
 * Init() starts a routine that creates each starting rope with zero length, and a second routine
 * per rope pulls its end out to the target. Hovering a peg sets closestPointCoor, which Update()
 * compares with the pointer while a rope is held. A placed dot leads to RecalculateRopes(), which
 * splits ropes and reports each split as a step for the undo trail. Init() has to run before a
 * rope can land, since it creates the start-dot map that MoveEnd() writes to.
 */
#include "board/RopeField.h"

#include <cmath>

#include "board/AddCollider.h"
#include "board/Delimeter.h"
#include "board/LevelActionListener.h"
#include "board/Line.h"
#include "board/LineViews.h"
#include "board/Point.h"
#include "board/Subline.h"
#include "board/TemplateScene.h"
#include "board/TemplateView.h"
#include "board/TraceStep.h"
#include "economy/SkinSystem.h"
#include "engine/Collider.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Input.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "platform/PlayerPrefs.h"
#include "platform/Vibrator.h"
#include "puzzle/BoardRules.h"
#include "puzzle/Utilities.h"
#include "services/AnalyticsAccessor.h"
#include "services/IAnalytics.h"
#include "shared/Variables.h"

// Static, so listeners connect without a field instance, and every RopeField emits through the
// same two signals.
engine::Signal<> RopeField::levelEnd;
engine::Signal<> RopeField::lastRopeSpawned;

namespace {
// Near the lowest finite float: a coordinate that keeps the pointer out of snapping range when no
// peg is hovered.
constexpr float kFarAway = -3.4028235e38f;

// None until the back-end has answered (or with no accessor at all).
Scripts::Telemetry::IAnalytics* AnalyticsLogger() {
    AnalyticsAccessor* accessor = AnalyticsAccessor::Instance();
    return accessor ? accessor->AnalyticsLogger() : nullptr;
}
}  // namespace

// Without a template view the result is a default LevelData, so callers need no check of their
// own.
Scripts::Database::LevelData RopeField::AnalyticsLevel() const {
    if (!templateView) return {};
    return {templateView->mapNumbers.packID, templateView->mapNumbers.level};
}

// Defined here because the header only forward-declares LevelActionListener, and make_unique needs
// the complete type.
RopeField::RopeField() : _listener(std::make_unique<LevelActionListener>()) {}

// Also out of line for the complete type: unique_ptr deletes the listener here.
RopeField::~RopeField() = default;

// The listener runs from Awake to OnDestroy, while the bus subscriptions below last only as long
// as the component is enabled.
void RopeField::Awake() { _listener->Init(); }

void RopeField::OnDestroy() { _listener->Disable(); }

// Each subscription goes through _subscriptions, so that OnDisable can drop them together. A
// handler connected past that list would stay connected after the component is disabled.
void RopeField::OnEnable() {
    _subscriptions.Listen(Variables::E_BoardReset, this, &RopeField::ResetDataAndStart);
    _subscriptions.Listen(Variables::E_NewDotPlaced, this, &RopeField::OnNewDotPlaced);
    _subscriptions.Listen(Variables::E_ToMenuFromGame, this, &RopeField::ToMenu);
    _subscriptions.Listen(Variables::E_BackStepDone, this, &RopeField::UpdatePoints);
    _subscriptions.Connect(Point::OnHover, this, &RopeField::OnMouseOverPoint);
    mainCamera = engine::Camera::main();
}

void RopeField::OnDisable() {
    _subscriptions.StopAll();
    // Forgets the hovered peg: hover signals are missed while disabled, so the old position could
    // be stale on return.
    closestPointCoor = Vec2::NegativeInfinity();
}

void RopeField::Update() { TouchMagnitude(); }

int RopeField::SelectedLevel() const { return templateView ? templateView->SelectedLevel() : 0; }

// ---- a new level ---------------------------------------------------------------

void RopeField::Init() {
    // Dots can be left over from ropes destroyed in mid-landing, because MoveEnd() then returns
    // before it reaches DestroyStartDot().
    if (_startDots)
        for (auto& [line, dot] : *_startDots)
            if (dot) engine::Destroy(dot.get());
    _startDots = std::make_unique<std::map<std::uint64_t, engine::Handle<engine::GameObject>>>();
    for (auto& p : points)
        if (p) p->Dispose();
    if (engine::Camera* cam = mainCamera ? mainCamera.get() : engine::Camera::main())
        cam->gameObject()->transform().SetPosition(CameraPosition);
    // A second Init() within the opening delay must not spawn the starting ropes twice.
    StopRoutine(_spawning);
    _spawning = StartRoutine(SpawnStartingRopes());
}

// The loop has no wait in it, so the reference into defRopes is not held across a suspension. The
// start peg is blocked at once, the end peg only when MoveEnd() has brought the rope there.
engine::Routine RopeField::SpawnStartingRopes() {
    co_await engine::Wait(0.3f);
    for (std::size_t i = 0; i < defRopes.size(); ++i) {
        const Rope& r = defRopes[i];
        engine::LineRenderer* line = CreateRope(Rope(r.start, r.start), "parentLine");
        // The casts cut off fractions (1.9 becomes 1), so rope ends are expected on whole
        // coordinates. No peg there means nothing is blocked.
        if (Point* p = FindPointByCoor(static_cast<int>(r.start.x), static_cast<int>(r.start.y))) p->Block(true);
        StartRoutine(MoveEnd(line, r.end, i + 1 == defRopes.size()));
    }
}

// Moves the rope's end towards target in LandingStep pieces, with a dot riding on it. With 0.5 to
// go the end moves 0.2, then 0.2, then the remaining 0.1, with a LandingWait after each. The line
// comes as a handle because a reset may destroy the rope during a wait.
engine::Routine RopeField::MoveEnd(engine::Handle<engine::LineRenderer> line, Vec2 target, bool isLast) {
    if (!line) {
        engine::Debug::LogWarning("RopeField.MoveEnd->line is null;");
        co_return;
    }
    engine::GameObject* dot = startDotPrefab ? startDotPrefab.Instantiate(PointContainer()) : nullptr;
    if (dot) {
        if (auto* sr = dot->GetComponent<engine::SpriteRenderer>())
            if (SkinSystem* skins = SkinSystem::Instance())
                if (auto skin = skins->GetPointSkinById()) sr->sprite = skin;
        (*_startDots)[line->instanceId()] = dot;
    }
    for (;;) {
        // Checked again after every wait, before the line is touched.
        if (!line) {
            engine::Debug::LogWarning("RopeField.MoveEnd->line is null;");
            co_return;
        }
        Vec2 end = Extention::GetEnd(*line);
        // Also ends the loop at once for a rope without length, which keeps the division by len
        // below away from zero.
        if (end == target) break;
        Vec2 d = target - end;
        float len = d.Magnitude();
        // The last piece lands exactly on target instead of overshooting; otherwise the equality
        // test above might never be met.
        Vec2 next = len <= LandingStep ? target : end + d / len * LandingStep;
        Extention::SetEnd(*line, next);
        // Slightly nearer to the camera, which looks from z = -10, than the rope at z = 0.
        if (dot) dot->transform().SetPosition({next.x, next.y, -0.1f});
        Extention::TileTexture(*line, Line::Multiplier);
        co_await engine::Wait(LandingWait);
    }
    Extention::SetEnd(*line, target);
    Extention::TileTexture(*line, Line::Multiplier);
    if (Point* p = FindPointByCoor(static_cast<int>(target.x), static_cast<int>(target.y))) p->Block(true);
    if (auto* d = line->gameObject()->GetComponent<Delimeter>()) d->OnSpawned();
    DestroyStartDot(line.get());
    // Set for the last entry of defRopes: its landing announces that the level has started.
    if (isLast) {
        lastRopeSpawned();
        if (auto* logger = AnalyticsLogger()) logger->LogLevelStart(AnalyticsLevel());
    }
}

// Destroys the rope's dot and drops its map entry. A missing map or entry is logged and otherwise
// ignored.
void RopeField::DestroyStartDot(engine::LineRenderer* line) {
    if (!_startDots) {
        engine::Debug::LogError("Start dots not initialized");
        return;
    }
    auto it = _startDots->find(line->instanceId());
    if (it == _startDots->end()) {
        engine::Debug::LogError("Start dot not found");
        return;
    }
    if (it->second) engine::Destroy(it->second.get());
    _startDots->erase(it);
}

// ---- snapping --------------------------------------------------------------------

void RopeField::TouchMagnitude() {
    if (!movementData.IsRopePressed()) return;
    engine::Camera* cam = mainCamera ? mainCamera.get() : engine::Camera::main();
    if (!cam) return;
    Vec3 pointer = cam->ScreenToWorldPoint(Vec3{engine::Input::mousePosition(), 0});
    float d = Utilities::GetDistance(Vec3{closestPointCoor, 0}, Vec3{pointer.x, pointer.y, 0}, true, true, false);
    if (d < TouchMagnitudeDistance) {
        // Snapped already, to this peg. (A quick drag can reach the next peg's
        // circle without a frame in between; the snap must follow it there.)
        if (_isNear && _nearPeg == closestPointCoor) return;
        _isNear = true;
        _nearPeg = closestPointCoor;
        if (pointForDelimeter) pointForDelimeter->transform().SetPosition({closestPointCoor.x, closestPointCoor.y, 0});
        EventManager::TriggerEvent(Variables::E_SetDelimeterInput,
                                   MessageParams{Vec3{closestPointCoor.x, closestPointCoor.y, 0}, true});
        // An unset preference reads as 1, which means on. The early return above limits this to
        // one pulse per snap.
        if (std::fabs(platform::PlayerPrefs::GetFloat("Haptic", 1.0f) - 1.0f) < 0.001f) platform::Vibrator::Vibrate(50);
    } else {
        // Sent on every frame out of range while the rope is held, not just on the change.
        EventManager::TriggerEvent(Variables::E_SetDelimeterInput, MessageParams{Vec3::NegativeInfinity(), false});
        _isNear = false;
    }
}

// A null point means that no peg is hovered. The last point in movementData is kept then; only the
// snap position moves out of reach.
void RopeField::OnMouseOverPoint(Point* point) {
    if (point) {
        movementData.SetLastPoint(point);
        closestPointCoor = point->Coordinates();
    } else {
        closestPointCoor = {kFarAway, kFarAway};
    }
}

// ---- ropes -----------------------------------------------------------------------

engine::LineRenderer* RopeField::CreateRope(const Rope& rope, const std::string& name) {
    engine::GameObject* go = ropePrefab.Instantiate(RopesContainer());
    go->SetName(name);
    auto* line = go->GetComponent<engine::LineRenderer>();
    line->SetPositions({Vec3{rope.start, 0}, Vec3{rope.end, 0}});
    line->width = Line::Width;
    Extention::TileTexture(*line, Line::Multiplier);
    if (auto* c = go->GetComponent<AddCollider>()) c->CastCollider();
    ropes.emplace_back(line);
    return line;
}

// Takes off only a rope listed in `ropes`; for another pointer it returns false and destroys
// nothing. The loop ends right after the erase, which has invalidated the iterator.
bool RopeField::RemoveRope(engine::LineRenderer* rope) {
    for (auto it = ropes.begin(); it != ropes.end(); ++it) {
        if (it->get() == rope) {
            ropes.erase(it);
            engine::Destroy(rope->gameObject());
            return true;
        }
    }
    return false;
}

// Finds the rope by its ends among the container's children and removes the first match only, so
// of two equal ropes one stays.
bool RopeField::RemoveRope(const Rope& rope) {
    if (!ropesContainer) return false;
    for (engine::Transform* child : RopesContainer()->children()) {
        // A destroyed object can still be listed as a child until the engine removes it; without
        // this skip the same rope could be matched twice.
        if (child->gameObject()->destroyQueued()) continue;
        auto* line = child->gameObject()->GetComponent<engine::LineRenderer>();
        if (!line || line->positionCount() < 2) continue;
        if (Extention::ToRope(*line) == rope) {
            std::erase_if(ropes, [line](const auto& h) { return h.get() == line; });
            engine::Destroy(line->gameObject());
            return true;
        }
    }
    return false;
}

void RopeField::RemoveRopes(const std::vector<engine::LineRenderer*>& ropesToRemove) {
    for (auto* r : ropesToRemove)
        if (r) RemoveRope(r);
}

// Null when no peg matches; if several share the coordinates, the last one in `points` wins.
Point* RopeField::FindPointByCoor(int x, int y) const {
    Point* found = nullptr;
    for (const auto& p : points)
        if (p && p->x == x && p->y == y) found = p.get();
    return found;
}

std::vector<Vec2> RopeField::BlockedPositions() const {
    std::vector<Vec2> out;
    for (const auto& p : points)
        if (p && p->isBlocked) out.push_back(p->Coordinates());
    return out;
}

std::vector<Vec2> RopeField::GetBlockedPointsOnLine(Vec2 start, Vec2 end) const {
    return BoardRules::GetBlockedPointsOnLine(start, end, BlockedPositions());
}

// Creates a new marker object on each call, beside the snap marker if that has a parent. Clearing
// it away is left to the caller. Null when there is no snap marker.
engine::GameObject* RopeField::GetPointForDelimeter() const {
    if (!pointForDelimeter) return nullptr;
    engine::GameObject* marker = pointForDelimeter->transform().parent()
                                     ? engine::GameObject::Create("finger", pointForDelimeter->transform().parent())
                                     : engine::GameObject::Create("finger");
    // A copy of the snap marker, showing the selected peg skin.
    auto* source = pointForDelimeter->GetComponent<engine::SpriteRenderer>();
    auto* sr = marker->AddComponent<engine::SpriteRenderer>();
    if (source) {
        sr->sprite = source->sprite;
        sr->sortingOrder = source->sortingOrder + 2;  // above the halves it joins
    }
    // The selected skin replaces the copied sprite; the copy remains when no skin is found.
    if (SkinSystem* skins = SkinSystem::Instance())
        if (auto skin = skins->GetPointSkinById()) sr->sprite = skin;
    marker->transform().SetLocalScale(pointForDelimeter->transform().localScale());
    return marker;
}

void RopeField::CancelHeldRope() {
    if (!ropesContainer) return;
    auto children = RopesContainer()->children();  // cancelling changes the list
    for (engine::Transform* child : children)
        if (auto* d = child->gameObject()->GetComponent<Delimeter>(); d && d->isPressed()) d->CancelGrab();
}

// Leaves only the rope from start to end grabbable. Direction counts: a rope stored from (2,0) to
// (0,0) does not match start (0,0) and end (2,0).
void RopeField::BlockLinesExcept(Vec2 start, Vec2 end) {
    for (auto& h : ropes) {
        if (!h) continue;
        bool keep = Extention::GetStart(*h) == start && Extention::GetEnd(*h) == end;
        // A wobbling rope gets its collider back when it lies still.
        if (keep && ropeScriptAnimator && ropeScriptAnimator->IsAnimating(*h)) continue;
        if (auto* c = h->gameObject()->GetComponent<engine::PolygonCollider2D>()) c->SetEnabled(keep);
    }
}

// ---- after a placement ------------------------------------------------------------

void RopeField::OnNewDotPlaced(MessageParams& args) { RecalculateRopes(Arg<std::string>(args, 0)); }

void RopeField::RecalculateRopes(const std::string& operationId) {
    // CreateSublines() adds to and erases from `ropes`, which would invalidate a loop over the
    // list itself. New pieces are not in the copy, so they are not examined in this pass.
    auto copy = ropes;
    for (auto& h : copy) {
        engine::LineRenderer* rope = h.get();
        if (!rope) continue;
        try {
            // Read before the split, which destroys the rope.
            Rope parent = Extention::ToRope(*rope);
            auto pieces = Subline::CreateSublines(rope, *this);
            if (!pieces) continue;
            std::vector<Rope> children{Extention::ToRope(*pieces->first), Extention::ToRope(*pieces->second)};
            // One step per split; ropes split by the same placement share operationId, which ties
            // their steps together.
            EventManager::TriggerEvent(Variables::E_AddStep,
                                       MessageParams{std::make_shared<TraceStep>(parent, children, operationId)});
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Splitting ropes failed: ") + e.what());
            return;
        }
    }
}

// Rebuilds the blocked flags from nothing after an undo: all pegs are freed, then each peg at an
// end of a remaining rope is blocked again. Ropes that merely run over a peg do not block it.
void RopeField::UpdatePoints(MessageParams&) {
    for (auto& p : points)
        if (p) p->Block(false);
    if (!ropesContainer) return;
    for (auto& p : points) {
        if (!p) continue;
        Vec2 c = p->Coordinates();
        for (engine::Transform* child : RopesContainer()->children()) {
            // Ropes just removed by the undo may still be children here and must not block their
            // old pegs.
            if (child->gameObject()->destroyQueued()) continue;
            auto* line = child->gameObject()->GetComponent<engine::LineRenderer>();
            if (!line || line->positionCount() < 2) continue;
            Vec2 s = Extention::GetStart(*line), e = Extention::GetEnd(*line);
            if (Rope::SameCoordinates(s, c) || Rope::SameCoordinates(e, c)) {
                p->Block(true);
                engine::Debug::Log(engine::Format("{0} {1}", c, Rope::SameCoordinates(s, c) ? s : e));
            }
        }
    }
}

// Compares the blocked pegs and ropes with the target figure and, on a match, emits levelEnd
// before the bus event with the statistics. AutoEndCheck = false switches the test off.
void RopeField::CheckEnd() {
    if (!AutoEndCheck) return;
    if (!template_ || !pointContainer) return;
    if (!TemplateScene::IsSameFigure(*PointContainer(), ropes, template_->ropes)) return;
    engine::Debug::Log("allgood");
    levelEnd();
    auto [hints, restarts] = _listener->LogData();
    EventManager::TriggerEvent(Variables::E_LevelCompleted,
                               MessageParams{Variables::selectedPackId, SelectedLevel(), hints, restarts,
                                             _listener->GetTimeSpendSeconds()});
    // The flags are cleared five frames later, so they still stand while the handlers above run.
    // It writes isBlocked directly and does not go through Block().
    engine::Engine::Current().scheduler().AfterFrames(
        5,
        [this] {
            for (auto& p : points)
                if (p) p->isBlocked = false;
        },
        this);
}

// ---- leaving and resetting -------------------------------------------------------

void RopeField::ToMenu(MessageParams&) {
    // Logged ahead of the reset, while the level and its counters are still those of the game
    // being left.
    if (auto* logger = AnalyticsLogger()) {
        auto [hints, restarts] = _listener->LogData();
        // Leaving earns nothing: no candies change.
        logger->LogLevelEnd(AnalyticsLevel(), AnalyticsAccessor::NavigationType::leave, hints, restarts, 0,
                            _listener->GetTimeSpendSeconds());
    }
    // This component listens to the event too, so it leads back to ResetData().
    EventManager::TriggerEvent(Variables::E_BoardReset);
    EventManager::TriggerEvent(Variables::E_MenuUISetActive, MessageParams{true});
}

void RopeField::ResetDataAndStart(MessageParams&) { ResetData(); }

void RopeField::ResetData() {
    // The last level's ropes must not come in after the reset.
    StopRoutine(_spawning);
    // Must come before the ropes are destroyed, since it looks for the held one among the
    // container's children.
    CancelHeldRope();
    ropes.clear();
    defRopes.clear();
    steps.clear();
    movementData.SetLastPoint(nullptr);
    for (auto& p : points)
        if (p) p->Block(false);
    if (ropesContainer) {
        auto children = RopesContainer()->children();  // destroying may change the list
        for (engine::Transform* child : children) engine::Destroy(child->gameObject());
    }
    // The target figure is shared through the TemplateHolder, so this empties it for the figure
    // view as well.
    if (template_) template_->ropes.clear();
    if (templateView) templateView->Cleaning();
    EventManager::TriggerEvent(Variables::E_TotalResetGame);
    engine::Debug::Log("Resetted");
}
