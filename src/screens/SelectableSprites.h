#pragma once
// One picture per state of an image (default, disabled, pressed, highlighted).
// The default picture is the image's own, taken the first time it is asked for.
#include <optional>

#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace HaldenTools::UI {

enum class SelectableSpriteType { Default = 0, Disabled = 1, Pressed = 2, Highlighted = 3 };

class SelectableSprites {
public:
    engine::Handle<engine::Image> image;
    engine::SpritePtr disabled;
    engine::SpritePtr pressed;
    engine::SpritePtr highlighted;

    // Throws std::out_of_range for a value outside the enumeration.
    engine::SpritePtr Get(SelectableSpriteType type);
    engine::SpritePtr Default() { return Get(SelectableSpriteType::Default); }
    engine::SpritePtr Disabled() { return Get(SelectableSpriteType::Disabled); }
    engine::SpritePtr Pressed() { return Get(SelectableSpriteType::Pressed); }
    engine::SpritePtr Highlighted() { return Get(SelectableSpriteType::Highlighted); }

private:
    std::optional<engine::SpritePtr> _default;
};

}  // namespace HaldenTools::UI
