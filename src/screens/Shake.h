#pragma once
// A short sideways shake of an interface element: a refused tap answered
// at once. The element ends where it started.
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"

namespace HaldenTools::UI {

inline constexpr float ShakeAmplitude = 20;  // canvas units
inline constexpr float ShakeSeconds = 0.35f;

// Sways `rt` from `home` and back, fading out; `home` is where it rests.
engine::Routine Shake(engine::Handle<engine::RectTransform> rt, engine::Vec2 home);

}  // namespace HaldenTools::UI
