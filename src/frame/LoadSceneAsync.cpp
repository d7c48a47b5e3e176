#include "frame/LoadSceneAsync.h"

#include "engine/Engine.h"
#include "shared/Variables.h"

void LoadSceneAsync::OnEnable() { events::StartListening<events::AccesGranted>(this, &LoadSceneAsync::LoadIndexScene); }

void LoadSceneAsync::OnDisable() { events::StopListening<events::AccesGranted>(this, &LoadSceneAsync::LoadIndexScene); }

void LoadSceneAsync::SceneSelector() {
    engine::Scene* active = engine::Engine::Current().scenes().GetActiveScene();
    if (!active || active->name() != LoaderScene) return;
    LoadAsyncScene(MainScene);
    // An empty function tests false; then the access event alone can permit the switch.
    if (goOnWithoutAccess) StartRoutine(WaitForLocalData());
}

void LoadSceneAsync::LoadAsyncScene(const std::string& sceneName) {
    _asyncOperation = engine::Engine::Current().scenes().LoadSceneAsync(sceneName);
    _asyncOperation->allowSceneActivation = false;
    StartRoutine(ShowProgress());
}

engine::Routine LoadSceneAsync::ShowProgress() {
    // The routine's own reference keeps following this operation even if a later load replaces the
    // member.
    std::shared_ptr<engine::AsyncOperation> op = _asyncOperation;
    while (!op->isDone()) {
        // From 0.9 on the bar is left alone, so the full bar set by AllowLoad is not overwritten
        // by such a value.
        if (op->progress() < 0.9f && progress) progress->fillAmount = op->progress();
        co_await engine::NextFrame();
    }
}

engine::Routine LoadSceneAsync::WaitForLocalData() {
    co_await engine::Until([this] { return goOnWithoutAccess(); });
    LoadIndexScene({});
}

void LoadSceneAsync::LoadIndexScene(const events::AccesGranted&) { StartRoutine(AllowLater()); }

engine::Routine LoadSceneAsync::AllowLater() {
    co_await engine::Wait(AccessDelay);
    AllowLoad();
}

void LoadSceneAsync::AllowLoad() {
    if (progress) progress->fillAmount = 1.0f;
    if (_asyncOperation) _asyncOperation->allowSceneActivation = true;
    StartRoutine(Deactivate(DeactivateDelay));
}

engine::Routine LoadSceneAsync::Deactivate(float seconds) {
    co_await engine::Wait(seconds);
    if (_asyncOperation) _asyncOperation->allowSceneActivation = false;
}
