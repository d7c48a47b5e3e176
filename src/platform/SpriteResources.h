#pragma once
// Pictures by resource path, as the game names them ("UI/Prizes/Candie"):
// first a picture some art module registered under that path (drawn in code
// when first asked for), else a PNG file at that path under the assets
// folder. Each is made once and kept.
#include <functional>
#include <string>

#include "engine/Render.h"

namespace platform {

class SpriteResources {
public:
    using Painter = std::function<engine::SpritePtr()>;

    // Null (and one log line per path) when there is no such picture or the path is refused.
    static engine::SpritePtr Load(const std::string& path);
    // Replaces an earlier painter for the path and forgets the picture it made.
    static void Register(const std::string& path, Painter painter);
    // Forgets every picture made and every painter (tests).
    static void Clear();
};

}  // namespace platform
