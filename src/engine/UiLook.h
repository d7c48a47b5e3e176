#pragma once
// A look laid over what the interface's components say, as they are drawn:
// the player's choice of a high-contrast look, say. It may change a text's
// colour and outline and draw a picture with another texture of the same
// layout. The engine asks the one it was given (none: everything as it is).
#include "engine/Render.h"

namespace engine {

class Text;

class UiLook {
public:
    virtual ~UiLook() = default;
    // `command` is the text as drawn; `pixelsPerUnit` its canvas's scale.
    virtual void Adjust(const Text& text, DrawCommand& command, float pixelsPerUnit) = 0;
    // The texture a picture of the interface is drawn with.
    virtual TexturePtr Picture(const TexturePtr& texture) = 0;
};

}  // namespace engine
