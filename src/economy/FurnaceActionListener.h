#pragma once
// Reports bakes to analytics: the start (and its moment, kept as
// "BakeStarted"), and the claim with how long the bake took, by the clock
// that times the bake. It sits beside the furnace window's FurnaceControl and
// hears it from its first opening.
#include "engine/Component.h"
#include "engine/Object.h"

class FurnaceControl;

class FurnaceActionListener : public engine::Component {
public:
    engine::Handle<FurnaceControl> control;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BakeBegun();
    void Claimed();
};
