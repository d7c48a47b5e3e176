#pragma once
// Root of a user-interface tree, drawn over the world. It scales the reference
// resolution (portrait 1080 x 1920 units) to fit the screen.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    int sortingOrder = 0;

    float scaleFactor() const;  // screen pixels per canvas unit
    Vec2 size() const;          // canvas units covering the screen
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / scaleFactor(); }
    Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * scaleFactor(); }

    // The enabled root canvases (not nested in another) in drawing order: by
    // sorting order, then in the order they were enabled.
    static std::vector<Canvas*> RootsInDrawingOrder();

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Canvas*>& Enabled();
};

// Alpha for a subtree, and whether it takes pointer input.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Clips the drawing of its children to its rectangle.
class RectMask2D : public Component {};

}  // namespace engine
