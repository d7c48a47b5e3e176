#pragma once
// Slides the top and bottom panels in from off the screen a second after the
// screen is made, and out again on request.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class RectTransform;
}

class UIPanels : public engine::Component {
public:
    static constexpr float AppearWait = 1.0f;

    engine::Handle<engine::RectTransform> top;
    engine::Handle<engine::RectTransform> bottom;
    float appearTime = 0.45f;
    float hideTime = 0.25f;
    float YOffset = 150;  // layout units

    engine::Vec2 defaultPos1, defaultPos2;  // where top and bottom are shown
    engine::Vec2 hiddenPos1, hiddenPos2;

    void DoMoveDefault();
    void DoMoveHidden();
    void DoMoveHiddenQuick();

protected:
    void Awake() override;

private:
    engine::Routine AppearLater();
    void MoveTo(engine::Vec2 topAt, engine::Vec2 bottomAt, float time, bool easeIn);
};
