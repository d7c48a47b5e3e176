#pragma once
// Root of a user-interface tree, drawn over the world. It scales the reference
// resolution (portrait 1080 x 1920 units) to fit the screen.
//
// A canvas nested in another one is part of its parent's tree, unless it
// overrides the sorting: then it is drawn (and hit) as a layer of its own at its
// sorting order among all canvases, so a tutorial hand can sit over a window
// that lives on a higher canvas than the hand's parent.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    int sortingOrder = 0;
    // Nested canvases only: draw as an own layer at sortingOrder.
    bool overrideSorting = false;

    float scaleFactor() const;  // screen pixels per canvas unit (a nested canvas uses its root's)
    Vec2 size() const;          // canvas units covering the screen
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / scaleFactor(); }
    Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * scaleFactor(); }

    bool isRoot() const;
    // The canvas at the top of this one's tree (itself for a root).
    const Canvas* rootCanvas() const;
    // A layer of its own: a root canvas, or a nested one that overrides the sorting.
    bool isLayer() const { return isRoot() || overrideSorting; }

    // The enabled root canvases (not nested in another) in drawing order: by
    // sorting order, then in the order they were enabled.
    static std::vector<Canvas*> RootsInDrawingOrder();
    // Every layer in drawing order, back to front: roots and overriding nested
    // canvases by sorting order; on a tie a nested layer stays right above its
    // root, and roots keep the order they were enabled in.
    static std::vector<Canvas*> LayersInDrawingOrder();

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
