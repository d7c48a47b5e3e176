// Every fixture written by a real .NET formatter: read into the graph the
// manifest describes, and written back byte for byte, both from the generic
// graph and from the containers and lootbox files read from it; and read as
// .NET hands it to the game (the manifest's graph), older class versions and
// null lists and elements included.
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
        {"edge/null-element-progress.bytes", Codec::Progress},
        {"edge/null-list-userdata.bytes", Codec::UserData},
        {"edge/older-version-progress.bytes", Codec::Progress},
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

// Files whose stream is not what the game would write back: a shared object
// has no typed form (its round trip writes two records), a null element or
// list is written as the empty list it is read as, and an older class
// version is written in the current one.
bool WrittenBackAsRead(const std::string& file) {
    return file != "edge/shared-reference.bytes" && file != "edge/null-element-progress.bytes" &&
           file != "edge/null-list-userdata.bytes" && file != "edge/older-version-progress.bytes";
}

std::vector<std::string> TypedFixtureFiles() {
    std::vector<std::string> files = FixtureFiles();
    std::erase_if(files, [](const std::string& f) { return !WrittenBackAsRead(f); });
    return files;
}

// The stream of an older class version holds that version's members; the
// manifest shows the current class .NET fills from it, so only the typed
// reading can match it. Its ids also skip a number the running counter of a
// writer would not, so it is written back to the same graph, not the same bytes.
std::vector<std::string> GraphFixtureFiles() {
    std::vector<std::string> files = FixtureFiles();
    std::erase(files, "edge/older-version-progress.bytes");
    return files;
}

// A read record in the manifest's shape, from its description: a class is
// {"$type": name, member: value...}, a list its items, an enum its integer.
template <typename T>
nlohmann::json Shape(const T& value) {
    if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
    } else if constexpr (DescribedEnum<T>) {
        return static_cast<std::int32_t>(value);
    } else if constexpr (Described<T>) {
        nlohmann::json out = {{"$type", StoredRecord<T>::description.className}};
        std::apply([&](const auto&... m) { ((out[m.name] = Shape(value.*(m.field))), ...); }, StoredRecord<T>::description.members);
        return out;
    } else if constexpr (requires { value.items; }) {
        return Shape(value.items);
    } else if constexpr (requires { value.begin(); value.size(); } && !std::is_same_v<T, std::string>) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : value) out.push_back(Shape(item));
        return out;
    } else if constexpr (std::is_same_v<T, StringFile>) {
        return value.text;
    } else {
        return value;
    }
}

template <typename T>
nlohmann::json TypedShape(const std::vector<std::uint8_t>& bytes) {
    auto data = RecordCodec::Read<T>(bytes);
    if (!data) ADD_FAILURE() << data.Error().ToString();
    return data ? Shape(data.Get()) : nlohmann::json();
}

nlohmann::json TypedShape(Codec codec, const std::vector<std::uint8_t>& bytes) {
    switch (codec) {
        case Codec::Progress: return TypedShape<ProgressContainer>(bytes);
        case Codec::UserData: return TypedShape<UserDataContainer>(bytes);
        case Codec::Skins: return TypedShape<SkinsContainer>(bytes);
        case Codec::Cakes: return TypedShape<CakesContainer>(bytes);
        case Codec::RewardPack: return TypedShape<RewardPackFile>(bytes);
        case Codec::RewardList: return TypedShape<RewardListFile>(bytes);
        case Codec::Legacy: return TypedShape<StringFile>(bytes);
    }
    return {};
}

// The game's records are never null: a null element is left out of its list,
// and a null list is an empty one.
nlohmann::json AsTheGameHoldsIt(nlohmann::json graph) {
    if (graph.is_array()) {
        nlohmann::json kept = nlohmann::json::array();
        for (auto& e : graph)
            if (!e.is_null()) kept.push_back(AsTheGameHoldsIt(e));
        return kept;
    }
    if (graph.is_object()) {
        for (auto& [name, value] : graph.items()) {
            if (name == "timers" || name == "currencyItems" || name == "records" || name == "skins" || name == "cakeRecords") {
                if (value.is_null()) value = nlohmann::json::array();
            }
            value = AsTheGameHoldsIt(value);
        }
    }
    return graph;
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

class GraphFixtureTest : public testing::TestWithParam<std::string> {};

TEST_P(GraphFixtureTest, ReadsIntoTheManifestGraph) {
    const auto bytes = LoadFixture(GetParam());
    auto graph = Nrbf::Reader::Read(bytes);
    ASSERT_TRUE(graph) << graph.Error().ToString();
    EXPECT_EQ(graph.Get().sourceSize, bytes.size());
    auto json = Nrbf::GraphJson::Dump(graph.Get());
    ASSERT_TRUE(json) << json.Error().ToString();
    EXPECT_EQ(nlohmann::json::parse(json.Get()), GraphOf(GetParam()));
}

TEST_P(GraphFixtureTest, GraphWritesBackByteForByte) {
    const auto bytes = LoadFixture(GetParam());
    auto graph = Nrbf::Reader::Read(bytes);
    ASSERT_TRUE(graph) << graph.Error().ToString();
    const auto written = Nrbf::Writer::Write(graph.Get());
    EXPECT_TRUE(written == bytes) << FirstDifference(written, bytes);
}

TEST_P(FixtureTest, TypedReadIsWhatDotNetGivesTheGame) {
    ASSERT_TRUE(CodecOf().contains(GetParam())) << "no codec listed for this fixture";
    EXPECT_EQ(TypedShape(CodecOf().at(GetParam()), LoadFixture(GetParam())), AsTheGameHoldsIt(GraphOf(GetParam())));
}

TEST_P(TypedFixtureTest, TypedDataWritesBackByteForByte) {
    ASSERT_TRUE(CodecOf().contains(GetParam())) << "no codec listed for this fixture";
    const auto bytes = LoadFixture(GetParam());
    const auto written = TypedRewrite(CodecOf().at(GetParam()), bytes);
    EXPECT_TRUE(written == bytes) << FirstDifference(written, bytes);
}

INSTANTIATE_TEST_SUITE_P(Nrbf, FixtureTest, testing::ValuesIn(FixtureFiles()), TestName);
INSTANTIATE_TEST_SUITE_P(Nrbf, GraphFixtureTest, testing::ValuesIn(GraphFixtureFiles()), TestName);
INSTANTIATE_TEST_SUITE_P(Nrbf, TypedFixtureTest, testing::ValuesIn(TypedFixtureFiles()), TestName);

TEST(NrbfFixtures, AnOlderClassVersionWritesBackToTheSameGraph) {
    auto graph = Nrbf::Reader::Read(LoadFixture("edge/older-version-progress.bytes"));
    ASSERT_TRUE(graph) << graph.Error().ToString();
    auto again = Nrbf::Reader::Read(Nrbf::Writer::Write(graph.Get()));
    ASSERT_TRUE(again) << again.Error().ToString();
    EXPECT_EQ(Nrbf::GraphJson::Dump(again.Get()).Get(), Nrbf::GraphJson::Dump(graph.Get()).Get());
}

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
