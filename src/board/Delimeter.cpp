#include "board/Delimeter.h"

#include <memory>

#include "board/AddCollider.h"
#include "board/BoardFlags.h"
#include "board/Line.h"
#include "board/LineViews.h"
#include "board/Point.h"
#include "board/RopeCross.h"
#include "board/RopeField.h"
#include "board/TraceStep.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/Format.h"
#include "engine/Input.h"
#include "engine/Scheduler.h"
#include "puzzle/BoardRules.h"
#include "puzzle/Utilities.h"
#include "screens/UIWindow.h"
#include "shared/HighResDateTime.h"
#include "shared/Variables.h"

using Scripts::DefaultScripts::DelimeterCore;

// Fires when a rope is put back; DotPlacedAudio fires after an accepted drop.
engine::Signal<> Delimeter::RopeReleasedAudio;
engine::Signal<> Delimeter::DotPlacedAudio;

// ---- the core: the rope and its halves ------------------------------------------

void DelimeterCore::SetRope1(engine::GameObject* rope) {
    // Rope and line are set together, so passing null clears both and the checks on _line1 hold
    // for the rope too.
    _rope1 = rope;
    _line1 = rope ? rope->GetComponent<engine::LineRenderer>() : nullptr;
}

void DelimeterCore::SetRope2(engine::GameObject* rope) {
    _rope2 = rope;
    _line2 = rope ? rope->GetComponent<engine::LineRenderer>() : nullptr;
}

// Fills _line on first use. OnMouseDown and OnSpawned call it before anything dereferences _line
// directly.
engine::LineRenderer* DelimeterCore::Line() {
    if (!_line) _line = gameObject()->GetComponent<engine::LineRenderer>();
    return _line.get();
}

AddCollider* DelimeterCore::Collider() {
    if (!_collider) _collider = gameObject()->GetComponent<AddCollider>();
    return _collider.get();
}

AddCollider* DelimeterCore::Rope1Collider() const { return _rope1 ? _rope1->GetComponent<AddCollider>() : nullptr; }
AddCollider* DelimeterCore::Rope2Collider() const { return _rope2 ? _rope2->GetComponent<AddCollider>() : nullptr; }

// ---- wiring ------------------------------------------------------------------

void Delimeter::Start() {
    if (!field)
        if (engine::GameObject* f = engine::FindWithTag("field")) field = f->GetComponent<RopeField>();
}

void Delimeter::OnEnable() {
    _subscriptions.Listen<events::SetDelimeterInput>(this, &Delimeter::SetDelimeterInput);
    _subscriptions.Listen<events::ReleaseRopeTouch>(this, &Delimeter::OnReleaseEvent);
}

void Delimeter::OnDisable() { _subscriptions.StopAll(); }

void Delimeter::SetDelimeterInput(const events::SetDelimeterInput& e) {
    _overwritePosition = e.position;
    _isNeedOverwrite = e.snapping;
}

void Delimeter::OnReleaseEvent(const events::ReleaseRopeTouch&) {
    if (_isPressed) OnMouseUp();
}

Vec2 Delimeter::PointerOnBoard() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return {};
    return cam->ScreenToWorldPoint(Vec3{engine::Input::mousePosition(), 0}).xy();
}

// ---- press -------------------------------------------------------------------

void Delimeter::OnMouseDown() {
    if (UIWindow* w = UIWindow::Instance(); w && w->IsWindowAnyOpened()) return;
    if (Variables::isBlockRopeInput) return;
    if (!field) Start();
    if (!field || !Line() || !field->CanHold(_line.get())) return;
    const Rope rope = *field->RopeOf(_line.get());

    _isPressed = true;
    field->movementData.SetIsRopePressed(true);
    _isNeedOverwrite = false;
    _underFingerPoint = field->GetPointForDelimeter();

    Vec2 p = PointerOnBoard();
    _lastClick = p;
    if (_underFingerPoint) _underFingerPoint->transform().SetPosition({p.x, p.y, -0.3f});

    auto makeHalf = [&](Vec2 a, Vec2 b) {
        engine::GameObject* go = ropePrefab.Instantiate(field->RopesContainer());
        auto* l = go->GetComponent<engine::LineRenderer>();
        l->SetPositions({Vec3{a, 0}, Vec3{b, 0}});
        l->width = Line::Width;
        Extention::TileTexture(*l, Line::Multiplier);
        return go;
    };
    SetRope1(makeHalf(rope.start, p));
    SetRope2(makeHalf(p, rope.end));
    _line->width = 0;
    engine::Handle<Delimeter> self(this);
    field->Hold(_line.get(), _line1.get(), _line2.get(), p, [self] {
        if (self) self->CancelGrab();
    });
    field->movementData.SetIsMovingWithRopes(true);
}

