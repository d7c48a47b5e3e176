#pragma once
// A snapping carousel over a scroll view: the content's active children are
// its pages. When the drag ends it glides (a tween) to the page whose centre
// is nearest the view's centre, or on to the next page in the direction of a
// quick flick. Give the content padding of half the view minus half a page at
// both ends so that the first and last pages can reach the centre.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/UiEvents.h"

namespace engine {

class GameObject;
class ScrollRect;

class ScrollSnap : public Component, public IUiDragHandler, public IUiScrollHandler {
public:
    Handle<ScrollRect> scroll;  // on the same object when unset
    int startingIndex = 0;       // shown when it starts, without a glide
    float snapDuration = 0.3f;
    Ease snapEase = Ease::OutCubic;
    float flickSpeed = 1500;     // canvas units a second along its axis

    int ChildCount() const;
    // The index-th active child of the content (null outside 0..ChildCount()-1).
    GameObject* ChildAt(int index) const;
    // The page nearest the view's centre now (-1 without pages).
    int NearestIndex() const;
    // Centres that page; clamped to the pages there are.
    void SnapTo(int index, bool animated = true);
    bool snapping() const { return _tween.IsActive(); }
    int targetIndex() const { return _target; }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData&) override {}
    void OnEndDrag(const PointerEventData& e) override;
    // A wheel notch goes one page on (towards the player) or back.
    void OnScroll(const PointerEventData& e) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    ScrollRect* Scroll() const;
    bool Horizontal() const;
    float Offset(int index) const;  // from the view's centre to the page's, along the axis

    TweenRef _tween;
    int _target = 0;
    float _wheel = 0;  // notches gathered towards the next page
};

}  // namespace engine
