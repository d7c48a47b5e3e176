#pragma once
// A developer's screen for the window layer: each window and modal, the wait
// blocker and the rewarded advert (over the desktop's stand-in) at a press,
// with the Back key and the exit dialog working as in the game.
namespace engine {
class Scene;
}

namespace app {

void BuildWindowsScene(engine::Scene& scene);

}  // namespace app
