// The generic object graph of the four player-data files of a mid-game save,
// read and written (the typed codec is measured in bench_database).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "database/nrbf/Reader.h"
#include "database/nrbf/Writer.h"

namespace Nrbf = Scripts::Database::Nrbf;

namespace {

// Reads a whole fixture into memory, so that no disk access falls into a timed loop.
std::vector<std::uint8_t> Midgame(const std::string& container) {
    const std::string path = std::string(QUENBY_FIXTURES_DIR) + "/nrbf/midgame/_Scripts.Database.Containers." + container + ".bytes";
    std::ifstream in(path, std::ios::binary);
    // Throws instead of returning no bytes, so a wrong fixtures folder cannot pass for a very fast
    // run.
    if (!in) throw std::runtime_error("missing " + path);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void ReadGraph(benchmark::State& state, const std::string& container) {
    const auto bytes = Midgame(container);
    for (auto _ : state) {
        auto graph = Nrbf::Reader::Read(bytes);
        if (!graph) state.SkipWithError(graph.Error().ToString().c_str());
        benchmark::DoNotOptimize(graph);
    }
    // Counted in bytes of the file, so containers of different size can be compared.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The graph is read once, before the loop, so the time is the writer's alone.
void WriteGraph(benchmark::State& state, const std::string& container) {
    auto graph = Nrbf::Reader::Read(Midgame(container));
    // Declared outside the loop because the total needs it afterwards. Each pass writes the same
    // graph, so the last size stands for all.
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = Nrbf::Writer::Write(graph.Get());
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

// Names are put together at run time, as in ReadGraph/SkinsContainer, which is why main registers
// them instead of a macro.
void Register(const std::string& container) {
    benchmark::RegisterBenchmark(("ReadGraph/" + container).c_str(), ReadGraph, container);
    benchmark::RegisterBenchmark(("WriteGraph/" + container).c_str(), WriteGraph, container);
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the run, which picks from what is registered. No fixture is opened here;
    // that waits until a benchmark runs.
    for (const char* container : {"ProgressContainer", "UserDataContainer", "SkinsContainer", "CakesContainer"}) Register(container);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
