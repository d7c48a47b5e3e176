#include "engine/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

void Canvas::OnAttached() {
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

float Canvas::scaleFactor() const {
    Engine& e = Engine::Current();
    return std::min(static_cast<float>(e.screenWidth()) / referenceResolution.x,
                    static_cast<float>(e.screenHeight()) / referenceResolution.y);
}

Vec2 Canvas::size() const {
    Engine& e = Engine::Current();
    float s = scaleFactor();
    return {static_cast<float>(e.screenWidth()) / s, static_cast<float>(e.screenHeight()) / s};
}

}  // namespace engine
