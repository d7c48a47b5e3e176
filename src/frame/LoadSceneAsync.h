#pragma once
// The loader of the "preloader" scene: loads "index" in the background with
// the switch held back, shows the load on its progress bar, and permits the
// switch 0.5 s after "AccesGranted" (the cloud save's start-up read is done).
// A player who never signed in to the cloud copy gets no "AccesGranted": the
// loader then goes on by itself as soon as goOnWithoutAccess says so (the
// scene's builder makes it true once the local data is loaded).
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "frame/EventManager.h"
#include "frame/Events.h"

class LoadSceneAsync : public engine::Component {
public:
    static constexpr const char* LoaderScene = "preloader";
    static constexpr const char* MainScene = "index";
    static constexpr float AccessDelay = 0.5f;
    static constexpr float DeactivateDelay = 0.5f;

    engine::Handle<engine::Image> progress;
    std::function<bool()> goOnWithoutAccess;

    void SceneSelector();
    void LoadAsyncScene(const std::string& sceneName);
    void LoadSceneInBack(const std::string& sceneName) { LoadAsyncScene(sceneName); }
    void LoadIndexScene(const events::AccesGranted& e);
    void AllowLoad();
    void OnSceneLoaded(float seconds) { StartRoutine(Deactivate(seconds)); }

    const std::shared_ptr<engine::AsyncOperation>& asyncOperation() const { return _asyncOperation; }

protected:
    void Start() override { SceneSelector(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowProgress();
    engine::Routine AllowLater();
    engine::Routine Deactivate(float seconds);
    engine::Routine WaitForLocalData();

    std::shared_ptr<engine::AsyncOperation> _asyncOperation;
};
