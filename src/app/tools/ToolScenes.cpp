#include "app/tools/ToolScenes.h"

#include <algorithm>

#include "app/ArtPaths.h"
#include "app/tools/GeneratorScene.h"
#include "app/tools/HandDrawScene.h"
#include "engine/Scene.h"

namespace app {

const std::vector<std::string>& ToolSceneNames() {
    static const std::vector<std::string> names = {"generator", "handdraw", "solvesaver"};
    return names;
}

bool IsToolScene(const std::string& name) {
    const auto& names = ToolSceneNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void RegisterToolScenes(engine::SceneManager& scenes) {
    // The pictures by path, as the game's own scenes have them.
    scenes.RegisterScene("generator", [](engine::Scene& s) {
        ArtPaths::Register();
        BuildGeneratorScene(s);
    });
    scenes.RegisterScene("handdraw", [](engine::Scene& s) {
        ArtPaths::Register();
        BuildHandDrawScene(s);
    });
    scenes.RegisterScene("solvesaver", [](engine::Scene& s) {
        ArtPaths::Register();
        BuildSolveSaverScene(s);
    });
}

}  // namespace app
