#pragma once
// Gives its image a picture the first time the object shows: pictures of a
// window are painted (or read from their cache) when the window first opens,
// not when the game starts.
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Render.h"

namespace engine {
class Image;
}

namespace app {

class LazySprite : public engine::Component {
public:
    engine::Handle<engine::Image> image;  // on the same object when unset
    std::function<engine::SpritePtr()> paint;

protected:
    void OnEnable() override;
};

}  // namespace app
