/*
 * Returns the picture for a state; the default is read from the image on the first request and
 * kept, so later swaps of the image's sprite do not alter it.
 */
#include "screens/SelectableSprites.h"

#include <stdexcept>
#include <string>

namespace HaldenTools::UI {

engine::SpritePtr SelectableSprites::Get(SelectableSpriteType type) {
    switch (type) {
        case SelectableSpriteType::Default:
            if (!_default) _default = image ? image->sprite : nullptr;
            return *_default;
        case SelectableSpriteType::Disabled: return disabled;
        case SelectableSpriteType::Pressed: return pressed;
        case SelectableSpriteType::Highlighted: return highlighted;
    }
    // Reached only by a number cast to the enumeration.
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'type') Actual value was " +
                            std::to_string(static_cast<int>(type)) + ".");
}

}  // namespace HaldenTools::UI
