/*
 * Drives the engine with a fixed 1/60 s step while a steady clock bounds the wait, so game time
 * and real time advance independently.
 */
#include "support/EngineWaits.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"

namespace testsupport {

bool StepUntil(engine::Engine& engine, const std::function<bool()>& done, double realSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        engine.Step(1.0f / 60);
        if (done()) return true;
        // The pause gives other threads real time to deliver their answer between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace testsupport
