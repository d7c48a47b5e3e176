/*
 * Runs delayed actions and text counts as routines on one hidden component that survives scene
 * changes. The public functions only build a routine and hand it to Runner, so the work goes on
 * when the caller is disabled or destroyed. An action must therefore guard its own captures.
 */
#include "shared/Extention.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Routine.h"

namespace {

class ExtensionMethodHelper : public engine::Component {
public:
    static engine::Routine Later(std::function<void()> action, float seconds) {
        co_await engine::Wait(seconds);
        action();
    }
    // Each frame shows the value the clock has reached, so the count ends on time
    // however the frames fall; each value is shown when frames come faster than it.
    static engine::Routine Grow(engine::Handle<engine::Text> text, int from, int to, float seconds) {
        const int steps = to - from;
        // From 10 to 14 in 2 s gives steps 4 and pause 0.5; at 1.2 s reached is 2 and the text
        // shows 12. With no steps or no duration, pause is 0 and the loop ends on its first pass.
        const double pause = steps > 0 ? static_cast<double>(seconds) / steps : 0.0;
        const double started = engine::Engine::Current().time();
        for (;;) {
            if (!text) co_return;
            const double elapsed = engine::Engine::Current().time() - started;
            // The small addition keeps a quotient that rounds to just under a whole number from
            // showing the previous value; min stops a late frame from passing the target.
            const int reached = pause > 0 ? std::min(steps, static_cast<int>(elapsed / pause + 1e-6)) : steps;
            text->text = std::to_string(from + std::max(reached, 0));
            if (reached >= steps) co_return;
            co_await engine::NextFrame();
        }
    }
};

// The handle empties when the runner is destroyed, and the next call then makes a new one.
ExtensionMethodHelper* Runner() {
    static engine::Handle<ExtensionMethodHelper> runner;
    if (auto* r = runner.get()) return r;
    engine::GameObject* go = engine::GameObject::Create("ExtensionMethodHelper");
    engine::DontDestroyOnLoad(go);
    runner = go->AddComponent<ExtensionMethodHelper>();
    return runner.get();
}

}  // namespace

namespace Extention {

void DoLateAction(const engine::Object*, std::function<void()> action, float seconds) {
    Runner()->StartRoutine(ExtensionMethodHelper::Later(std::move(action), seconds));
}

void DoGrowValue(engine::Handle<engine::Text> text, int from, int to, float seconds) {
    Runner()->StartRoutine(ExtensionMethodHelper::Grow(std::move(text), from, to, seconds));
}

}  // namespace Extention
