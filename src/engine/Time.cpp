/*
 * Forwards each reading to the engine that is current at the call; the float clocks narrow its
 * double, so timeAsDouble keeps finer steps in long runs.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {

float Time::deltaTime() { return Engine::Current().deltaTime(); }
float Time::unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
float Time::time() { return static_cast<float>(Engine::Current().time()); }
double Time::timeAsDouble() { return Engine::Current().time(); }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().unscaledTime()); }
int Time::frameCount() { return Engine::Current().frameCount(); }

}  // namespace engine
