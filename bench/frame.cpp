// One frame step of the engine with 1,000 updating objects and 1,000 waiting routines.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/Routine.h"

namespace {

// Gives each object a real change per frame: a turn of 90 / 60 = 1.5 degrees per update, whatever
// the step's length.
class Spinner : public engine::Component {
public:
    float angle = 0;

protected:
    void Update() override {
        angle += 90.0f * 1.0f / 60.0f;
        transform().SetLocalRotation(angle);
    }
};

// Empty on purpose: StartRoutine is called on a component, and this one adds no update of its own.
class Waiter : public engine::Component {};

// A wait of 1000 s spans about 60,000 steps of 1/60, so nearly all steps find the routine still
// waiting.
engine::Routine WaitForever() {
    for (;;) co_await engine::Wait(1000.0f);
}

void BM_FrameStep(benchmark::State& state) {
    engine::Engine e;
    e.framePolicy = engine::Engine::FramePolicy::EveryFrame;  // a frame that moves: drawn
    engine::NullRenderer renderer;
    e.SetRenderer(&renderer);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    auto* host = engine::GameObject::Create("waiter")->AddComponent<Waiter>();
    for (int i = 0; i < n; ++i) host->StartRoutine(WaitForever());
    e.Step(1.0f / 60);
    for (auto _ : state) e.Step(1.0f / 60);
    // An item is a whole frame, not an object.
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_FrameStep)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
