// Every fixture written by a real .NET formatter: read into the graph the
// manifest describes, and written back byte for byte, both from the generic
// graph and from the containers and lootbox files read from it.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "database/NrbfTestSupport.h"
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
using namespace Scripts::Database;
using namespace Scripts::Database::Containers;
using Nrbf::RecordCodec;
using nrbftest::LoadFixture;
using nrbftest::Manifest;

namespace {

enum class Codec { Progress, UserData, Skins, Cakes, RewardPack, RewardList, Legacy };

const std::map<std::string, Codec>& CodecOf() {
    static const std::map<std::string, Codec> table = {
        {"fresh/_Scripts.Database.Containers.ProgressContainer.bytes", Codec::Progress},
        {"fresh/_Scripts.Database.Containers.UserDataContainer.bytes", Codec::UserData},
        {"fresh/_Scripts.Database.Containers.SkinsContainer.bytes", Codec::Skins},
        {"fresh/_Scripts.Database.Containers.CakesContainer.bytes", Codec::Cakes},
        {"midgame/_Scripts.Database.Containers.ProgressContainer.bytes", Codec::Progress},
        {"midgame/_Scripts.Database.Containers.UserDataContainer.bytes", Codec::UserData},
        {"midgame/_Scripts.Database.Containers.SkinsContainer.bytes", Codec::Skins},
        {"midgame/_Scripts.Database.Containers.CakesContainer.bytes", Codec::Cakes},
        {"edge/empty-progress.bytes", Codec::Progress},
        {"edge/null-and-empty-strings.bytes", Codec::Progress},
        {"edge/unicode-timer.bytes", Codec::UserData},
        {"edge/many-records.bytes", Codec::Progress},
        {"edge/shared-reference.bytes", Codec::Skins},
        {"lootbox/rewardspack.bin", Codec::RewardPack},
        {"lootbox/rewards.bin", Codec::RewardList},
        {"legacy/userdata.pso", Codec::Legacy},
    };
    return table;
}

template <typename T>
std::vector<std::uint8_t> Rewrite(const std::vector<std::uint8_t>& bytes) {
    auto data = RecordCodec::Read<T>(bytes);
    if (!data) ADD_FAILURE() << data.Error().ToString();
    return data ? RecordCodec::Write(data.Get()) : std::vector<std::uint8_t>{};
}

std::vector<std::uint8_t> TypedRewrite(Codec codec, const std::vector<std::uint8_t>& bytes) {
    switch (codec) {
        case Codec::Progress: return Rewrite<ProgressContainer>(bytes);
        case Codec::UserData: return Rewrite<UserDataContainer>(bytes);
        case Codec::Skins: return Rewrite<SkinsContainer>(bytes);
        case Codec::Cakes: return Rewrite<CakesContainer>(bytes);
        case Codec::RewardPack: return Rewrite<RewardPackFile>(bytes);
        case Codec::RewardList: return Rewrite<RewardListFile>(bytes);
        case Codec::Legacy: return Rewrite<StringFile>(bytes);
    }
    return {};
}

std::vector<std::string> FixtureFiles() {
    std::vector<std::string> files;
    for (const auto& entry : Manifest()) files.push_back(entry.at("file").get<std::string>());
    return files;
}

const nlohmann::json& GraphOf(const std::string& file) {
    for (const auto& entry : Manifest()) {
        if (entry.at("file") == file) return entry.at("graph");
    }
    throw std::runtime_error("not in the manifest: " + file);
}

// The first byte where two streams part, for a readable failure.
std::string FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
           std::to_string(i);
}

