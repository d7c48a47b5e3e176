#pragma once
// Base of the layers that outlive a scene (the window manager, the modal
// holder, the wait blocker): their canvas follows the main camera of whichever
// scene is active.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class Canvas;
class Scene;
}  // namespace engine

class UIDynamic : public engine::Component {
public:
    // The first canvas in this object's subtree, looked up once.
    engine::Canvas* canvas();
    // The main camera of the active scene, taken at each scene change: what a
    // canvas drawn in camera space would be drawn with.
    engine::Camera* worldCamera() const { return _worldCamera.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnActiveSceneChanged(engine::Scene* previous, engine::Scene* next);

    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<engine::Camera> _worldCamera;
    bool _listening = false;
};
