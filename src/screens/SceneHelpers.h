#pragma once
// Small components the builders put on what they make: a picture that covers
// the camera's view, a camera that keeps the board in view, a row that shrinks
// to fit.
#include "engine/Component.h"
#include "engine/LayoutGroup.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"

namespace app {

// Sizes its sprite to cover what the main camera sees.
class CoverCamera : public engine::Component {
protected:
    void LateUpdate() override;
};

// Keeps the board in view on screens narrower than widestAspect: the camera
// then sees as far to the sides as it does there (and more up and down).
class FitCamera : public engine::Component {
public:
    float baseSize = 5.6f;             // half the visible height at widestAspect and wider
    float widestAspect = 9.0f / 16.0f;  // width over height

protected:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};

// Shrinks its row (the horizontal layout group on its object, centred in its
// parent and as wide as its children) evenly while it is wider than the
// parent less `margin` on each side, as a caption and a countdown of days can
// be in a long language.
// Part of the layout pass, so the frame whose text grows is drawn shrunk.
class ShrinkRowToFit : public engine::LayoutController {
public:
    float margin = 0;

    void ArrangeChildren() override;
};

}  // namespace app