// The game never shares one record between two slots, so a shared object has no
// typed form: its typed round trip writes two records.
std::vector<std::string> TypedFixtureFiles() {
    std::vector<std::string> files = FixtureFiles();
    std::erase(files, "edge/shared-reference.bytes");
    return files;
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

class FixtureTest : public testing::TestWithParam<std::string> {};
class TypedFixtureTest : public testing::TestWithParam<std::string> {};

TEST_P(FixtureTest, ReadsIntoTheManifestGraph) {
    const auto bytes = LoadFixture(GetParam());
    auto graph = Nrbf::Reader::Read(bytes);
    ASSERT_TRUE(graph) << graph.Error().ToString();
    EXPECT_EQ(graph.Get().sourceSize, bytes.size());
    auto json = Nrbf::GraphJson::Dump(graph.Get());
    ASSERT_TRUE(json) << json.Error().ToString();
    EXPECT_EQ(nlohmann::json::parse(json.Get()), GraphOf(GetParam()));
}

TEST_P(FixtureTest, GraphWritesBackByteForByte) {
    const auto bytes = LoadFixture(GetParam());
    auto graph = Nrbf::Reader::Read(bytes);
    ASSERT_TRUE(graph) << graph.Error().ToString();
    const auto written = Nrbf::Writer::Write(graph.Get());
    EXPECT_TRUE(written == bytes) << FirstDifference(written, bytes);
}

TEST_P(TypedFixtureTest, TypedDataWritesBackByteForByte) {
    ASSERT_TRUE(CodecOf().contains(GetParam())) << "no codec listed for this fixture";
    const auto bytes = LoadFixture(GetParam());
    const auto written = TypedRewrite(CodecOf().at(GetParam()), bytes);
    EXPECT_TRUE(written == bytes) << FirstDifference(written, bytes);
}

INSTANTIATE_TEST_SUITE_P(Nrbf, FixtureTest, testing::ValuesIn(FixtureFiles()), TestName);
INSTANTIATE_TEST_SUITE_P(Nrbf, TypedFixtureTest, testing::ValuesIn(TypedFixtureFiles()), TestName);

TEST(NrbfFixtures, SharedRecordIsOneObjectInTheGraph) {
    auto graph = Nrbf::Reader::Read(LoadFixture("edge/shared-reference.bytes"));
    ASSERT_TRUE(graph) << graph.Error().ToString();
    const Nrbf::Graph& g = graph.Get();
    const auto* list = g.ClassObjectAt(*g.Member(*g.ClassObjectAt(g.root), "skins"));
    ASSERT_NE(list, nullptr);
    const auto* items = g.ArrayAt(*g.Member(*list, "_items"));
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->length, 4);
    EXPECT_TRUE(items->At(0).IsObject());
    EXPECT_EQ(items->At(0), items->At(1));
    EXPECT_TRUE(items->At(2).IsNull());

    auto skins = RecordCodec::Decode<SkinsContainer>(g);
    ASSERT_TRUE(skins) << skins.Error().ToString();
    const std::vector<SkinsContainer::SkinRecord> expected{{Reward::Prize::Rope, "3"}, {Reward::Prize::Rope, "3"}};
    EXPECT_EQ(skins.Get().skins, expected);
}

TEST(NrbfFixtures, TypedDataFromScratchMatchesTheFormatter) {
    // A new installation's progress and a mid-game wallet, filled by hand.
    ProgressContainer progress;
    progress.Records().emplace_back("1", true, 0, false);
    EXPECT_EQ(RecordCodec::Write(progress), LoadFixture("fresh/_Scripts.Database.Containers.ProgressContainer.bytes"));

    using Currency = Bank::Currency;
    UserDataContainer user;
    user.currencyItems = {{Currency::Candies, 1375}, {Currency::Cake, 2}, {Currency::Hint, 0}, {Currency::NONE, -4}};
    user.timers = {{TimeRewardType::Lootbox, "23.12.2026 08:00:00"}, {TimeRewardType::Furnace, "22.12.2026 21:05:30"}};
    EXPECT_EQ(RecordCodec::Write(user), LoadFixture("midgame/_Scripts.Database.Containers.UserDataContainer.bytes"));

    using Prize = Reward::Prize;
    const RewardPackFile pack{{{Prize::Hint, 1, 2}, {Prize::Cake, 1, 1}, {Prize::Hint, 1, 1}, {Prize::Point, 0, 11}, {Prize::Hint, 1, 3},
                               {Prize::Cake, 1, 2}, {Prize::Hint, 1, 1}, {Prize::Hint, 1, 2}, {Prize::Cake, 1, 1}}};
    EXPECT_EQ(RecordCodec::Write(pack), LoadFixture("lootbox/rewardspack.bin"));
}

}  // namespace
