#pragma once
// The grab handler on every field rope: press, drag with the two halves
// meeting under the finger, snap to the hovered peg, and drop.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "engine/Prefab.h"
#include "engine/Signal.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "puzzle/BoardRules.h"
#include "shared/Types.h"

// Forward declarations are enough here because the header uses these types only through pointers
// and handles; code that calls into them needs the full headers.
class AddCollider;
class RopeCross;
class RopeField;

namespace Scripts::DefaultScripts {

class IDelimeterLine {
public:
    virtual ~IDelimeterLine() = default;
    virtual engine::LineRenderer* Line1() = 0;
    virtual engine::LineRenderer* Line2() = 0;
};

class IDelimeterRope {
public:
    virtual ~IDelimeterRope() = default;
    virtual engine::GameObject* Rope1() const = 0;
    virtual engine::GameObject* Rope2() const = 0;
};

class DelimeterCore : public engine::Component, public IDelimeterLine, public IDelimeterRope {
public:
    engine::GameObject* Rope1() const override { return _rope1.get(); }
    engine::GameObject* Rope2() const override { return _rope2.get(); }
    void SetRope1(engine::GameObject* rope);
    void SetRope2(engine::GameObject* rope);
    engine::LineRenderer* Line1() override { return _line1.get(); }
    engine::LineRenderer* Line2() override { return _line2.get(); }
    engine::LineRenderer* Line();
    AddCollider* Collider();
    AddCollider* Rope1Collider() const;
    AddCollider* Rope2Collider() const;

protected:
    // The getters above hand out the raw pointers of these handles, which are null while a handle
    // is empty, so callers must check before use.
    engine::Handle<engine::GameObject> _rope1;
    engine::Handle<engine::GameObject> _rope2;
    engine::Handle<engine::LineRenderer> _line1;
    engine::Handle<engine::LineRenderer> _line2;
    engine::Handle<engine::LineRenderer> _line;
    engine::Handle<AddCollider> _collider;
};

}  // namespace Scripts::DefaultScripts

class Delimeter : public Scripts::DefaultScripts::DelimeterCore, public engine::IPointerPressHandler {
public:
    engine::Prefab ropePrefab;  // template of the halves
    engine::Handle<RopeField> field;

    // Both signals are static and so shared by all ropes: a listener connects once, and the signal
    // carries no argument to tell which rope raised it.
    static engine::Signal<> RopeReleasedAudio;
    static engine::Signal<> DotPlacedAudio;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    void SetDelimeterInput(const events::SetDelimeterInput& e);
    void OnReleaseEvent(const events::ReleaseRopeTouch& e);
    // Lets go of the held rope without a placement: it goes back as it was, straight.
    void CancelGrab();
    // The drop as the halves meet now (for the red marks); the release asks the field's rules.
    bool IsCanPlace();

    bool isPressed() const { return _isPressed; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 PointerOnBoard() const;
    // Half 1's end and half 2's start go to p; both are tiled again.
    void MeetAt(Vec2 p);
    void EndHold();
    void FetchCrosses();
    void Cancel(Vec2 pointer);
    void Accept(const BoardRules::MoveOutcome& outcome);
    // The pointer rests over a peg (the last one hovered).
    bool IsOverAPeg() const;
    // half: 0 for half 1, 1 for half 2.
    void CheckNow(int half, RopeCross* cross);
    void CheckLater(int half, engine::Handle<RopeCross> cross);
    bool HalfBlocked(int half) const;
    void PutBack();

    SubscriptionList _subscriptions;
    // Negative infinity stands for no click yet, since no point on the board can equal it.
    Vec2 _lastClick = Vec2::NegativeInfinity();
    bool _isPressed = false;
    engine::Handle<engine::GameObject> _underFingerPoint;
    Vec3 _overwritePosition = Vec3::NegativeInfinity();
    bool _isNeedOverwrite = false;
    engine::Handle<RopeCross> _ropeCross1;
    engine::Handle<RopeCross> _ropeCross2;
    Vec3 posCache{0, 0, 0};
};
