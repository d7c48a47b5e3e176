#pragma once
// A peg of the generator's grid. The field treats it as any peg (hover, snap,
// blocked flag); the tool hears its clicks while the author lays out ropes.
// Blocking only records the flag: the tool's scene shows the state itself.
#include "authoring/FieldPoint.h"
#include "board/Point.h"
#include "frame/EventManager.h"
#include "frame/Events.h"

namespace Scripts::Generator {

class GeneratorPoint : public Point, public FieldPoint {
public:
    void Initialize(int gridX, int gridY);
    bool isInitialized() const { return _isInitialized; }

    Vec2 Coordinates() const override { return _coordinates; }
    Vec2 PegCoordinates() const override { return _coordinates; }
    void SetSkin(const events::SetPointSkin& e) override;
    void Block(bool value) override;
    void LayerSetter() override {}

private:
    Vec2 _coordinates;
    bool _isInitialized = false;
};

}  // namespace Scripts::Generator
