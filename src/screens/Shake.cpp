#include "screens/Shake.h"

#include <cmath>

#include "engine/Engine.h"

namespace HaldenTools::UI {

engine::Routine Shake(engine::Handle<engine::RectTransform> rt, engine::Vec2 home) {
    const double start = engine::Engine::Current().time();
    for (;;) {
        engine::RectTransform* r = rt.get();
        if (!r) co_return;
        const float t = static_cast<float>(engine::Engine::Current().time() - start);
        if (t >= ShakeSeconds) {
            r->anchoredPosition = home;
            co_return;
        }
        // Three and a half sways, smaller each time.
        const float sway = std::sin(t / ShakeSeconds * 7 * 3.14159265f) * (1 - t / ShakeSeconds);
        r->anchoredPosition = {home.x + ShakeAmplitude * sway, home.y};
        co_await engine::NextFrame();
    }
}

}  // namespace HaldenTools::UI
