#pragma once
// A line drawn inside the user interface (a figure preview on a window): points
// in its RectTransform's own space, in canvas units, with a material whose
// texture repeats textureScale.x times along the whole length, as board lines do.
#include <vector>

#include "engine/Graphic.h"

namespace engine {

class UiLineRenderer : public Graphic {
public:
    UiLineRenderer() { raycastTarget = false; }

    std::vector<Vec2> points;
    float width = 12;          // canvas units
    MaterialPtr material;      // its colour multiplies `color`
    Vec2 textureScale{1, 1};   // repeats along / across
    int numCapVertices = 0;    // > 0 rounds both ends

    float Length() const;
};

}  // namespace engine