// ---- drag --------------------------------------------------------------------

void Delimeter::MeetAt(Vec2 p) {
    field->MoveHold(p);
    Extention::SetEnd(*_line1, p);
    Extention::SetStart(*_line2, p);
    Extention::TileTexture(*_line1, Line::Multiplier);
    Extention::TileTexture(*_line2, Line::Multiplier);
}

bool Delimeter::HalfBlocked(int half) const {
    if (!field->IsHolding()) return false;
    // The halves as they meet now are the last two of the listed ropes.
    const std::vector<Rope> ropes = field->ListedRopes();
    const Rope& r = ropes[ropes.size() - 2 + static_cast<std::size_t>(half)];
    return Utilities::IsCrossingWithSmth(r.start, r.end, ropes) || Utilities::IsSameLine(r.start, r.end, ropes);
}

void Delimeter::CheckNow(int half, RopeCross* cross) {
    if (!cross) return;
    // Both ways: a mark belongs to the snap it was made for.
    if (!IsCanPlace() && HalfBlocked(half)) {
        cross->MakeCrossed();
    } else {
        cross->MakeFree();
    }
}

void Delimeter::FetchCrosses() {
    if (!_ropeCross1 && _rope1) _ropeCross1 = _rope1->GetComponent<RopeCross>();
    if (!_ropeCross2 && _rope2) _ropeCross2 = _rope2->GetComponent<RopeCross>();
}

void Delimeter::CheckLater(int half, engine::Handle<RopeCross> cross) {
    if (!cross || cross->IsCrossed()) return;
    engine::Handle<Delimeter> self(this);
    engine::Engine::Current().scheduler().AfterFrames(
        1,
        [self, half, cross] {
            if (!self || !cross || !self->_isPressed || !(half == 0 ? self->_line1 : self->_line2)) return;
            if (!self->IsCanPlace() && !cross->IsCrossed() && self->HalfBlocked(half)) cross->MakeCrossed();
        },
        this);
}

void Delimeter::OnMouseDrag() {
    if (!_isPressed || engine::Input::touchCount() > 2 || !_line1 || !_line2) return;
    Vec2 p = PointerOnBoard();
    if (!_isNeedOverwrite) {
        posCache = {0, 0, 0};
        if (_ropeCross1) _ropeCross1->MakeFree();
        if (_ropeCross2) _ropeCross2->MakeFree();
        if (_underFingerPoint) _underFingerPoint->transform().SetPosition({p.x, p.y, -0.3f});
        MeetAt(p);
        return;
    }
    FetchCrosses();
    if (posCache != _overwritePosition) {
        posCache = _overwritePosition;
        CheckLater(0, _ropeCross1);
        CheckLater(1, _ropeCross2);
    }
    Vec2 snap = _overwritePosition.xy();
    if (_underFingerPoint) _underFingerPoint->transform().SetPosition({snap.x, snap.y, -0.3f});
    MeetAt(snap);
    CheckNow(0, _ropeCross1.get());
    CheckNow(1, _ropeCross2.get());
}

// ---- the placement test ------------------------------------------------------

bool Delimeter::IsOverAPeg() const {
    if (!field || !field->movementData.LastPoint()) {
        engine::Debug::Log("Returned with false here");
        return false;
    }
    for (const auto& p : field->points)
        if (p && p->isOver) return true;
    return false;
}

bool Delimeter::IsCanPlace() {
    if (!IsOverAPeg() || !field->IsHolding()) return false;
    return BoardRules::IsCanPlace(field->ListedRopes(), field->movementData.LastPoint()->Coordinates());
}

