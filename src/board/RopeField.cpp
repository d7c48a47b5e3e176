#include "board/RopeField.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "board/AddCollider.h"
#include "board/GivenLevels.h"
#include "board/LevelActionListener.h"
#include "board/Line.h"
#include "board/LineViews.h"
#include "board/Point.h"
#include "board/TemplateView.h"
#include "board/TraceStep.h"
#include "economy/SkinSystem.h"
#include "engine/Collider.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "platform/PlayerPrefs.h"
#include "platform/Vibrator.h"
#include "puzzle/Extention.h"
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

bool RopeField::PlaysGiven() const {
    return given && templateView && IGivenLevels::IsGiven(templateView->mapNumbers.packID);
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

void RopeField::OnEnable() {
    _subscriptions.Listen<events::BoardReset>(this, &RopeField::ResetDataAndStart);
    _subscriptions.Listen<events::NewDotPlaced>(this, &RopeField::OnNewDotPlaced);
    _subscriptions.Listen<events::ToMenuFromGame>(this, &RopeField::ToMenu);
    _subscriptions.Listen<events::BackStepDone>(this, &RopeField::UpdatePoints);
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

engine::Routine RopeField::SpawnStartingRopes() {
    co_await engine::Wait(0.3f);
    _landing = static_cast<int>(defRopes.size());
    for (std::size_t i = 0; i < defRopes.size(); ++i) {
        const Rope& r = defRopes[i];
        // It comes in from its start: no length yet, resting on its start peg.
        _state.ropes.emplace_back(r.start, r.start);
        BoardRules::Block(_state.blocked, r.start);
        engine::LineRenderer* line = MakeRopeObject(_state.ropes.back(), "parentLine");
        if (Point* p = FindPointByCoor(static_cast<int>(r.start.x), static_cast<int>(r.start.y))) p->Block(true);
        StartRoutine(MoveEnd(line, r.end, i + 1 == defRopes.size()));
    }
}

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
    // The rope is on the field as far as it has come: a move meanwhile is judged with it so.
    std::optional<std::size_t> at;
    for (;;) {
        if (!line || !(at = StateIndexOf(line.get()))) {
            engine::Debug::LogWarning("RopeField.MoveEnd->line is null;");
            co_return;
        }
        Vec2 end = _state.ropes[*at].end;
        if (end == target) break;
        Vec2 d = target - end;
        float len = d.Magnitude();
        Vec2 next = len <= LandingStep ? target : end + d / len * LandingStep;
        _state.ropes[*at].end = next;
        Extention::SetEnd(*line, next);
        if (dot) dot->transform().SetPosition({next.x, next.y, -0.1f});
        Extention::TileTexture(*line, Line::Multiplier);
        co_await engine::Wait(LandingWait);
    }
    _state.ropes[*at].end = target;
    BoardRules::Block(_state.blocked, target);
    Extention::SetEnd(*line, target);
    Extention::TileTexture(*line, Line::Multiplier);
    if (Point* p = FindPointByCoor(static_cast<int>(target.x), static_cast<int>(target.y))) p->Block(true);
    if (_landing > 0) --_landing;
    SwingLanded(*line);
    DestroyStartDot(line.get());
    if (isLast) {
        lastRopeSpawned();
        if (auto* logger = AnalyticsLogger()) {
            if (PlaysGiven()) logger->LogFreshStart(given->AnalyticsData());
            else logger->LogLevelStart(AnalyticsLevel());
        }
    }
}

void RopeField::SwingLanded(engine::LineRenderer& line) {
    const std::optional<Rope> rope = RopeOf(&line);
    if (!rope) return;
    Vec2 s = rope->start, e = rope->end;
    float r = Vec2::Distance(s, e) / 200;
    auto& rnd = engine::Random::Shared();
    Vec2 point;
    int quarter = rnd.Range(0, 2);
    if (std::abs(s.x - e.x) < 0.001f) {
        point = {s.x + rnd.Range(-0.05f - r, 0.05f + r), Extention::GetQuarterPoint(s, e, quarter).y};
    } else if (std::abs(s.y - e.y) < 0.001f) {
        point = {Extention::GetQuarterPoint(s, e, quarter).x, s.y + rnd.Range(-0.05f - r, 0.05f + r)};
    } else {
        point = Extention::GetQuarterPoint(s, e, quarter) + Vec2{rnd.Range(-0.1f, 0.1f), rnd.Range(-0.1f, 0.1f)};
    }
    engine::Handle<engine::LineRenderer> landed(&line);
    if (ILineAnimator* anim = RopeAnimator())
        anim->RopeReleaseAnimationStart(&line, point, 6, [landed] {
            if (landed)
                if (auto* c = landed->gameObject()->GetComponent<AddCollider>()) c->CastCollider();
        });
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
        events::Publish(events::SetDelimeterInput{Vec3{closestPointCoor.x, closestPointCoor.y, 0}, true});
        if (std::fabs(platform::PlayerPrefs::GetFloat("Haptic", 1.0f) - 1.0f) < 0.001f) platform::Vibrator::Vibrate(50);
    } else {
        events::Publish(events::SetDelimeterInput{Vec3::NegativeInfinity(), false});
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

std::vector<Rope> RopeField::ListedRopes() const {
    if (_pending) return _pending->shown;
    if (_held) return BoardRules::HeldRopes(_state, _held->index, _held->meet);
    return _state.ropes;
}

std::optional<std::size_t> RopeField::IndexOf(const engine::LineRenderer* rope) const {
    if (!rope) return std::nullopt;
    for (std::size_t i = 0; i < ropes.size(); ++i)
        if (ropes[i].get() == rope) return i;
    return std::nullopt;
}

std::optional<std::size_t> RopeField::StateIndexOf(const engine::LineRenderer* rope) const {
    auto i = IndexOf(rope);
    if (!i || _pending) return std::nullopt;
    if (!_held) return i;
    // While a rope is held it is out of `ropes` and its halves are last.
    if (*i + 2 >= ropes.size()) return std::nullopt;
    return *i < _held->index ? *i : *i + 1;
}

std::optional<Rope> RopeField::RopeOf(const engine::LineRenderer* rope) const {
    auto i = IndexOf(rope);
    if (!i) return std::nullopt;
    std::vector<Rope> listed = ListedRopes();
    if (*i >= listed.size()) return std::nullopt;
    return listed[*i];
}

engine::LineRenderer* RopeField::MakeRopeObject(const Rope& drawn, const std::string& name) {
    engine::GameObject* go = ropePrefab.Instantiate(RopesContainer());
    go->SetName(name);
    auto* line = go->GetComponent<engine::LineRenderer>();
    line->SetPositions({Vec3{drawn.start, 0}, Vec3{drawn.end, 0}});
    line->width = Line::Width;
    Extention::TileTexture(*line, Line::Multiplier);
    if (auto* c = go->GetComponent<AddCollider>()) c->CastCollider();
    ropes.emplace_back(line);
    return line;
}

engine::LineRenderer* RopeField::CreateRope(const Rope& rope, const std::string& name) {
    CancelHeldRope();
    _state.ropes.push_back(rope);
    BoardRules::Block(_state.blocked, rope.start);
    BoardRules::Block(_state.blocked, rope.end);
    return MakeRopeObject(rope, name);
}

void RopeField::EraseRope(std::size_t index) {
    engine::Handle<engine::LineRenderer> line = ropes[index];
    ropes.erase(ropes.begin() + static_cast<std::ptrdiff_t>(index));
    _state.ropes.erase(_state.ropes.begin() + static_cast<std::ptrdiff_t>(index));
    if (line) engine::Destroy(line->gameObject());
}

bool RopeField::RemoveRope(engine::LineRenderer* rope) {
    CancelHeldRope();
    auto i = IndexOf(rope);
    if (!i) return false;
    EraseRope(*i);
    return true;
}

bool RopeField::RemoveRope(const Rope& rope) {
    CancelHeldRope();
    if (!ropesContainer) return false;
    for (engine::Transform* child : RopesContainer()->children()) {
        if (child->gameObject()->destroyQueued()) continue;
        auto i = IndexOf(child->gameObject()->GetComponent<engine::LineRenderer>());
        if (i && _state.ropes[*i] == rope) {
            EraseRope(*i);
            return true;
        }
    }
    return false;
}

void RopeField::RemoveRopes(const std::vector<engine::LineRenderer*>& ropesToRemove) {
    for (auto* r : ropesToRemove)
        if (r) RemoveRope(r);
}

void RopeField::RemoveRopesExactly(const Rope& rope) {
    CancelHeldRope();
    for (std::size_t i = _state.ropes.size(); i-- > 0;) {
        const Rope& r = _state.ropes[i];
        if (r.start.x == rope.start.x && r.start.y == rope.start.y && r.end.x == rope.end.x && r.end.y == rope.end.y)
            EraseRope(i);
    }
}

void RopeField::ClearRopes() {
    CancelHeldRope();
    if (ropesContainer) {
        auto children = RopesContainer()->children();  // destroying may change the list
        for (engine::Transform* child : children) engine::Destroy(child->gameObject());
    }
    ropes.clear();
    _state = {};
    _pending.reset();
    defRopes.clear();
    steps.clear();
    for (auto& p : points)
        if (p) p->Block(false);
}

// ---- the held rope -----------------------------------------------------------------

void RopeField::Hold(engine::LineRenderer* rope, engine::LineRenderer* half1, engine::LineRenderer* half2, Vec2 meet,
                     std::function<void()> letGo) {
    if (!CanHold(rope)) throw std::logic_error("a rope is held that the field cannot give");
    const std::size_t i = *IndexOf(rope);
    _held = Held{i, rope, half1, half2, meet, std::move(letGo)};
    ropes.erase(ropes.begin() + static_cast<std::ptrdiff_t>(i));
    ropes.emplace_back(half1);
    ropes.emplace_back(half2);
}

void RopeField::MoveHold(Vec2 meet) {
    if (_held) _held->meet = meet;
}

std::optional<BoardRules::MoveOutcome> RopeField::TryMove(Vec2 peg) const {
    if (!_held) return std::nullopt;
    return BoardRules::ApplyMove(_state, _held->index, peg);
}

void RopeField::PutBackHeld() {
    if (!_held) return;
    Held held = *_held;
    _held.reset();
    for (const auto& half : {held.half1, held.half2}) {
        std::erase_if(ropes, [&](const auto& h) { return h == half; });
        if (half) engine::Destroy(half->gameObject());
    }
    ropes.push_back(held.rope);
    // Back last in the field's order too.
    auto at = _state.ropes.begin() + static_cast<std::ptrdiff_t>(held.index);
    std::rotate(at, at + 1, _state.ropes.end());
}

void RopeField::Place(const BoardRules::MoveOutcome& outcome, const std::string& id) {
    if (!_held) return;
    const Vec2 peg = outcome.step.newRope1.end;
    std::vector<Rope> shown = BoardRules::HeldRopes(_state, _held->index, peg);
    _held.reset();
    _state = outcome.state;
    if (Point* p = FindPointByCoor(static_cast<int>(peg.x), static_cast<int>(peg.y))) p->Block(true);
    // The pieces of a half split at a peg it runs over follow the two halves, in pairs.
    const std::vector<Rope>& children = outcome.placement.children;
    for (std::size_t k = 2; k + 1 < children.size(); k += 2)
        ShowReplacement(shown, {Rope(children[k].start, children[k + 1].end), {children[k], children[k + 1]}});
    _pending = PendingSplits{id, std::move(shown), outcome.splits};
}

void RopeField::ShowReplacement(std::vector<Rope>& shown, const BoardRules::RopeReplacement& replacement) {
    auto at = BoardRules::FindRope(shown, replacement.parent);
    if (!at) throw std::logic_error("no rope " + replacement.parent.ToString() + " to split on the field");
    for (const Rope& child : replacement.children) {
        MakeRopeObject(child, "Subline");
        shown.push_back(child);
    }
    engine::Handle<engine::LineRenderer> line = ropes[*at];
    ropes.erase(ropes.begin() + static_cast<std::ptrdiff_t>(*at));
    shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(*at));
    if (line) engine::Destroy(line->gameObject());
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
    return BoardRules::GetBlockedPointsOnLine(start, end, _state.blocked);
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
    if (!_held || !_held->letGo) return;
    const std::function<void()> letGo = _held->letGo;  // letting go puts the rope back, which ends the hold
    letGo();
}

void RopeField::BlockLinesExcept(Vec2 start, Vec2 end) {
    const std::vector<Rope> listed = ListedRopes();
    for (std::size_t i = 0; i < ropes.size() && i < listed.size(); ++i) {
        const auto& h = ropes[i];
        if (!h) continue;
        bool keep = listed[i].start == start && listed[i].end == end;
        // A wobbling rope gets its collider back when it lies still.
        if (keep && ropeScriptAnimator && ropeScriptAnimator->IsAnimating(*h)) continue;
        if (auto* c = h->gameObject()->GetComponent<engine::PolygonCollider2D>()) c->SetEnabled(keep);
    }
}

// ---- after a placement ------------------------------------------------------------

void RopeField::OnNewDotPlaced(const events::NewDotPlaced& e) { ShowSplits(e.operationId); }

void RopeField::ShowSplits(const std::string& operationId) {
    if (!_pending || _pending->operationId != operationId) return;
    const std::vector<BoardRules::RopeReplacement> splits = _pending->splits;
    for (const auto& split : splits) {
        if (!_pending) return;  // the field was cleared meanwhile
        try {
            ShowReplacement(_pending->shown, split);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("Splitting ropes failed: ") + e.what());
            break;
        }
        events::Publish(events::AddStep{std::make_shared<TraceStep>(split.parent, split.children, operationId)});
    }
    _pending.reset();
}

