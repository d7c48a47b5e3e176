#pragma once
// A scroll view: dragging moves its content inside the viewport, clamped to the
// content's extent, with a little inertia.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UiEvents.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IUiDragHandler, public IUiScrollHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // own rectangle when unset
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity left after one second
    float scrollSensitivity = 120;    // canvas units a wheel notch moves the content

    // 0..1 on each axis: (0, 0) shows the lower-left end, (1, 1) the upper-right.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    bool dragging() const { return _dragging; }
    // Canvas units a second, from the drag (and the glide after it).
    Vec2 velocity() const { return _velocity; }
    // Ends the glide at once.
    void StopMovement() { _velocity = {}; }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    // A wheel notch moves the content as a drag would (a carousel's snap takes it instead).
    void OnScroll(const PointerEventData& e) override;

protected:
    void LateUpdate() override;

private:
    RectTransform* View() const;
    Vec2 Overflow() const;  // content size beyond the viewport on each axis
    void Clamp();
    bool _dragging = false;
    Vec2 _velocity;
};

}  // namespace engine
