#pragma once
// The board scene: the field of 5 x 5 pegs, the target figure above it, the
// game screen around them and the level flow. What a scene file holds in an
// editor-based engine, made in code.
#include <string>

namespace engine {
class Scene;
class Button;
class Transform;
}

class IAdsProvider;

namespace app {

struct GameScreenParts;
struct WindowLayer;

struct GameSceneOptions {
    bool autoplay = false;
};

// The board alone, with the bus, the player data and a window manager of its own, without adverts (tests).
void BuildGameScene(engine::Scene& scene, const GameSceneOptions& options);

// The pieces the main scene puts together: the board's services, its camera
// and background; then the field, the figure card, the hints and the
// game screen under `gameRoot` (null: at the top) with the level flow and its
// windows in `layer`.
void BuildBoardCamera();
// Gives the game screen's parts (its to-menu button, the level flow). `ads`: the adverts its windows show (null: none).
GameScreenParts BuildBoard(engine::Transform* gameRoot, const GameSceneOptions& options, const WindowLayer& layer,
                           IAdsProvider* ads);

}  // namespace app