void RopeField::UpdatePoints(const events::BackStepDone&) {
    std::vector<Vec2> pegs;
    for (auto& p : points)
        if (p) pegs.push_back(p->Coordinates());
    _state.blocked = BoardRules::BlockedPegsOf(pegs, _state.ropes);
    for (auto& p : points)
        if (p) p->Block(false);
    for (auto& p : points) {
        if (!p || !BoardRules::IsBlocked(_state.blocked, p->Coordinates())) continue;
        p->Block(true);
        engine::Debug::Log(engine::Format("{0} in use", p->Coordinates()));
    }
}

bool RopeField::IsSameFigure(const std::vector<Rope>& figure) const {
    return BoardRules::IsLevelComplete(_state.blocked, _state.ropes, figure);
}

void RopeField::CheckEnd() {
    if (!AutoEndCheck) return;
    if (!template_ || !pointContainer || !IsSameFigure(template_->ropes)) return;
    engine::Debug::Log("allgood");
    levelEnd();
    auto [hints, restarts] = _listener->LogData();
    events::Publish(events::LevelCompleted{Variables::selectedPackId, SelectedLevel(), hints, restarts,
                                             _listener->GetTimeSpendSeconds()});
    engine::Engine::Current().scheduler().AfterFrames(
        5,
        [this] {
            _state.blocked.clear();
            for (auto& p : points)
                if (p) p->isBlocked = false;
        },
        this);
}

// ---- leaving and resetting -------------------------------------------------------

void RopeField::ToMenu(const events::ToMenuFromGame&) {
    if (auto* logger = AnalyticsLogger()) {
        auto [hints, restarts] = _listener->LogData();
        // Leaving earns nothing: no candies change.
        if (PlaysGiven())
            logger->LogFreshEnd(given->AnalyticsData(), AnalyticsAccessor::NavigationType::leave, hints, restarts, 0,
                                _listener->GetTimeSpendSeconds());
        else
            logger->LogLevelEnd(AnalyticsLevel(), AnalyticsAccessor::NavigationType::leave, hints, restarts, 0,
                                _listener->GetTimeSpendSeconds());
    }
    events::Publish<events::BoardReset>();
    events::Publish(events::MenuUiSetActive{true});
}

void RopeField::ResetDataAndStart(const events::BoardReset&) { ResetData(); }

void RopeField::ResetData() {
    // The last level's ropes must not come in after the reset.
    StopRoutine(_spawning);
    _landing = 0;
    ClearRopes();
    movementData.SetLastPoint(nullptr);
    if (template_) template_->ropes.clear();
    if (templateView) templateView->Cleaning();
    events::Publish<events::TotalReset>();
    engine::Debug::Log("Resetted");
}
