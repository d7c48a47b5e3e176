#pragma once
// The level tools' scenes: none is reachable from the game's menus; each is
// started with --scene NAME.
#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

namespace app {

// "generator", "handdraw", "solvesaver".
const std::vector<std::string>& ToolSceneNames();
bool IsToolScene(const std::string& name);
void RegisterToolScenes(engine::SceneManager& scenes);

}  // namespace app
