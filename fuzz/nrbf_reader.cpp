// Fuzzes the remoting-format reader with everything built on it. Besides not
// crashing, a stream that reads must write and read back to the same graph,
// and every typed decoder must either decode it or refuse it cleanly; what it
// decodes must write the same bytes straight and through a graph.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "database/CakesContainer.h"
#include "database/LootboxFiles.h"
#include "database/ProgressContainer.h"
#include "database/SkinsContainer.h"
#include "database/UserDataContainer.h"
#include "database/nrbf/RecordCodec.h"
#include "database/nrbf/GraphJson.h"
#include "database/nrbf/Reader.h"
#include "database/nrbf/Writer.h"

namespace Nrbf = Scripts::Database::Nrbf;

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// What decodes is written the same way straight from the records and through
// their graph, and reads back as itself.
template <typename T>
void DecodeAs(const Nrbf::Graph& g, std::size_t size) {
    auto r = Nrbf::RecordCodec::Decode<T>(g);
    if (!r) {
        Check(!r.Error().reason.empty() && r.Error().offset && *r.Error().offset <= size);
        return;
    }
    const std::vector<std::uint8_t> direct = Nrbf::RecordCodec::Write(r.Get());
    Check(direct == Nrbf::Writer::Write(Nrbf::RecordCodec::Encode(r.Get())));
    auto again = Nrbf::RecordCodec::Read<T>(direct);
    Check(again.IsOk() && Nrbf::RecordCodec::Write(again.Get()) == direct);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto graph = Nrbf::Reader::Read({data, size});
    if (!graph) {
        Check(!graph.Error().reason.empty() && graph.Error().offset && *graph.Error().offset <= size);
        return 0;
    }
    const Nrbf::Graph& g = graph.Get();
    Check(g.sourceSize <= size);

    using namespace Scripts::Database;
    DecodeAs<Containers::ProgressContainer>(g, size);
    DecodeAs<Containers::UserDataContainer>(g, size);
    DecodeAs<Containers::SkinsContainer>(g, size);
    DecodeAs<Containers::CakesContainer>(g, size);
    DecodeAs<RewardPackFile>(g, size);
    DecodeAs<RewardListFile>(g, size);
    DecodeAs<StringFile>(g, size);

    const Nrbf::JsonLimits limits{std::size_t{1} << 16, std::size_t{1} << 20};
    auto json = Nrbf::GraphJson::Dump(g, -1, limits);

    std::vector<std::uint8_t> written;
    try {
        written = Nrbf::Writer::Write(g, {std::size_t{1} << 22});
    } catch (const std::length_error&) {
        return 0;  // value types copied at each use outgrew the cap
    }
    auto again = Nrbf::Reader::Read(written);
    Check(again.IsOk());
    Check(Nrbf::Writer::Write(again.Get()) == written);
    auto jsonAgain = Nrbf::GraphJson::Dump(again.Get(), -1, limits);
    if (json && jsonAgain) Check(json.Get() == jsonAgain.Get());
    return 0;
}
