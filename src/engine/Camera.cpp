/*
 * Converts between screen pixels and world units through one visible rectangle, centred on the
 * camera and shaped by the current screen size. Enabled cameras register themselves in a shared
 * list, from which the main one is picked on request.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

std::vector<Camera*>& Camera::Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() {
    auto& v = Enabled();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// The tagged pass runs over the whole list first, so an untagged camera is returned only when no
// usable tagged one exists.
Camera* Camera::main() {
    auto& v = Enabled();
    for (Camera* c : v)
        if (c->gameObject()->CompareTag("MainCamera") && c->isActiveAndEnabled()) return c;
    for (Camera* c : v)
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

float Camera::aspect() const {
    Engine& e = Engine::Current();
    return static_cast<float>(e.screenWidth()) / static_cast<float>(e.screenHeight());
}

// With orthographicSize 5 on a 1080 x 1920 screen, h is 10 and w is 10 * 0.5625 = 5.625.
Rect Camera::WorldRect() const {
    Vec3 p = gameObject()->transform().position();
    float h = orthographicSize * 2;
    float w = h * aspect();
    return {p.x - w / 2, p.y - h / 2, w, h};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Engine& e = Engine::Current();
    Rect r = WorldRect();
    Vec3 p = gameObject()->transform().position();
    // The input's z is a depth measured from the camera, and WorldToScreenPoint gives it back the
    // same way.
    return {r.x + screen.x / static_cast<float>(e.screenWidth()) * r.width,
            r.y + screen.y / static_cast<float>(e.screenHeight()) * r.height, p.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Engine& e = Engine::Current();
    Rect r = WorldRect();
    Vec3 p = gameObject()->transform().position();
    return {(world.x - r.x) / r.width * static_cast<float>(e.screenWidth()),
            (world.y - r.y) / r.height * static_cast<float>(e.screenHeight()), world.z - p.z};
}

}  // namespace engine
