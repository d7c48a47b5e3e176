// The four player-data containers of a mid-game save read and written through
// the container classes: each load is a real file read with its fallback
// checks, each save a real crash-safe write (previous copy kept, temporary
// file flushed to disk and renamed). The in-memory conversions and the cloud
// payload are measured beside them to show where the time goes.
//
// The files go to the system's temporary folder, or to $QUENBY_BENCH_DIR.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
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

namespace fs = std::filesystem;
using namespace Scripts::Database::Containers;
using Scripts::Database::Nrbf::RecordCodec;

namespace {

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

// The same records to and from bytes, without the files.
void EncodeFour(benchmark::State& state) {
    MidgameFolder folder;
    Four four = Four::Load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(RecordCodec::Write(four.progress));
        benchmark::DoNotOptimize(RecordCodec::Write(four.user));
        benchmark::DoNotOptimize(RecordCodec::Write(four.skins));
        benchmark::DoNotOptimize(RecordCodec::Write(four.cakes));
    }
}

void DecodeFour(benchmark::State& state) {
    MidgameFolder folder;
    Four four = Four::Load();
    const auto p = RecordCodec::Write(four.progress);
    const auto u = RecordCodec::Write(four.user);
    const auto s = RecordCodec::Write(four.skins);
    const auto c = RecordCodec::Write(four.cakes);
    for (auto _ : state) {
        auto progress = RecordCodec::Read<ProgressContainer>(p).Get();
        auto user = RecordCodec::Read<UserDataContainer>(u).Get();
        auto skins = RecordCodec::Read<SkinsContainer>(s).Get();
        auto cakes = RecordCodec::Read<CakesContainer>(c).Get();
        benchmark::DoNotOptimize(progress);
        benchmark::DoNotOptimize(user);
        benchmark::DoNotOptimize(skins);
        benchmark::DoNotOptimize(cakes);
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

BENCHMARK(LoadFour)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveFour)->Unit(benchmark::kMicrosecond);
BENCHMARK(EncodeFour)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeFour)->Unit(benchmark::kMicrosecond);
BENCHMARK(CloudPayload)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
