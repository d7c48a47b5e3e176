// The player-data files of a mid-game save.
//
// ReadWrite/<container>: one container read from its file's bytes and written
// back through the typed codec (bytes to records and records to bytes, no
// disk), the figure the save-file speed goal is stated in; ReadWriteFour does
// the four in a row. allocs_per_read counts the heap allocations of one read.
// Run with --benchmark_repetitions=9 for medians.
//
// LoadFour/SaveFour go through the container classes and real files: each
// load a file read with its fallback checks, each save a crash-safe write
// (previous copy kept, temporary file flushed to disk and renamed), so the
// disk dominates. CloudPayload is the snapshot a cloud write takes.
//
// The files go to the system's temporary folder, or to $QUENBY_BENCH_DIR.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <stdexcept>
#include <unistd.h>

#include "database/CakesContainer.h"
#include "database/CloudExtention.h"
#include "database/LocalDatabaseCloudContainer.h"
#include "database/ProgressContainer.h"
#include "database/SkinsContainer.h"
#include "database/UserDataContainer.h"
#include "database/nrbf/RecordCodec.h"
#include "engine/Debug.h"
#include "platform/Application.h"

namespace {
thread_local std::size_t g_allocations = 0;
}  // namespace

// Counted, so a read's allocations can be reported.
[[gnu::noinline]] void* operator new(std::size_t n) {
    ++g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace fs = std::filesystem;
using namespace Scripts::Database::Containers;
using Scripts::Database::Nrbf::RecordCodec;

namespace {

std::vector<std::uint8_t> Midgame(const std::string& container) {
    const fs::path path = fs::path(QUENBY_FIXTURES_DIR) / "nrbf/midgame" / ("_Scripts.Database.Containers." + container + ".bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing " + path.string());
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

template <typename C>
void ReadWrite(benchmark::State& state, const std::string& name) {
    const auto bytes = Midgame(name);
    for (auto _ : state) {
        auto container = RecordCodec::Read<C>(bytes);
        if (!container) state.SkipWithError(container.Error().ToString().c_str());
        auto written = RecordCodec::Write(container.Get());
        benchmark::DoNotOptimize(written);
    }
    const std::size_t before = g_allocations;
    auto once = RecordCodec::Read<C>(bytes);
    state.counters["allocs_per_read"] = static_cast<double>(g_allocations - before);
    if (RecordCodec::Write(once.Get()) != bytes) state.SkipWithError("the bytes written differ from the file");
}

void ReadWriteFour(benchmark::State& state) {
    const auto p = Midgame("ProgressContainer");
    const auto u = Midgame("UserDataContainer");
    const auto s = Midgame("SkinsContainer");
    const auto c = Midgame("CakesContainer");
    for (auto _ : state) {
        benchmark::DoNotOptimize(RecordCodec::Write(RecordCodec::Read<ProgressContainer>(p).Get()));
        benchmark::DoNotOptimize(RecordCodec::Write(RecordCodec::Read<UserDataContainer>(u).Get()));
        benchmark::DoNotOptimize(RecordCodec::Write(RecordCodec::Read<SkinsContainer>(s).Get()));
        benchmark::DoNotOptimize(RecordCodec::Write(RecordCodec::Read<CakesContainer>(c).Get()));
    }
}

// A data folder holding the mid-game fixtures, removed afterwards.
class MidgameFolder {
public:
    MidgameFolder() {
        const char* chosen = std::getenv("QUENBY_BENCH_DIR");
        fs::path base = chosen && *chosen ? fs::path(chosen) : fs::temp_directory_path();
        _path = base / ("quenby-bench-" + std::to_string(::getpid()));
        fs::create_directories(_path / ".databases");
        for (const auto& e : fs::directory_iterator(fs::path(QUENBY_FIXTURES_DIR) / "nrbf/midgame"))
            fs::copy_file(e.path(), _path / ".databases" / e.path().filename(), fs::copy_options::overwrite_existing);
        platform::Application::SetPersistentDataPath(_path);
        engine::Debug::SetEnabled(false);
    }
    ~MidgameFolder() {
        platform::Application::SetPersistentDataPath({});
        std::error_code ec;
        fs::remove_all(_path, ec);
    }

private:
    fs::path _path;
};

struct Four {
    ProgressContainer progress;
    UserDataContainer user;
    SkinsContainer skins;
    CakesContainer cakes;

    static Four Load() { return Four{ProgressContainer().Load(), UserDataContainer().Load(), SkinsContainer().Load(), CakesContainer().Load()}; }
};

void LoadFour(benchmark::State& state) {
    MidgameFolder folder;
    for (auto _ : state) {
        Four four = Four::Load();
        if (four.progress.Records().size() != 8) state.SkipWithError("the mid-game progress did not load");
        benchmark::DoNotOptimize(four);
    }
}

void SaveFour(benchmark::State& state) {
    MidgameFolder folder;
    Four four = Four::Load();
    for (auto _ : state) {
        four.user.currencyItems[0].amount += 1;
        if (!(four.progress.TrySave() && four.user.TrySave() && four.skins.TrySave() && four.cakes.TrySave()))
            state.SkipWithError("a save failed");
    }
}

// The cloud snapshot a cloud write takes after every save.
void CloudPayload(benchmark::State& state) {
    MidgameFolder folder;
    Four four = Four::Load();
    std::size_t size = 0;
    for (auto _ : state) {
        Scripts::Database::LocalDatabaseCloudContainer cloud;
        cloud.AddContainer(four.progress).AddContainer(four.user).AddContainer(four.skins).AddContainer(four.cakes);
        auto bytes = Extention::ToByteArray(cloud);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["payload_bytes"] = static_cast<double>(size);
}

}  // namespace

BENCHMARK(ReadWriteFour)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadFour)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveFour)->Unit(benchmark::kMicrosecond);
BENCHMARK(CloudPayload)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("ReadWrite/ProgressContainer", ReadWrite<ProgressContainer>, "ProgressContainer");
    benchmark::RegisterBenchmark("ReadWrite/UserDataContainer", ReadWrite<UserDataContainer>, "UserDataContainer");
    benchmark::RegisterBenchmark("ReadWrite/SkinsContainer", ReadWrite<SkinsContainer>, "SkinsContainer");
    benchmark::RegisterBenchmark("ReadWrite/CakesContainer", ReadWrite<CakesContainer>, "CakesContainer");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