// ---- release -----------------------------------------------------------------

void Delimeter::EndHold() {
    _isPressed = false;
    // No real peg lies at negative infinity, so the old snap cannot be taken for a position.
    _overwritePosition = Vec3::NegativeInfinity();
    field->movementData.SetIsRopePressed(false);
    if (_underFingerPoint) engine::Destroy(_underFingerPoint.get());
    _underFingerPoint.reset();
}

void Delimeter::CancelGrab() {
    if (!_isPressed) return;
    EndHold();
    // Straight back, without a wobble: what takes the grab away changes the field at once.
    if (field->movementData.IsMovingWithRopes()) PutBack();
    field->movementData.SetIsMovingWithRopes(false);
}

void Delimeter::OnMouseUp() {
    engine::Debug::Log(engine::Format("Is pressed {0}", _isPressed));
    if (!_isPressed) return;
    EndHold();

    Vec2 pointer = PointerOnBoard();
    Point* last = field->movementData.LastPoint();
    if (!last || !field->IsNear()) {
        Cancel(pointer);
        field->movementData.SetIsMovingWithRopes(false);
        return;
    }
    Vec2 peg = last->Coordinates();
    if (_line1 && _line2) {
        MeetAt(peg);
        if (auto* c = Rope1Collider()) c->CastCollider();
        if (auto* c = Rope2Collider()) c->CastCollider();
        // The drop goes to this peg, whatever the last snapped frame showed.
        FetchCrosses();
        CheckNow(0, _ropeCross1.get());
        CheckNow(1, _ropeCross2.get());
    }

    if (BoardFlags::isHintActive) {
        engine::Debug::Log("HINT ACTIVE");
        const std::vector<Rope> listed = field->IsHolding() ? field->ListedRopes() : std::vector<Rope>{};
        if (listed.size() < 2 || !BoardFlags::IsPresettedRopes(listed[listed.size() - 2], listed.back())) {
            if (ILineAnimator* anim = field->RopeAnimator()) anim->RopeReleaseAnimationStart(_line.get(), pointer, 0, nullptr);
            PutBack();
            return;
        }
    }

    // The rules judge the drop once: the outcome is the placement, or the rope springs back.
    std::optional<BoardRules::MoveOutcome> outcome;
    if (IsOverAPeg()) outcome = field->TryMove(peg);
    if (outcome) {
        Accept(*outcome);
        DotPlacedAudio();
    } else {
        engine::Debug::Log("CANT PLACE");
        Cancel(pointer);
    }
    field->movementData.SetIsMovingWithRopes(false);
}

void Delimeter::PutBack() {
    field->PutBackHeld();
    SetRope1(nullptr);
    SetRope2(nullptr);
    _line->width = Line::Width;
    field->movementData.SetIsMovingWithRopes(false);
    RopeReleasedAudio();
}

void Delimeter::Cancel(Vec2 pointer) {
    if (engine::Camera::main())
        if (ILineAnimator* anim = field->RopeAnimator()) anim->RopeReleaseAnimationStart(_line.get(), pointer, 0, nullptr);
    // PutBack clears this flag, so the test keeps the rope from being added to the list twice.
    if (field->movementData.IsMovingWithRopes()) PutBack();
}

void Delimeter::Accept(const BoardRules::MoveOutcome& outcome) {
    if (BoardFlags::isHintActive && !Variables::isTutorial) events::Publish<events::MustMoveDone>();
    engine::Debug::Log(engine::Format("CAN PLACE AT {0}", outcome.step.newRope1.end));
    engine::Debug::Log(outcome.step.ToString());
    std::string id = std::to_string(HighResDateTime::UtcNowTicks());
    field->Place(outcome, id);
    events::Publish(events::AddStep{std::make_shared<TraceStep>(
                                                         outcome.placement.parent, outcome.placement.children, id)});
    field->steps.push_back(outcome.step);
    SetRope1(nullptr);
    SetRope2(nullptr);
    engine::Handle<RopeField> f = field;
    engine::Destroy(gameObject());
    events::Publish(events::NewDotPlaced{id});
    f->CheckEnd();
    engine::Debug::Log("Lines creates ");
}

// ---- landing -----------------------------------------------------------------

