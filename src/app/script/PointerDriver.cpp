#include "app/script/PointerDriver.h"

#include <ostream>

#include "board/LineViews.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/RectTransform.h"

namespace app {

namespace {
std::ostream* trace = nullptr;

void Queue(const engine::InputEvent& ev) {
    engine::Engine& e = engine::Engine::Current();
    if (trace && ev.kind == engine::InputEvent::Kind::BackKey) {
        *trace << "key back frame " << e.frameCount() << std::endl;
    } else if (trace) {
        const char* kind = ev.kind == engine::InputEvent::Kind::PointerDown ? "down"
                           : ev.kind == engine::InputEvent::Kind::PointerUp ? "up"
                                                                            : "move";
        *trace << "pointer " << kind << " " << ev.position.x << " " << ev.position.y << " frame " << e.frameCount()
               << std::endl;
    }
    e.PushInput(ev);
}
}  // namespace

void TracePointerTo(std::ostream* out) { trace = out; }

void PushBackKey() {
    engine::InputEvent ev;
    ev.kind = engine::InputEvent::Kind::BackKey;
    Queue(ev);
}

void PushText(const std::string& text) {
    engine::InputEvent ev;
    ev.kind = engine::InputEvent::Kind::Text;
    ev.text = text;
    Queue(ev);
}

void PushPointerAt(engine::InputEvent::Kind kind, Vec2 world) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Engine& e = engine::Engine::Current();
    Vec3 s = cam->WorldToScreenPoint(Vec3{world, 0});
    engine::InputEvent ev;
    ev.kind = kind;
    ev.position = {s.x, static_cast<float>(e.screenHeight()) - s.y};  // platforms count y down
    ev.touchCount = kind == engine::InputEvent::Kind::PointerUp ? 0 : 1;
    Queue(ev);
}

bool FindPressPoint(const Rope& rope, Vec2& world) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    engine::Engine& e = engine::Engine::Current();
    for (float t : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.25f, 0.75f, 0.2f, 0.8f}) {
        Vec2 p = Vec2::Lerp(rope.start, rope.end, t);
        engine::GameObject* hit = e.pointer().PressTargetAt(cam->WorldToScreenPoint(Vec3{p, 0}).xy());
        auto* line = hit ? hit->GetComponent<engine::LineRenderer>() : nullptr;
        if (line && Extention::IsSameAs(*line, rope.start, rope.end)) {
            world = p;
            return true;
        }
    }
    return false;
}

bool ButtonPressPoint(const engine::Button& button, Vec2& screen) {
    if (!button.isActiveAndEnabled() || !button.interactable) return false;
    auto* rt = button.gameObject()->GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) return false;
    engine::Rect r = rt->CanvasRect();
    engine::Vec2 lowerLeft = canvas->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
    engine::Engine& e = engine::Engine::Current();
    engine::GameObject* hit = e.pointer().UiTargetAt(lowerLeft);
    if (!hit || !hit->transform().IsChildOf(&button.transform())) return false;
    screen = {lowerLeft.x, static_cast<float>(e.screenHeight()) - lowerLeft.y};
    return true;
}

void PushPointerOnScreen(engine::InputEvent::Kind kind, Vec2 screen) {
    engine::InputEvent ev;
    ev.kind = kind;
    ev.position = screen;
    ev.touchCount = kind == engine::InputEvent::Kind::PointerUp ? 0 : 1;
    Queue(ev);
}

}  // namespace app
