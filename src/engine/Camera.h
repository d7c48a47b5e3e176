#pragma once
// Orthographic camera looking down +z. Screen coordinates are pixels with the
// origin at the lower-left corner (y up), as Input reports them.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5.0f;  // half of the visible height in world units
    // What a camera clears to unless its scene sets its own.
    static constexpr Color DefaultBackground = Color::Hex(0x1e1e28);
    Color backgroundColor = DefaultBackground;

    // The enabled camera tagged "MainCamera" (else the first enabled one), or null.
    static Camera* main();

    float aspect() const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Visible world rectangle.
    Rect WorldRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Camera*>& Enabled();
};

}  // namespace engine
