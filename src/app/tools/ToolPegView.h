#pragma once
// Shows a level tool's peg in use as the game shows a blocked peg: the candy
// picture, drawn above the ropes. What "in use" means is the scene's to say.
#include <functional>

#include "engine/Component.h"
#include "engine/Render.h"

namespace app {

class ToolPegView : public engine::Component {
public:
    std::function<bool()> inUse;
    engine::SpritePtr free;
    engine::SpritePtr used;

protected:
    void LateUpdate() override;
};

}  // namespace app
