#pragma once
// Pointer callbacks of world objects with a collider. A press goes to the
// nearest collider under the pointer whose object has a press handler, hover
// to the nearest one whose object has a hover handler. User-interface elements
// under the pointer hide the world from both.
namespace engine {

// Pressed on this object; then dragged every later frame while held; released
// (wherever the pointer is by then).
class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
};

// Pointer came over this object, stays over it (every frame), left it.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseExit() {}
};

// Released over this object, wherever the press began (a peg that takes the
// end of a line dragged from another one).
class IPointerReleaseHandler {
public:
    virtual ~IPointerReleaseHandler() = default;
    virtual void OnMouseReleasedOver() {}
};

}  // namespace engine
