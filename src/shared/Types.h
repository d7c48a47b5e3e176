#pragma once
// Short names for the value types used everywhere in the game: the vectors and the engine's colour.
#include "engine/Math.h"
#include "base/Vectors.h"

using Color = engine::Color;
