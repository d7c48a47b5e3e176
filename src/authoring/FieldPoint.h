#pragma once
// The input of an authoring tool's peg: a press on it is a click, and a release
// over it (wherever the press began) is a release. Tools listen to both.
#include "engine/Component.h"
#include "engine/PointerHandlers.h"
#include "engine/Signal.h"
#include "shared/Types.h"

namespace Scripts::Generator {

class FieldPoint : public engine::IPointerPressHandler, public engine::IPointerReleaseHandler {
public:
    engine::Signal<FieldPoint*>& OnClickOn() { return _onClickOn; }
    engine::Signal<FieldPoint*>& OnReleaseOn() { return _onReleaseOn; }

    // The peg's grid coordinates.
    virtual Vec2 PegCoordinates() const = 0;

    void OnMouseDown() override { _onClickOn(this); }
    void OnMouseReleasedOver() override { _onReleaseOn(this); }

private:
    engine::Signal<FieldPoint*> _onClickOn;
    engine::Signal<FieldPoint*> _onReleaseOn;
};

// A peg of the hand-drawing tool: nothing but its place and its input.
class GeneratorDot : public engine::Component, public FieldPoint {
public:
    Vec2 coordinates;
    Vec2 PegCoordinates() const override { return coordinates; }
};

}  // namespace Scripts::Generator
