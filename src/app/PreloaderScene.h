#pragma once
// The "preloader" scene: the loading screen the game starts on. It brings up
// the shared services (StartupServices), shows the title, a candy-striped
// progress bar and the waiting candies, and its loader switches to "index".
#include "app/StartupServices.h"

namespace engine {
class Scene;
}

namespace app {

void BuildPreloaderScene(engine::Scene& scene, const StartupOptions& options, StartupServices& services);

}  // namespace app
