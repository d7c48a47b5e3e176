// Typed decoding of the player-data and lootbox files: members found by name
// whatever their order, and every misfit (wrong file, wrong class, wrong kind,
// list shapes that do not hold) reported with the offset of the object at
// fault. What .NET reads leniently (older class versions, null lists and
// elements) is shown by its fixtures in NrbfFixtureTest.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "database/NrbfTestSupport.h"
#include "database/CakesContainer.h"
#include "database/LootboxFiles.h"
#include "database/ProgressContainer.h"
#include "database/SkinsContainer.h"
#include "database/UserDataContainer.h"
#include "database/nrbf/GraphBuilder.h"
#include "database/nrbf/RecordCodec.h"
#include "database/nrbf/Reader.h"
#include "database/nrbf/Writer.h"

namespace Nrbf = Scripts::Database::Nrbf;
using namespace Scripts::Database::Containers;
using Nrbf::GraphBuilder;
using Nrbf::RecordCodec;
using Nrbf::TypeRef;
using Nrbf::Value;

namespace {

const std::string kLib = Scripts::Database::kGameLibrary;

// Takes the name from the description of the stored type, so a renamed class needs no change in
// the tests.
template <typename T>
std::string Name() {
    return Scripts::Database::StoredRecord<T>::description.className;
}
// The class layout as the codec declares it. Many cases start from it and bend one thing, so that
// the reported misfit can only come from there.
template <typename T>
Nrbf::ClassInfo ClassOf() {
    return RecordCodec::ClassInfoOf<T>();
}
using ProgressRecord = ProgressContainer::ProgressRecord;
using SkinRecord = SkinsContainer::SkinRecord;

// A List<T> with the slots and `_size` given, whatever they are.
Value RawList(GraphBuilder& b, const std::string& element, const std::vector<Value>& slots, std::int32_t size) {
    // The array gets as many slots as are passed in, while the size is written unchecked. This is
    // how the tests get lists whose size and slots disagree. An empty {} slot is a null element.
    Value items = b.ClassArray(element, kLib, slots);
    Nrbf::ClassInfo list;
    list.name = GraphBuilder::ListTypeName(element, kLib);
    list.memberNames = {"_items", "_size", "_version"};
    list.memberTypes = {TypeRef::Class(element + "[]", kLib), TypeRef::Primitive(Nrbf::PrimitiveType::Int32),
                        TypeRef::Primitive(Nrbf::PrimitiveType::Int32)};
    return b.Object(b.Class(list), {items, Value::Int32(size), Value::Int32(size)});
}

// Wraps the value in a container with a single member and returns the file's bytes. The value need
// not be a list, which the "list that is a string" case uses.
std::vector<std::uint8_t> Finish(GraphBuilder& b, const Nrbf::ClassInfo& container, Value list) {
    Value root = b.Object(b.Class(container), {list});
    return Nrbf::Writer::Write(b.Finish(root));
}

// The values are matched to the members of ClassInfoOf by position, so a change to the order of
// the stored members has to be repeated here.
Value GoodRecord(GraphBuilder& b, const std::string& id) {
    return b.Object(b.Class(ClassOf<ProgressRecord>()), {b.String(id), Value::Bool(false), Value::Bool(true), Value::Int32(3)});
}

// A ProgressRecord class with the members (and types) given, as an older or odd writer might use.
Nrbf::ClassInfo RecordClass(std::vector<std::pair<std::string, TypeRef>> members) {
    // Types and names are given in pairs, so the two parallel lists of ClassInfo stay the same
    // length.
    Nrbf::ClassInfo c;
    c.name = Name<ProgressRecord>();
    c.library = kLib;
    for (auto& [name, type] : members) {
        c.memberNames.push_back(name);
        c.memberTypes.push_back(type);
    }
    return c;
}

const TypeRef kBool = TypeRef::Primitive(Nrbf::PrimitiveType::Boolean);
const TypeRef kInt = TypeRef::Primitive(Nrbf::PrimitiveType::Int32);

TEST(RecordCodec, MembersAreFoundByNameInAnyOrder) {
    GraphBuilder b;
    // The members are shuffled and "extra" is one the record does not know; it has to be passed
    // over without an error.
    const auto cls = b.Class(RecordClass({{"completed", kInt}, {"extra", TypeRef::String()}, {"isOpened", kBool},
                                           {"isBonus", kBool}, {"packID", TypeRef::String()}}));
    Value record = b.Object(cls, {Value::Int32(12), b.String("ignored"), Value::Bool(true), Value::Bool(false), b.String("b2")});
    auto bytes = Finish(b, ClassOf<ProgressContainer>(), RawList(b, Name<ProgressRecord>(), {record}, 1));
    auto data = RecordCodec::Read<ProgressContainer>(bytes);
    ASSERT_TRUE(data) << data.Error().ToString();
    // The fields of the C++ record come in another order than the members of the file: id, opened,
    // completed, bonus. The two flags differ in value, so mixing them up would fail the
    // comparison.
    EXPECT_EQ(data.Get().Records(), (std::vector<ProgressRecord>{{"b2", true, 12, false}}));
}

// decode is a function so that a case builds its graph or loads its fixture only when the test
// reaches it. reason needs to be just a part of the full message.
struct MisfitCase {
    const char* name;
    std::function<Error()> decode;
    const char* reason;
};

// A decode that wrongly succeeds is turned into an error with a marker text. It matches no
// expected reason, so the case fails and the output says why.
template <typename T>
Error ErrorOf(const std::vector<std::uint8_t>& bytes) {
    auto r = RecordCodec::Read<T>(bytes);
    if (r) return Error(0, "<decoded without error>");
    return r.Error();
}

const std::vector<MisfitCase>& Misfits() {
    static const std::vector<MisfitCase> cases = {
        {"progress file read as skins",
         [] { return ErrorOf<SkinsContainer>(nrbftest::LoadFixture("fresh/_Scripts.Database.Containers.ProgressContainer.bytes")); },
         "the root: expected _Scripts.Database.Containers.SkinsContainer, found _Scripts.Database.Containers.ProgressContainer"},
        {"container read as the legacy save",
         [] { return ErrorOf<Scripts::Database::StringFile>(nrbftest::LoadFixture("fresh/_Scripts.Database.Containers.CakesContainer.bytes")); },
         "the root: expected String, found _Scripts.Database.Containers.CakesContainer"},
        {"claimed list read as the pack",
         [] { return ErrorOf<Scripts::Database::RewardPackFile>(nrbftest::LoadFixture("lootbox/rewards.bin")); },
         "the root: expected array, found System.Collections.Generic.List`1"},
        {"pack read as the claimed list",
         [] { return ErrorOf<Scripts::Database::RewardListFile>(nrbftest::LoadFixture("lootbox/rewardspack.bin")); },
         "the root: expected List, found array"},
        {"list size past its slots",
         [] {
             GraphBuilder b;
             Value r = GoodRecord(b, "1");
             return ErrorOf<ProgressContainer>(
                 Finish(b, ClassOf<ProgressContainer>(), RawList(b, Name<ProgressRecord>(), {r, {}, {}, {}}, 5)));
         },
         "records._size 5 is outside its 4 slots"},
        {"negative list size",
         [] {
             GraphBuilder b;
             return ErrorOf<ProgressContainer>(
                 Finish(b, ClassOf<ProgressContainer>(), RawList(b, Name<ProgressRecord>(), {}, -1)));
         },
         "records._size -1 is outside its 0 slots"},
        {"record of another class",
         [] {
             GraphBuilder b;
             Value cake = b.Object(b.Class(ClassOf<CakesContainer::CakeRecord>()), {b.String("0"), Value::Int32(4), Value::Int32(0)});
             return ErrorOf<ProgressContainer>(
                 Finish(b, ClassOf<ProgressContainer>(), RawList(b, Name<ProgressRecord>(), {cake}, 1)));
         },
         "records[0]: expected _Scripts.Database.Containers.ProgressContainer+ProgressRecord, found "
         "_Scripts.Database.Containers.CakesContainer+CakeRecord"},
        {"list that is a string",
         [] {
             GraphBuilder b;
             Value s = b.String("records");
             return ErrorOf<ProgressContainer>(Finish(b, ClassOf<ProgressContainer>(), s));
         },
         "records: expected List, found String"},
        {"count held as text",
         [] {
             GraphBuilder b;
             const auto cls = b.Class(RecordClass({{"packID", TypeRef::String()}, {"isBonus", kBool}, {"isOpened", kBool},
                                                   {"completed", TypeRef::String()}}));
             Value r = b.Object(cls, {b.String("1"), Value::Bool(false), Value::Bool(true), b.String("40")});
             return ErrorOf<ProgressContainer>(
                 Finish(b, ClassOf<ProgressContainer>(), RawList(b, Name<ProgressRecord>(), {r}, 1)));
         },
         "_Scripts.Database.Containers.ProgressContainer+ProgressRecord.completed: expected Int32, found String"},
        {"id held as a number",
         [] {
             GraphBuilder b;
             const auto cls = b.Class(RecordClass({{"packID", kInt}, {"isBonus", kBool}, {"isOpened", kBool}, {"completed", kInt}}));
             Value r = b.Object(cls, {Value::Int32(1), Value::Bool(false), Value::Bool(true), Value::Int32(0)});
             return ErrorOf<ProgressContainer>(
                 Finish(b, ClassOf<ProgressContainer>(), RawList(b, Name<ProgressRecord>(), {r}, 1)));
         },
         "ProgressRecord.packID: expected String, found Int32"},
        {"a member renamed by a flipped bit (completed -> bompleted)",
         [] {
             GraphBuilder b;
             const auto cls = b.Class(RecordClass({{"packID", TypeRef::String()}, {"isBonus", kBool}, {"isOpened", kBool}, {"bompleted", kInt}}));
             Value r = b.Object(cls, {b.String("1"), Value::Bool(false), Value::Bool(true), Value::Int32(40)});
             return ErrorOf<ProgressContainer>(
                 Finish(b, ClassOf<ProgressContainer>(), RawList(b, Name<ProgressRecord>(), {r}, 1)));
         },
         "ProgressRecord has no member 'completed' but an unknown member 'bompleted' of its type: damaged"},
        {"enum written as a bare Int32",
         [] {
             GraphBuilder b;
             Nrbf::ClassInfo skin = ClassOf<SkinRecord>();
             skin.memberTypes[0] = kInt;
             Value r = b.Object(b.Class(skin), {Value::Int32(1), b.String("4")});
             return ErrorOf<SkinsContainer>(
                 Finish(b, ClassOf<SkinsContainer>(), RawList(b, Name<SkinRecord>(), {r}, 1)));
         },
         "SkinRecord._type: expected _Scripts.LootBox.Reward+Prize, found Int32"},
        {"enum of another enumeration",
         [] {
             GraphBuilder b;
             Value r = b.Object(b.Class(ClassOf<SkinRecord>()), {b.Enum("Bank+Currency", kLib, 1), b.String("4")});
             return ErrorOf<SkinsContainer>(
                 Finish(b, ClassOf<SkinsContainer>(), RawList(b, Name<SkinRecord>(), {r}, 1)));
         },
         "SkinRecord._type: expected _Scripts.LootBox.Reward+Prize, found Bank+Currency"},
    };
    return cases;
}

TEST(RecordCodec, MisfitsAreReportedWithTheReason) {
    for (const MisfitCase& c : Misfits()) {
        const Error e = c.decode();
        // The search is for a part of the text, so some cases leave out the namespace in front of
        // the class name.
        EXPECT_NE(e.reason.find(c.reason), std::string::npos) << c.name << ": " << e.reason;
    }
}

// An older class version without a member, even beside a member the game
// does not know, keeps the member's default: only an unknown member of the
// missing one's own type is taken for damage.
TEST(RecordCodec, AMemberAnOlderVersionLacksKeepsItsDefault) {
    const std::vector<std::pair<std::string, TypeRef>> versions[] = {
        {{"packID", TypeRef::String()}, {"isOpened", kBool}, {"completed", kInt}},
        {{"packID", TypeRef::String()}, {"isOpened", kBool}, {"completed", kInt}, {"note", TypeRef::String()}},
        {{"packID", TypeRef::String()}, {"isOpened", kBool}, {"completed", kInt}, {"stars", kInt}},
    };
    for (const auto& members : versions) {
        SCOPED_TRACE(members.size());
        GraphBuilder b;
        std::vector<Value> values = {b.String("b3"), Value::Bool(true), Value::Int32(5)};
        if (members.size() == 4) values.push_back(members[3].second == kInt ? Value::Int32(2) : b.String("x"));
        Value r = b.Object(b.Class(RecordClass(members)), values);
        auto data = RecordCodec::Read<ProgressContainer>(Finish(b, ClassOf<ProgressContainer>(), RawList(b, Name<ProgressRecord>(), {r}, 1)));
        ASSERT_TRUE(data) << data.Error().ToString();
        EXPECT_EQ(data.Get().Records(), (std::vector<ProgressRecord>{{"b3", true, 5, false}}));
    }
}

TEST(RecordCodec, MisfitOffsetPointsAtTheObjectAtFault) {
    GraphBuilder b;
    Value r0 = GoodRecord(b, "1");
    Value cake = b.Object(b.Class(ClassOf<CakesContainer::CakeRecord>()), {b.String("0"), Value::Int32(4), Value::Int32(0)});
    // The first record is good, so the decoder has to get as far as slot 1 before it fails.
    const auto bytes =
        Finish(b, ClassOf<ProgressContainer>(), RawList(b, Name<ProgressRecord>(), {r0, cake, {}, {}}, 2));
    auto graph = Nrbf::Reader::Read(bytes);
    ASSERT_TRUE(graph);
    std::size_t arrayOffset = 0;
    // The file holds one array, the slots of the list, so the last one found is the right one.
    // Zero can stand for "not found" because the header comes before every object.
    for (const auto& o : graph.Get().objects) {
        if (o.AsArray()) arrayOffset = o.offset;
    }
    ASSERT_GT(arrayOffset, 0u);
    auto data = RecordCodec::Decode<ProgressContainer>(graph.Get());
    ASSERT_FALSE(data);
    // The error points at the array that holds the wrong element and not at the element itself,
    // whose slot is named in the reason.
    EXPECT_EQ(data.Error().offset, arrayOffset) << data.Error().reason;
    EXPECT_EQ(bytes.at(arrayOffset), 7);  // the BinaryArray record
}

TEST(RecordCodec, NullStringsStayNull) {
    UserDataContainer user;
    // nullopt is a null reference in the file and must not come back as an empty string, which is
    // a different value.
    user.timers.emplace_back(Scripts::Database::TimeRewardType::Lootbox, std::nullopt);
    CakesContainer cakes;
    cakes.cakeRecords.emplace_back(std::nullopt, 4, 1);
    auto userBack = RecordCodec::Read<UserDataContainer>(RecordCodec::Write(user));
    auto cakesBack = RecordCodec::Read<CakesContainer>(RecordCodec::Write(cakes));
    ASSERT_TRUE(userBack && cakesBack);
    EXPECT_EQ(userBack.Get().timers, user.timers);
    EXPECT_EQ(cakesBack.Get().cakeRecords, cakes.cakeRecords);
}

}  // namespace

