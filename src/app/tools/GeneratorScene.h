#pragma once
// The level generator's scene ("--scene generator"): the author lays out
// starting ropes on the 5 x 5 grid, plays them on the game's own rope field,
// and saves the start, the figure reached and the moves as a level.
namespace engine {
class Scene;
}

namespace app {

void BuildGeneratorScene(engine::Scene& scene);

}  // namespace app
