#pragma once
// The main scene, "index": the menu root (the menu screen, shown at start),
// the game root (the board and its controls, shown while a level is played)
// and the overlay where the window system lives; the start settings with the
// first-launch branch; and the shared services when the game starts here.
#include "app/GameScene.h"
#include "app/StartupServices.h"

namespace engine {
class Scene;
}

namespace app {

struct IndexOptions {
    StartupOptions startup;
    GameSceneOptions game;
};

void BuildIndexScene(engine::Scene& scene, const IndexOptions& options);

}  // namespace app
