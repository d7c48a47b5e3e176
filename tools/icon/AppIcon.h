#pragma once
// The game's icon: a candy rope bent around a peg on a cream board, on the
// game's pink-to-lavender ground. Drawn as vectors at each size, so the small
// ones stay sharp.
#include "platform/CairoCanvas.h"

namespace icon {

// Fills the whole (square) canvas.
void DrawAppIcon(platform::CairoCanvas& canvas);

}  // namespace icon
