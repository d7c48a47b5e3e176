#pragma once
// The look's colour tokens live with the drawing code every layer shares.
#include "platform/Palette.h"

namespace app {
namespace palette = platform::palette;
}
