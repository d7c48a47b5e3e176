/*
 * Remembers the main camera at each scene change and finds the layer's canvas on demand.
 */
#include "screens/UIDynamic.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

engine::Canvas* UIDynamic::canvas() {
    if (!_canvas) _canvas = gameObject()->GetComponentInChildren<engine::Canvas>(true);
    return _canvas.get();
}

void UIDynamic::Start() {
    engine::Engine::Current().scenes().activeSceneChanged.Connect(this, &UIDynamic::OnActiveSceneChanged);
    _listening = true;
}

void UIDynamic::OnDestroy() {
    // Start makes the connection, so an object destroyed before it has nothing to undo.
    if (!_listening) return;
    if (engine::Engine* e = engine::Engine::TryCurrent()) e->scenes().activeSceneChanged.Disconnect(this, &UIDynamic::OnActiveSceneChanged);
    _listening = false;
}

void UIDynamic::OnActiveSceneChanged(engine::Scene*, engine::Scene*) {
    // A scene without a main camera leaves the previous handle as it was.
    if (engine::Camera* main = engine::Camera::main()) {
        canvas();
        _worldCamera = main;
    }
}
