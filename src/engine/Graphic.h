#pragma once
// Drawn user-interface elements: images and text labels.
#include <string>

#include "engine/Component.h"
#include "engine/Render.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplies the colour when drawn (buttons show pressed and disabled with it).
    Color stateTint = Color::White();
    RectTransform* rectTransform() const;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 top
    bool fillClockwise = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1.0f;  // sliced borders: canvas units per texture pixel
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 48;  // canvas units
    bool bold = false;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = false;
    // Shrinks the font (down to minSize) until the text fits its rectangle.
    bool bestFit = false;
    float minSize = 10;
    // A ring of outlineColor around the letters, outlineWidth canvas units thick.
    bool outline = false;
    Color outlineColor{0, 0, 0, 0.5f};
    float outlineWidth = 3;

    // Width and height the text needs at its font size, in canvas units.
    Vec2 PreferredSize() const;
    // The height its lines take at its font size when wrapped to `width`, as
    // its canvas draws them (small pixel sizes run a little wider than large ones).
    float WrappedHeight(float width) const;
    // Font size used when drawn (smaller than fontSize under bestFit).
    float FittedSize() const;
};

}  // namespace engine
