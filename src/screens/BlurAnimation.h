#pragma once
// On the object that carries a window's blurred picture: the picture fades in
// from clear to grey while the window grows into place, and fades out again
// when it is hidden.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

class BlurAnimation : public engine::Component {
public:
    static constexpr float appearTime = 0.3f;
    static constexpr float disappearTime = 0.2f;
    static constexpr engine::Color defaultGray{180.0f / 255, 180.0f / 255, 180.0f / 255, 1};
    static constexpr engine::Color defaultGrayTransparent{180.0f / 255, 180.0f / 255, 180.0f / 255, 0};

    engine::Vec3 smallSize{0.2f, 0.2f, 0.2f};
    engine::Vec3 normalSize{1, 1, 1};
    engine::Handle<engine::GameObject> window;  // what grows

protected:
    void OnEnable() override;
    void OnDisable() override;
};
