#pragma once
// Icons that several screen families show: the prizes (a wrapped candy, a
// slice of cake, a hint's light bulb), a gift box, a padlock and a tick. Each
// paints into a square box of the canvas (its shadow inside the box), drawn
// in the look's candy style with the light from the top left.
#include "engine/Math.h"
#include "platform/CairoCanvas.h"

namespace platform::brush {
class Grid;
}

namespace platform::icons {

void WrappedCandy(CairoCanvas& c, engine::Rect box);
void CakeSlice(CairoCanvas& c, engine::Rect box);
// The strawberry of a cake slice and a macaron, on a 100-unit grid: the fruit from
// (32, 16) to (68, 48); the caller places it.
void Strawberry(brush::Grid& g);
void HintBulb(CairoCanvas& c, engine::Rect box);
void GiftBox(CairoCanvas& c, engine::Rect box, engine::Color paper, engine::Color ribbon);
// `inked`: ringed in the high-contrast look's ink, so it stands off whatever it lies on.
void Padlock(CairoCanvas& c, engine::Rect box, bool inked = false);
// A round badge of `color` with a white tick.
void TickBadge(CairoCanvas& c, engine::Rect box, engine::Color color);

}  // namespace platform::icons
