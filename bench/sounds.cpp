// What the first start pays to make the game's sounds (on its worker thread):
// the event sounds, and the tune apart.
#include <benchmark/benchmark.h>

#include "platform/Synth.h"
#include "screens/AudioClips.h"

namespace {

void MakeEventSounds(benchmark::State& state) {
    for (auto _ : state)
        for (const AudioClips::Clip& clip : AudioClips::All())
            if (!clip.loop) benchmark::DoNotOptimize(AudioClips::Render(clip.name));
}
BENCHMARK(MakeEventSounds)->Unit(benchmark::kMillisecond);

void MakeTheTune(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(AudioClips::Render(AudioClips::Ambient));
}
BENCHMARK(MakeTheTune)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
