#include "board/BoardZone.h"

#include "engine/Input.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "shared/Variables.h"

void BoardZone::Start() { _camera = engine::Camera::main(); }

void BoardZone::Update() {
    if (!_camera) _camera = engine::Camera::main();
    if (!_camera) return;
    Vec2 p = _camera->ScreenToWorldPoint(Vec3{engine::Input::mousePosition(), 0}).xy();
    if (p.x > border.right || p.x < border.left || p.y > border.top || p.y < border.bottom)
        events::Publish<events::ReleaseRopeTouch>();
}
