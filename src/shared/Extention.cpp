#include "shared/Extention.h"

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
    static engine::Routine Grow(engine::Handle<engine::Text> text, int from, int to, float seconds) {
        const float pause = to != from ? seconds / static_cast<float>(to - from) : 0.0f;
        for (int value = from;; ++value) {
            if (!text) co_return;
            text->text = std::to_string(value);
            if (value >= to) co_return;
            co_await engine::Wait(pause);
        }
    }
};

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
