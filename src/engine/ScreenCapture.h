#pragma once
// Pictures of the screen for blurred backgrounds.
#include "engine/Render.h"

namespace engine {

class GameObject;

class ScreenCapture {
public:
    // The screen as it would be drawn now, up to where `element`'s subtree
    // starts in drawing order (the world, the layers below, what comes before it
    // in its own tree) and nothing after, at `scale` of the screen's size. Layout
    // is brought up to date first. An element that is not drawn at all (inactive,
    // in a disabled canvas) cuts where it would be; when it is nowhere in the
    // interface, the whole frame is taken.
    static TexturePtr Below(const GameObject* element, float scale);
};

}  // namespace engine
