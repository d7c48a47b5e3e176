#pragma once
// Pointer events of user-interface elements. An event goes to the first object,
// from the element hit up through its parents, that handles that kind.
#include "engine/Math.h"

namespace engine {

struct PointerEventData {
    Vec2 position;       // canvas units
    Vec2 delta;          // since the last event, canvas units
    Vec2 pressPosition;  // where the press began
    Vec2 scrollDelta;    // a scroll's notches (IUiScrollHandler only)
};

class IUiPointerDownHandler {
public:
    virtual ~IUiPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IUiPointerUpHandler {
public:
    virtual ~IUiPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
// Pressed and released on the same element without dragging.
class IUiPointerClickHandler {
public:
    virtual ~IUiPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IUiDragHandler {
public:
    virtual ~IUiDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

// The mouse wheel turned over this element (the first such handler up from the element under the pointer).
class IUiScrollHandler {
public:
    virtual ~IUiScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& e) = 0;
};

// Released over this element, wherever on the interface the press began.
class IUiDropHandler {
public:
    virtual ~IUiDropHandler() = default;
    virtual void OnDrop(const PointerEventData& e) = 0;
};

}  // namespace engine
