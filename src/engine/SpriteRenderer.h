#pragma once
// Draws a sprite at its object's position, scaled and rotated with it.
#include "engine/Component.h"
#include "engine/Render.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    SpritePtr sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    // When set, the sprite is drawn at this size in world units instead of its own.
    Vec2 size;
    bool useSize = false;
};

}  // namespace engine
