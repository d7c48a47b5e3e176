#pragma once
// The main scene, "index": the menu root (the menu screen, shown at start),
// the game root (the board and its controls, shown while a level is played)
// and the overlay where the window system lives; the start settings with the
// first-launch branch; and the shared services when the game starts here.
#include "app/GameScene.h"
#include "app/StartupServices.h"

#include <memory>

namespace engine {
class Scene;
class SceneManager;
}

namespace app {

struct IndexOptions {
    StartupOptions startup;
    GameSceneOptions game;
};

// `services`: the start-up's, built here unless an earlier scene built them.
void BuildIndexScene(engine::Scene& scene, const IndexOptions& options, StartupServices& services);

// Registers the game's two scenes, "preloader" and "index", sharing one set of
// start-up services: whichever is built first builds them. Gives that set.
std::shared_ptr<StartupServices> RegisterGameScenes(engine::SceneManager& scenes, const IndexOptions& options);

}  // namespace app
