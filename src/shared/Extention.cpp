#include "shared/Extention.h"

#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace {

class ExtensionMethodHelper : public engine::Component {
public:
    static engine::Routine Later(std::function<void()> action, float seconds) {
        co_await engine::Wait(seconds);
        action();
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

}  // namespace Extention
