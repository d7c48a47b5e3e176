#pragma once
// The sound layer of the main scene: AudioActions bound to the hooks of the
// board, the cakes and the level flow, clicking with every button of the
// menu, the game screen and the windows. It outlives scene changes; building
// it again gives the one already there.
#include <initializer_list>

namespace engine {
class GameObject;
}
class AudioActions;

namespace app {

struct WindowLayer;

// `screens` are the roots whose buttons click (the menu, the game screen); the
// buttons of every window registered in `layer` by now click too.
AudioActions* BuildSoundLayer(const WindowLayer& layer, std::initializer_list<engine::GameObject*> screens);

}  // namespace app
