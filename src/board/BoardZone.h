#pragma once
// The area a held rope may be dragged in; outside it the rope is let go.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"

class BoardZone : public engine::Component {
public:
    struct Border {
        float left = -1;
        float right = 5;
        float top = 5;
        float bottom = -1;
    };
    Border border;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Camera> _camera;
};
