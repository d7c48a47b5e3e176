#pragma once
// One screen that shows the engine's interface facilities at once: a window
// over a blurred picture of the screen, a grid and a snapping carousel, a
// line drawn in the interface, a nested canvas on top and a text field.
namespace engine {
class Scene;
}

namespace app {

void BuildShowcaseScene(engine::Scene& scene);

}  // namespace app
