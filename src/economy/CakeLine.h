#pragma once
// A cake's caption row: its candy picture and pack title, its count of opened
// layers ("3/5"), and a mark once it is complete.
#include <functional>

#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace platform {
class LocalizedText;
}

class CakeLine {
public:
    int icon = 0;  // the candy of the bonus pack, as the pack panels number them
    engine::Handle<engine::Image> iconImg;
    engine::Handle<engine::GameObject> completeIcon;
    engine::Handle<engine::Text> statusTmp;
    engine::Handle<platform::LocalizedText> titleTmp;

    // Fills the picture and the title from the pack panels' look; set by the
    // screens that own that look (nothing is filled while unset).
    static inline std::function<void(CakeLine&)> configure;
};
