#pragma once
// The layout pass: content-size fitters from the deepest up, then layout
// groups from the top down. The engine runs it over everything once a frame,
// before drawing; code that needs positions at once (after filling a list, to
// scroll to an item) forces it for one subtree.
#include "engine/Math.h"

namespace engine {

class LayoutController;
class RectTransform;

class LayoutRebuilder {
public:
    static void RebuildAll();
    static void ForceRebuildLayoutImmediate(RectTransform& root);

    // The size an element would like: its layout group's, its text's, its
    // LayoutElement's preferred values, else its present size.
    static Vec2 PreferredSize(const RectTransform& element);

private:
    friend class LayoutController;
    static void Register(LayoutController* c);
    static void Unregister(LayoutController* c);
    static void Rebuild(const RectTransform* root);
};

}  // namespace engine
