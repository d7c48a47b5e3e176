#pragma once
// The older furnace panel (economy/Furnace) on a card: the oven with its bake
// button, baking with the time left, done with its claim button. The bake
// button does what the panel leaves to its scene: it stores the moment of
// the bake ("lastBake") and stops taking presses, which starts the wait.
class Furnace;
namespace engine {
class GameObject;
}

namespace app {

Furnace* BuildFurnacePanel(engine::GameObject* parent);

}  // namespace app
