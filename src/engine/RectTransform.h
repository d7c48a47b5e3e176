#pragma once
// Layout rectangle of a user-interface object: anchors in the parent's
// rectangle, a pivot, an anchored position and a size difference, in canvas
// units (the canvas is 1080 x 1920 units at its reference resolution).
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Own rectangle relative to the pivot.
    Rect rect() const;
    Vec2 size() const { Rect r = rect(); return {r.width, r.height}; }
    // Sets sizeDelta so that the rectangle gets this size.
    void SetSize(Vec2 size);
    // Axis-aligned bounds in canvas units (origin lower-left of the screen).
    Rect CanvasRect() const;
    Canvas* canvas() const;

    // Shorthands for common layouts.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);  // fill the parent
    void Place(Vec2 anchor, Vec2 position, Vec2 size);  // anchors and pivot at `anchor`

    // The anchor reference point in the parent's local coordinates.
    Vec2 AnchorReference() const;

protected:
    void OnAttached() override;
    void OnDestroy() override;

private:
    Rect ParentRect() const;
};

}  // namespace engine