namespace {

// The bytes written straight from the records are those the graph writer
// gives the same objects (itself checked against the .NET fixtures), for
// list sizes around every capacity step and null-run form, shared and null
// strings, and enough strings to leave the short string list.
TEST(RecordCodec, DirectWritesMatchTheGraphWriter) {
    // The fixed seed lets a failure be repeated by running the test again.
    std::mt19937 random(20261224);
    // Returns null, an empty string, a non-ASCII string with one of three endings, or a number
    // below 60. The first three picks have one chance each, so text(4) leaves one pick for numbers
    // and text(5) two. The small ranges make repeated strings likely, which both writers must
    // store once and refer to afterwards.
    auto text = [&](int kinds) -> std::optional<std::string> {
        const int pick = static_cast<int>(random() % static_cast<unsigned>(kinds));
        if (pick == 0) return std::nullopt;
        if (pick == 1) return std::string();
        if (pick == 2) return std::string("\xc3\xa4\xe2\x82\xac") + std::to_string(random() % 3);
        return std::to_string(random() % 60);  // often equal to an earlier one
    };
    using Currency = Bank::Currency;
    using Scripts::Database::TimeRewardType;
    // The spare slots of a list are written as a run of nulls, so the counts decide its form. 4
    // fills its capacity and leaves none, 5 of 8 leaves 3, 257 of 512 leaves 255, the longest run
    // with a one-byte count, and 600 of 1024 leaves 424, which needs the four-byte count.
    for (std::size_t count : {0, 1, 4, 5, 17, 200, 257, 600}) {
        ProgressContainer progress;
        UserDataContainer user;
        SkinsContainer skins;
        CakesContainer cakes;
        Scripts::Database::RewardListFile claimed;
        for (std::size_t i = 0; i < count; ++i) {
            // The cast brings in the whole Int32 range, negative counts included.
            progress.Records().emplace_back(text(5), random() % 2, static_cast<std::int32_t>(random()), random() % 2);
            user.currencyItems.emplace_back(static_cast<Currency>(random() % 4), static_cast<std::int32_t>(random()));
            // Only every third step adds a timer, so this list has another length than its
            // neighbours: 600 steps give 200 timers.
            if (i % 3 == 0) user.timers.emplace_back(static_cast<TimeRewardType>(random() % 2), text(5));
            skins.skins.emplace_back(random() % 2 ? Reward::Prize::Rope : Reward::Prize::Point, text(4));
            cakes.cakeRecords.emplace_back(text(5), static_cast<std::int32_t>(random() % 9), -static_cast<std::int32_t>(i));
            // Most sevenths have no exact binary form, so the floats have to agree to the last bit
            // in both outputs.
            claimed.items.emplace_back(static_cast<Reward::Prize>(random() % 6), static_cast<float>(random() % 100) / 7.0f,
                                       static_cast<std::int32_t>(i));
        }
        // The same items once more, written as a plain array at the root where the claimed file
        // has a List.
        const Scripts::Database::RewardPackFile pack{claimed.items};
        // This file's text is a plain string without a null state, so a null pick becomes an empty
        // one.
        const Scripts::Database::StringFile legacy{text(4).value_or("")};
        auto same = [&](const auto& data) {
            // The left side writes the bytes straight from the records; the right side builds a
            // graph first and writes that. The whole files are compared, so object ids and the
            // order of records must agree as well as the values.
            EXPECT_EQ(RecordCodec::Write(data), Nrbf::Writer::Write(RecordCodec::Encode(data))) << count << " records";
        };
        same(progress);
        same(user);
        same(skins);
        same(cakes);
        same(claimed);
        same(pack);
        same(legacy);
    }
}

}  // namespace
