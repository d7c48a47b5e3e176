// What the levels beyond the packs cost when a player asks for one: the daily
// puzzle of each weekday (each run a new date of that weekday), the next
// endless level of each difficulty, and reading a level code (which solves
// the board). bench/fresh-levels-web.sh times the same in the web build.
#include <benchmark/benchmark.h>

#include "puzzle/FreshLevels.h"
#include "puzzle/LevelCode.h"

namespace {

using namespace LevelGen;

// The weekday's date n weeks after the week of 2024-01-01 (a Monday).
CalendarDate WeekdayOf(int weekday, int n) { return CalendarDate::Make(2024, 1, 1)->Plus(weekday - 1 + 7 * n); }

void DailyPuzzleOfAWeekday(benchmark::State& state) {
    const int weekday = static_cast<int>(state.range(0));
    benchmark::DoNotOptimize(DailyPuzzle::For(WeekdayOf(1, 0)));  // the shipped levels' index, built once
    int n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(DailyPuzzle::For(WeekdayOf(weekday, n++)));
    state.SetLabel(std::to_string(DailyPuzzle::MovesByWeekday[static_cast<std::size_t>(weekday - 1)]) + " moves");
}
BENCHMARK(DailyPuzzleOfAWeekday)->DenseRange(1, 7)->Unit(benchmark::kMillisecond)->Iterations(200);

void NextEndlessLevel(benchmark::State& state) {
    const auto difficulty = static_cast<Difficulty>(state.range(0));
    EndlessRun run(2024, difficulty);
    for (auto _ : state) benchmark::DoNotOptimize(run.Next());
    state.SetLabel(std::string(NameOf(difficulty)));
}
BENCHMARK(NextEndlessLevel)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(200);

void ReadALevelCode(benchmark::State& state) {
    // A Sunday's puzzle: the longest daily board to solve.
    const std::string code = *LevelCode::Of(DailyPuzzle::For(WeekdayOf(7, 0))->level.map);
    for (auto _ : state) benchmark::DoNotOptimize(LevelCode::Decode(code));
}
BENCHMARK(ReadALevelCode)->Unit(benchmark::kMillisecond);

void WriteALevelCode(benchmark::State& state) {
    const MapDataRopes map = DailyPuzzle::For(WeekdayOf(7, 0))->level.map;
    for (auto _ : state) benchmark::DoNotOptimize(LevelCode::Of(map));
}
BENCHMARK(WriteALevelCode)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
