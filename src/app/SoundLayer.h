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

// `screens` are the roots whose buttons click (the menu, the game screen); every window's buttons click too.
AudioActions* BuildSoundLayer(std::initializer_list<engine::GameObject*> screens);

}  // namespace app
