// The writer's own rules: list capacity, null-run records, every record kind the
// reader accepts surviving a write and a read, and faults in a built graph.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "database/NrbfTestSupport.h"
#include "database/nrbf/GraphBuilder.h"
#include "database/nrbf/GraphJson.h"
#include "database/nrbf/Reader.h"
#include "database/nrbf/Writer.h"

namespace Nrbf = Scripts::Database::Nrbf;
using Nrbf::TypeRef;
using Nrbf::Value;

namespace {

// A .NET List starts at 4 slots on its first item and doubles whenever it is full, so the capacity
// is 0 for an empty list and otherwise the smallest power of two, from 4 up, that holds the count:
// 5 items give 8, 300 give 512. The table sits on both sides of the steps (4 and 5, 8 and 9, 16
// and 17), where an off-by-one would show.
TEST(NrbfWriter, ListCapacityGrowsAsTheRuntimeList) {
    const std::vector<std::pair<std::size_t, std::int32_t>> table = {
        {0, 0}, {1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}, {16, 16}, {17, 32}, {300, 512}, {513, 1024}};
    for (auto [count, capacity] : table) EXPECT_EQ(Nrbf::GraphBuilder::ListCapacity(count), capacity) << count << " items";
}

// Array items are sparse: only the "x" is stored, with its index, and the nulls around it are
// implied by the length. With before 2 and after 0 the length is 3 and the one item has index 2.
Nrbf::Graph StringArrayWithNulls(std::int32_t before, std::int32_t after) {
    Nrbf::Graph g;
    Nrbf::ArrayObject a;
    a.record = Nrbf::RecordType::ArraySingleString;
    a.elementType = TypeRef::String();
    a.length = before + 1 + after;
    a.lengths = {a.length};
    a.items.push_back({before, Value::String(g.AddString("x"))});
    g.root = Value::Object(g.AddObject(Nrbf::Object{0, 0, a}));
    return g;
}

TEST(NrbfWriter, NullRunsTakeTheFormattersThreeForms) {
    struct Case {
        std::int32_t nulls;
        std::vector<std::uint8_t> record;
    };
    // One null is a bare record byte 10. From 2 to 255 nulls the record is 13 with a one-byte
    // count, and from 256 it is 14 with a four-byte little-endian count, so 70000, which is
    // 0x11170, ends up as 70 11 01 00. The cases 255 and 256 pin the switch between the two
    // counted forms.
    const std::vector<Case> cases = {
        {1, {10}}, {2, {13, 2}}, {255, {13, 255}}, {256, {14, 0, 1, 0, 0}}, {70000, {14, 0x70, 0x11, 0x01, 0x00}}};
    for (const Case& c : cases) {
        const auto bytes = Nrbf::Writer::Write(StringArrayWithNulls(c.nulls, 0));
        // header 17, ArraySingleString 9, then the run, then the string record.
        ASSERT_GT(bytes.size(), 26 + c.record.size());
        // std::equal does not check where the second range ends, so the size assertion has to come
        // first.
        EXPECT_TRUE(std::equal(c.record.begin(), c.record.end(), bytes.begin() + 26)) << c.nulls << " nulls";

        auto back = Nrbf::Reader::Read(bytes);
        ASSERT_TRUE(back) << back.Error().ToString();
        const auto* array = back.Get().ArrayAt(back.Get().root);
        ASSERT_NE(array, nullptr);
        EXPECT_EQ(array->length, c.nulls + 1);
        // A run of nulls is read back as a gap in the indices and not as stored null items, which
        // leaves a single item whose index equals the number of nulls before it.
        ASSERT_EQ(array->items.size(), 1u);
        EXPECT_EQ(array->items[0].index, c.nulls);
    }
}

// A graph using every primitive kind and every record kind the game's files do not.
Nrbf::Graph EveryKind() {
    Nrbf::Graph g;
    // Stores an array as a new object and returns the Value that refers to it, so that the root's
    // members can point at it further down.
    auto add = [&g](Nrbf::ArrayObject a) { return Value::Object(g.AddObject(Nrbf::Object{0, 0, std::move(a)})); };

    Nrbf::ArrayObject ints;
    ints.record = Nrbf::RecordType::ArraySinglePrimitive;
    ints.elementType = TypeRef::Primitive(Nrbf::PrimitiveType::Int16);
    ints.length = 3;
    ints.lengths = {3};
    ints.items = {{0, Value::Int16(-2)}, {1, Value::Int16(0)}, {2, Value::Int16(32767)}};

    Nrbf::ArrayObject objects;
    objects.record = Nrbf::RecordType::ArraySingleObject;
    objects.elementType = TypeRef::Object();
    objects.length = 4;
    objects.lengths = {4};
    // Index 1 is left out on purpose: the gap stands for a null, which the round-trip test looks
    // up again with At(1). The element type is Object, so the numbers here must carry their own
    // type in the file.
    objects.items = {{0, Value::Double(2.5)}, {2, Value::String(g.AddString("mid"))}, {3, Value::UInt64(~0ull)}};

    Nrbf::ArrayObject grid;  // int[2,3] with lower bounds 1 and -1
    grid.record = Nrbf::RecordType::BinaryArray;
    grid.shape = Nrbf::BinaryArrayType::RectangularOffset;
    grid.elementType = TypeRef::Primitive(Nrbf::PrimitiveType::Int32);
    grid.length = 6;
    grid.lengths = {2, 3};
    grid.lowerBounds = {1, -1};
    // Items are numbered through the whole grid, last dimension fastest, and the numbering ignores
    // the lower bounds. Index 5 is row 1, column 2 counted from zero, which the bounds 1 and -1
    // turn into the cell [2, 1]; it holds 50.
    for (std::int32_t i = 0; i < 6; ++i) grid.items.push_back({i, Value::Int32(i * 10)});

    Nrbf::ClassInfo untyped;  // a ClassWithMembers: values carry their own type
    untyped.name = "Untyped";
    untyped.library = "OtherLib, Version=1.0.0.0";
    untyped.memberNames = {"n", "s"};
    // The library has to match the TypeRef given for the "untyped" member of the root below,
    // character for character.
    untyped.hasMemberTypes = false;
    // The string has two characters but five bytes in UTF-8, so a length prefix that counted
    // characters would break the read.
    const Value untypedObject =
        Value::Object(g.AddObject(Nrbf::Object{0, 0, Nrbf::ClassObject{g.AddClass(untyped), {Value::Int64(-9), Value::String(g.AddString("é€"))}}}));

    // Unlike the class above, this one has no library set, and its record kind becomes 2 instead
    // of 3.
    Nrbf::ClassInfo system;  // a SystemClassWithMembers
    system.name = "System.Version";
    system.memberNames = {"_Major"};
    system.hasMemberTypes = false;
    const Value systemObject = Value::Object(g.AddObject(Nrbf::Object{0, 0, Nrbf::ClassObject{g.AddClass(system), {Value::Int32(4)}}}));

    Nrbf::ClassInfo all;
    all.name = "AllKinds";
    all.library = "Lib";
    // The values are chosen so that a wrong width or sign shows: -70000 does not fit 16 bits,
    // -5000000000 does not fit 32, and the unsigned ones lie above the signed maximum of their
    // size. The decimal is kept as text in the string table, so its trailing zero has to survive
    // too.
    const std::vector<std::pair<std::string, Value>> primitives = {
        {"bool", Value::Bool(true)},           {"byte", Value::Byte(200)},
        {"sbyte", Value::SByte(-100)},         {"char", Value::Char(U'\u20AC')},
        {"decimal", Value::Decimal(g.AddString("-12.50"))},
        {"double", Value::Double(-0.125)},     {"int16", Value::Int16(-300)},
        {"int32", Value::Int32(-70000)},       {"int64", Value::Int64(-5000000000)},
        {"single", Value::Single(3.5f)},       {"timespan", Value::TimeSpan(864000000000)},
        {"datetime", Value::DateTime(0x48D1D6C4F2800000ull)},
        {"uint16", Value::UInt16(65535)},      {"uint32", Value::UInt32(4000000000u)},
        {"uint64", Value::UInt64(18000000000000000000ull)}};
    std::vector<Value> values;
    // Names, types and values are three lists matched by position, so they must grow together. The
    // declared type is taken from the value itself and cannot disagree with it.
    for (const auto& [name, v] : primitives) {
        all.memberNames.push_back(name);
        all.memberTypes.push_back(TypeRef::Primitive(v.GetPrimitiveType()));
        values.push_back(v);
    }
    // Here the declared type can be wider than the value: "boxed" and "grid" are declared as
    // Object, so the file has to say what they really hold. "nothing" covers a null in a typed
    // reference member.
    const std::vector<std::pair<std::string, std::pair<TypeRef, Value>>> others = {
        {"boxed", {TypeRef::Object(), Value::Int32(7)}},
        {"shorts", {TypeRef::PrimitiveArray(Nrbf::PrimitiveType::Int16), add(ints)}},
        {"objects", {TypeRef::ObjectArray(), add(objects)}},
        {"grid", {TypeRef::Object(), add(grid)}},
        {"untyped", {TypeRef::Class("Untyped", "OtherLib, Version=1.0.0.0"), untypedObject}},
        {"version", {TypeRef::SystemClass("System.Version"), systemObject}},
        {"nothing", {TypeRef::String(), Value::Null()}}};
    for (const auto& [name, tv] : others) {
        all.memberNames.push_back(name);
        all.memberTypes.push_back(tv.first);
        values.push_back(tv.second);
    }
    // The root is added last because its members need the indices of objects that already exist.
    // Its position does not matter to the graph, since g.root names it.
    g.root = Value::Object(g.AddObject(Nrbf::Object{0, 0, Nrbf::ClassObject{g.AddClass(all), values}}));
    return g;
}

TEST(NrbfWriter, EveryRecordKindSurvivesWriteAndRead) {
    const Nrbf::Graph built = EveryKind();
    const auto bytes = Nrbf::Writer::Write(built);
    auto read = Nrbf::Reader::Read(bytes);
    ASSERT_TRUE(read) << read.Error().ToString();
    // Equal bytes on the second write show that reading loses nothing the writer uses. The JSON
    // comparison then ties the result to the graph as it was built, which catches a value the
    // writer itself would drop both times.
    EXPECT_EQ(Nrbf::Writer::Write(read.Get()), bytes);
    EXPECT_EQ(Nrbf::GraphJson::Dump(read.Get()).Get(), Nrbf::GraphJson::Dump(built).Get());

    const Nrbf::Graph& g = read.Get();
    const auto& root = *g.ClassObjectAt(g.root);
    // These values are compared with literals, so they do not rely on the writer or the JSON dump
    // being right.
    EXPECT_EQ(g.Member(root, "char")->AsChar(), U'\u20AC');
    EXPECT_EQ(g.StringAt(*g.Member(root, "decimal")), "-12.50");
    EXPECT_EQ(g.Member(root, "int64")->AsInt64(), -5000000000);
    EXPECT_EQ(g.Member(root, "uint64")->AsUInt64(), 18000000000000000000ull);
    EXPECT_EQ(g.Member(root, "single")->AsSingle(), 3.5f);
    EXPECT_EQ(g.Member(root, "boxed")->AsInt32(), 7);

    const auto* grid = g.ArrayAt(*g.Member(root, "grid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->lengths, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(grid->lowerBounds, (std::vector<std::int32_t>{1, -1}));
    EXPECT_EQ(grid->At(5).AsInt32(), 50);

    const auto* untyped = g.ClassObjectAt(*g.Member(root, "untyped"));
    ASSERT_NE(untyped, nullptr);
    EXPECT_FALSE(g.ClassOf(*untyped).hasMemberTypes);
    EXPECT_EQ(g.ClassOf(*untyped).library, "OtherLib, Version=1.0.0.0");
    EXPECT_EQ(g.StringAt(*g.Member(*untyped, "s")), "é€");

    const auto* objects = g.ArrayAt(*g.Member(root, "objects"));
    ASSERT_NE(objects, nullptr);
    EXPECT_TRUE(objects->At(1).IsNull());
    EXPECT_EQ(g.StringAt(objects->At(2)), "mid");
}

TEST(NrbfWriter, RecordKindsAreTheFormattersChoice) {
    const auto bytes = Nrbf::Writer::Write(EveryKind());
    // An object's offset is where its record begins, and the first byte of a record is its kind.
    // at() throws if an offset lies outside the file.
    auto kindAt = [&bytes](std::size_t offset) { return static_cast<int>(bytes.at(offset)); };
    auto graph = Nrbf::Reader::Read(bytes);
    ASSERT_TRUE(graph);
    std::map<std::string, int> kinds;
    for (const auto& o : graph.Get().objects) {
        // Classes are keyed by name and arrays by length, which works because the three arrays
        // have the different lengths 3, 4 and 6. Another array added to EveryKind needs a length
        // of its own, or it overwrites an entry here.
        if (const auto* c = o.AsClass()) kinds[graph.Get().ClassOf(*c).name] = kindAt(o.offset);
        if (const auto* a = o.AsArray()) kinds["array " + std::to_string(a->length)] = kindAt(o.offset);
    }
    EXPECT_EQ(kinds["AllKinds"], 5);        // ClassWithMembersAndTypes
    EXPECT_EQ(kinds["Untyped"], 3);         // ClassWithMembers
    EXPECT_EQ(kinds["System.Version"], 2);  // SystemClassWithMembers
    EXPECT_EQ(kinds["array 3"], 15);        // ArraySinglePrimitive
    EXPECT_EQ(kinds["array 4"], 16);        // ArraySingleObject
    EXPECT_EQ(kinds["array 6"], 7);         // BinaryArray
}

TEST(NrbfWriter, FaultsInABuiltGraphThrow) {
    struct Case {
        const char* name;
        std::function<Nrbf::Graph()> build;
    };
    // Builds a class with one member "a" of the declared type and puts the given value in it, so a
    // case can set the two against each other.
    auto oneMember = [](Value v, TypeRef type) {
        Nrbf::GraphBuilder b;
        Nrbf::ClassInfo c;
        c.name = "C";
        c.library = "Lib";
        c.memberNames = {"a"};
        c.memberTypes = {type};
        Value root = b.Object(b.Class(c), {v});
        return b.Finish(root);
    };
    // A root has to refer to something the graph holds, so null, a bare number and an index into
    // an empty object list are all refused. The member cases show that an Int64 is not narrowed to
    // a declared Int32, even when the value 1 would fit.
    const std::vector<Case> cases = {
        {"null root", [] { return Nrbf::Graph{}; }},
        {"primitive root", [] { Nrbf::Graph g; g.root = Value::Int32(1); return g; }},
        {"root object missing", [] { Nrbf::Graph g; g.root = Value::Object(3); return g; }},
        {"Int32 member holding a String", [&] { return oneMember(Value::String(0), TypeRef::Primitive(Nrbf::PrimitiveType::Int32)); }},
        {"Int32 member holding an Int64", [&] { return oneMember(Value::Int64(1), TypeRef::Primitive(Nrbf::PrimitiveType::Int32)); }},
        {"string missing", [&] { return oneMember(Value::String(5), TypeRef::String()); }},
        {"fewer values than members",
         [] {
             Nrbf::GraphBuilder b;
             Nrbf::ClassInfo c;
             c.name = "C";
             c.memberNames = {"a", "b"};
             c.memberTypes = {TypeRef::Object(), TypeRef::Object()};
             // The class declares two members but the object brings one value.
             Value root = b.Object(b.Class(c), {Value::Null()});
             return b.Finish(root);
         }},
        {"array items out of order",
         [] {
             Nrbf::Graph g;
             Nrbf::ArrayObject a;
             a.record = Nrbf::RecordType::ArraySingleObject;
             a.length = 3;
             a.lengths = {3};
             // Both indices are within the length 3, so only their order is wrong. Null runs are
             // the gaps between neighbouring indices, and a gap from 2 back to 1 has no meaning.
             a.items = {{2, Value::Int32(1)}, {1, Value::Int32(2)}};
             g.root = Value::Object(g.AddObject(Nrbf::Object{0, 0, a}));
             return g;
         }},
        {"value type holding itself",
         [] {
             Nrbf::Graph g;
             Nrbf::ClassInfo c;
             c.name = "S";
             c.memberNames = {"self"};
             c.memberTypes = {TypeRef::Object()};
             // A value type is written in place inside its holder and not as a reference, so one
             // that contains itself would never end.
             c.valueType = true;
             Nrbf::ClassInfo holder;
             holder.name = "H";
             holder.memberNames = {"s"};
             holder.memberTypes = {TypeRef::Object()};
             const Nrbf::Index s = g.AddClass(c);
             // The object list is still empty, so this object gets index 0 and its member,
             // Value::Object(0), refers to itself.
             g.objects.push_back(Nrbf::Object{0, 0, Nrbf::ClassObject{s, {Value::Object(0)}}});
             g.root = Value::Object(g.AddObject(Nrbf::Object{0, 0, Nrbf::ClassObject{g.AddClass(holder), {Value::Object(0)}}}));
             return g;
         }},
    };
    for (const Case& c : cases) EXPECT_THROW(Nrbf::Writer::Write(c.build()), std::invalid_argument) << c.name;
}

TEST(NrbfWriter, StopsAtTheByteLimit) {
    Nrbf::GraphBuilder b;
    Nrbf::Graph g = b.Finish(b.String(std::string(1000, 'x')));
    // The parts are the header 17, the record kind 1, the object id 4, the length prefix 2, the
    // text 1000 and the end record 1, together 1025. The prefix holds seven bits per byte, so a
    // length above 127 needs a second one.
    EXPECT_EQ(Nrbf::Writer::Write(g, {2000}).size(), 17u + 1 + 4 + 2 + 1000 + 1);
    // Running over the limit is reported as length_error, apart from the invalid_argument used for
    // faults in the graph.
    EXPECT_THROW(Nrbf::Writer::Write(g, {500}), std::length_error);
}

}  // namespace
