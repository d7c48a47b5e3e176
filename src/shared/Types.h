#pragma once
// The engine's value types under the names the game's code uses.
#include "engine/Math.h"

using Vec2 = engine::Vec2;
using Vec3 = engine::Vec3;
using Color = engine::Color;
