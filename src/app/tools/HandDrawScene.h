#pragma once
// The older authoring scenes: drawing a level's figure or start by hand
// ("--scene handdraw"), and playing the start to record the solution
// ("--scene solvesaver").
namespace engine {
class Scene;
}

namespace app {

void BuildHandDrawScene(engine::Scene& scene);
void BuildSolveSaverScene(engine::Scene& scene);

}  // namespace app
