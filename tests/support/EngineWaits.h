#pragma once
// Waiting for answers from worker threads and real servers in a test: the
// engine steps fixed frames while real time passes, up to a generous limit.
#include <functional>

namespace engine {
class Engine;
}

namespace testsupport {

// Steps 1/60 s frames until `done` holds (checked after each frame) or
// `realSeconds` of real time ran out; whether it held.
bool StepUntil(engine::Engine& engine, const std::function<bool()>& done, double realSeconds = 15);

}  // namespace testsupport
