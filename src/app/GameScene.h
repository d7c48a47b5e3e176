#pragma once
// The board scene: the field of 5 x 5 pegs, the target figure above it, the
// control row, and the parts that start levels. What a scene file holds in an
// editor-based engine, made in code.
#include <string>

namespace engine {
class Scene;
}

namespace app {

struct GameSceneOptions {
    bool autoplay = false;
};

void BuildGameScene(engine::Scene& scene, const GameSceneOptions& options);

}  // namespace app
