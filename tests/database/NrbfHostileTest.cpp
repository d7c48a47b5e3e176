// Hostile streams: each is rejected with the offset of the fault and a reason,
// without a crash, a hang, deep recursion or memory the bytes did not pay for.
#include <gtest/gtest.h>

#include <functional>

#include "database/AllocationTracker.h"
#include "database/NrbfTestSupport.h"
#include "database/CakesContainer.h"
#include "database/nrbf/RecordCodec.h"
#include "database/nrbf/GraphJson.h"
#include "database/nrbf/Reader.h"
#include "database/nrbf/Writer.h"

namespace Nrbf = Scripts::Database::Nrbf;
using nrbftest::Bytes;

namespace {

// One malformed stream with its expected error position. The builder of the bytes also records the
// offset, so the two stay in step when a preceding piece changes length.
struct Built {
    Bytes bytes;
    std::size_t offset;  // where the reader must report the fault
};

// One row of the table that drives HostileStream. The test passes when Reader::Read fails at the
// built offset and its message contains `reason`, so `reason` need only hold the wording that
// tells this fault from others.
struct HostileCase {
    const char* name;
    // Held as a callable so that the bytes are assembled inside the test that uses them. The two
    // 100000-object chains therefore don't sit in memory while the other cases run.
    std::function<Built()> build;
    const char* reason;  // part of the expected reason
};

// Record kinds, the byte that opens each record. Kinds used only once or twice below are written
// as plain numbers.
constexpr std::uint8_t kClassWithId = 1, kClassWithMembersAndTypes = 5, kString = 6, kBinaryArray = 7,
                       kMemberPrimitiveTyped = 8, kReference = 9, kNull = 10, kNullMultiple256 = 13,
                       kNullMultiple = 14, kArrayPrimitive = 15, kArrayObject = 16;
// A member or element type kind, not a record kind: it sits in the type list of a class or array
// record. Kind Object needs no extra type data after it, so the library id can follow at once.
constexpr std::uint8_t kObjectType = 2;

// Header, library 2, and the start of class "C" (id 1) with one Object member "a".
Bytes OneMemberClass() {
    // The stream is left open exactly where the value of "a" belongs. A caller takes Size() (17
    // header + 9 library + 18 class = 44) as the offset of whatever it appends as that value.
    Bytes b;
    // Field order matters: object id, class name, member count, member names, type kinds, then the
    // library id. The library record has to come earlier, or the reader would reject the id before
    // reaching the member value.
    b.Header().Library(2).U8(kClassWithMembersAndTypes).I32(1).Str("C").I32(1).Str("a").U8(kObjectType).I32(2);
    return b;
}

// `count` objects of class "C", each holding the next in member "a": top-level
// records joined by references, or value-type records nested inline. Returns
// the offset of object `failAt` (0-based).
Built Chain(int count, int failAt, bool nestedInline) {
    // With failAt 64, the inline form gives 26 + 18 + 63 * 9 = 611 and the reference form gives 26
    // + 23 + 63 * 14 = 931. Both name the 65th object, the first one beyond 64 levels, however
    // many follow it.
    Bytes b;
    b.Header().Library(2);
    std::size_t at = 0;
    for (int i = 0; i < count; ++i) {
        // Taken before the record is written, so it points at the record's kind byte rather than
        // its contents.
        if (i == failAt) at = b.Size();
        if (i == 0) {
            // Only the first object spells out the class. Its id, 1, is what the later records
            // cite to reuse the member list, and it is also the default root id in the header.
            b.U8(kClassWithMembersAndTypes).I32(1).Str("C").I32(1).Str("a").U8(kObjectType).I32(2);
        } else {
            // The first number is this object's own id, the second the class record it borrows
            // from. Inline records get negative ids (i = 1 gives -2), while referenced ones count
            // up (i = 1 gives 2) to match the references below.
            b.U8(kClassWithId).I32(nestedInline ? -i - 1 : i + 1).I32(1);
        }
        if (!nestedInline) {
            // Object i has id i + 1, so its successor is i + 2. These references point forward to
            // records not yet read; the last object ends the chain with a null.
            if (i + 1 < count) {
                b.U8(kReference).I32(i + 2);
            } else {
                b.U8(kNull);
            }
        }
    }
    // Inline, each record is itself the member value of the one before it, so a single null for
    // the innermost object completes all of them.
    if (nestedInline) b.U8(kNull);
    b.End();
    return {b, at};
}

// Where a row computes `at`, it reads Size() just before the piece expected to be reported, so no
// offset is counted by hand there. Literal offsets point into the header: 1 is the root id and 9
// the major version. When adding a row, keep its name distinct even after punctuation becomes
// underscores, since the names turn into test names.
const std::vector<HostileCase>& Cases() {
    static const std::vector<HostileCase> cases = {
        {"empty stream", [] { return Built{Bytes{}, 0}; }, "stream ends inside record kind"},
        {"no header", [] { Bytes b; b.U8(kString).I32(1).Str("x").End(); return Built{b, 0}; },
         "does not start with a SerializedStreamHeader"},
        {"format version 2.0", [] { Bytes b; b.U8(0).I32(1).I32(-1).I32(2).I32(0).End(); return Built{b, 9}; },
         "format version 2.0 is not 1.0"},
        {"second header", [] { Bytes b; b.Header(); std::size_t at = b.Size(); b.Header().End(); return Built{b, at}; },
         "a second SerializedStreamHeader"},
        {"string length of 2^31",
         [] { Bytes b; b.Header().U8(kString).I32(1); std::size_t at = b.Size(); b.Raw({0x80, 0x80, 0x80, 0x80, 0x08}).End(); return Built{b, at}; },
         "past 2^31-1"},
        {"string length of 2^31-1 with three bytes behind it",
         [] { Bytes b; b.Header().U8(kString).I32(1); std::size_t at = b.Size(); b.Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a', 'b', 'c'}).End(); return Built{b, at}; },
         "string of 2147483647 bytes runs past the end"},
        {"length prefix of six bytes",
         [] { Bytes b; b.Header().U8(kString).I32(1); std::size_t at = b.Size(); b.Raw({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}).End(); return Built{b, at}; },
         "runs past five bytes"},
        {"member count of 2^31-1",
         [] { Bytes b; b.Header().Library(2).U8(kClassWithMembersAndTypes).I32(1).Str("C"); std::size_t at = b.Size(); b.I32(0x7FFFFFFF).End(); return Built{b, at}; },
         "member count 2147483647 is more than"},
        {"negative member count",
         [] { Bytes b; b.Header().Library(2).U8(kClassWithMembersAndTypes).I32(1).Str("C"); std::size_t at = b.Size(); b.I32(-1).End(); return Built{b, at}; },
         "member count -1 is negative"},
        {"primitive array of 2^31-1 Int32",
         [] { Bytes b; b.Header().U8(kArrayPrimitive).I32(1); std::size_t at = b.Size(); b.I32(0x7FFFFFFF).U8(8).End(); return Built{b, at}; },
         "needs 8589934588 bytes"},
        {"negative array length",
         [] { Bytes b; b.Header().U8(kArrayObject).I32(1); std::size_t at = b.Size(); b.I32(-5).End(); return Built{b, at}; },
         "array length -5 is negative"},
        {"array of 65536 x 65536",
         [] { Bytes b; b.Header().U8(kBinaryArray).I32(1).U8(2).I32(2); std::size_t at = b.Size(); b.I32(65536).I32(65536).U8(kObjectType).End(); return Built{b, at}; },
         "more than 2^31-1 elements"},
        {"array rank 0",
         [] { Bytes b; b.Header().U8(kBinaryArray).I32(1).U8(0); std::size_t at = b.Size(); b.I32(0).U8(kObjectType).End(); return Built{b, at}; },
         "array rank 0"},
        {"array shape 9",
         [] { Bytes b; b.Header().U8(kBinaryArray).I32(1); std::size_t at = b.Size(); b.U8(9).I32(1).I32(1).U8(kObjectType).U8(kNull).End(); return Built{b, at}; },
         "array shape 9 is unknown"},
        {"null run past the array",
         [] { Bytes b; b.Header().U8(kArrayObject).I32(1).I32(3); std::size_t at = b.Size(); b.U8(kNullMultiple256).U8(4).End(); return Built{b, at}; },
         "null run of 4 overruns the array (3 slots left)"},
        {"null run of zero",
         [] { Bytes b; b.Header().U8(kArrayObject).I32(1).I32(3); std::size_t at = b.Size(); b.U8(kNullMultiple256).U8(0).End(); return Built{b, at}; },
         "null run of 0"},
        {"negative null run",
         [] { Bytes b; b.Header().U8(kArrayObject).I32(1).I32(3); std::size_t at = b.Size(); b.U8(kNullMultiple).I32(-2).End(); return Built{b, at}; },
         "null run of -2"},
        {"null run as a member value",
         [] { Bytes b = OneMemberClass(); std::size_t at = b.Size(); b.U8(kNullMultiple256).U8(2).End(); return Built{b, at}; },
         "stands where one member value belongs"},
        {"message end as a member value",
         [] { Bytes b = OneMemberClass(); std::size_t at = b.Size(); b.End(); return Built{b, at}; },
         "MessageEnd (11) cannot stand as a member value"},
        {"object holding itself",
         [] { Bytes b; b.Header().Library(2); std::size_t at = b.Size();
              // The reference closes the loop, but `at` was taken before the whole record: a loop
              // is reported at the object it runs through, not at the reference that completes it.
              b.U8(kClassWithMembersAndTypes).I32(1).Str("C").I32(1).Str("a").U8(kObjectType).I32(2).U8(kReference).I32(1).End();
              return Built{b, at}; },
         "reference loop through object 1"},
        {"two objects holding each other",
         [] { Bytes b; b.Header().Library(2); std::size_t at = b.Size();
              b.U8(kClassWithMembersAndTypes).I32(1).Str("C").I32(1).Str("a").U8(kObjectType).I32(2).U8(kReference).I32(3);
              // Object 3 borrows the layout of class record 1, then points back to object 1. The
              // path is 1 -> 3 -> 1, and the expected report names object 1, at its own offset,
              // because the walk starts from there.
              b.U8(kClassWithId).I32(3).I32(1).U8(kReference).I32(1).End();
              return Built{b, at}; },
         "reference loop through object 1"},
        {"reference to an id never defined",
         [] { Bytes b = OneMemberClass(); std::size_t at = b.Size(); b.U8(kReference).I32(7).End(); return Built{b, at}; },
         "reference to object 7, which the stream never defines"},
        {"reference to id 0",
         [] { Bytes b = OneMemberClass(); std::size_t at = b.Size(); b.U8(kReference).I32(0).End(); return Built{b, at}; },
         "reference to object id 0"},
        {"unknown record kind",
         [] { Bytes b; b.Header(); std::size_t at = b.Size(); b.U8(99).End(); return Built{b, at}; }, "unknown record kind 99"},
        {"method call record",
         [] { Bytes b; b.Header(); std::size_t at = b.Size(); b.U8(21).I32(0).End(); return Built{b, at}; },
         "belongs to remoting calls"},
        {"reference at the top level",
         [] { Bytes b; b.Header(); std::size_t at = b.Size(); b.U8(kReference).I32(1).End(); return Built{b, at}; },
         "MemberReference (9) cannot stand at the top level"},
        {"unknown record kind as an array element",
         [] { Bytes b; b.Header().U8(kArrayObject).I32(1).I32(1); std::size_t at = b.Size(); b.U8(200).End(); return Built{b, at}; },
         "unknown record kind 200"},
        {"object id defined twice",
         [] { Bytes b; b.Header().U8(kString).I32(1).Str("a"); std::size_t at = b.Size(); b.U8(kString).I32(1).Str("b").End(); return Built{b, at}; },
         "object id 1 is defined twice"},
        {"object id 0",
         [] { Bytes b; b.Header(); std::size_t at = b.Size(); b.U8(kString).I32(0).Str("a").End(); return Built{b, at}; },
         "object id 0 is not a valid id"},
        {"class by id before any class",
         [] { Bytes b; b.Header().U8(kClassWithId).I32(1); std::size_t at = b.Size(); b.I32(5).End(); return Built{b, at}; },
         "no earlier class record defines"},
        {"library never defined",
         [] { Bytes b; b.Header().U8(kClassWithMembersAndTypes).I32(1).Str("C").I32(0); std::size_t at = b.Size(); b.I32(9).End(); return Built{b, at}; },
         "library id 9 was never defined"},
        {"library defined twice",
         [] { Bytes b; b.Header().Library(2); std::size_t at = b.Size(); b.Library(2).End(); return Built{b, at}; },
         "library id 2 is defined twice"},
        {"member type kind 9",
         [] { Bytes b; b.Header().Library(2).U8(kClassWithMembersAndTypes).I32(1).Str("C").I32(1).Str("a"); std::size_t at = b.Size();
              // The 9 stands in the type list, where the kind of member "a" is expected, so it is
              // judged as a type kind and not as the record kind kReference of the same value.
              b.U8(9).I32(2).End(); return Built{b, at}; },
         "member type kind 9 is unknown"},
        {"member declared as primitive String",
         [] { Bytes b; b.Header().Library(2).U8(kClassWithMembersAndTypes).I32(1).Str("C").I32(1).Str("a").U8(0); std::size_t at = b.Size();
              // Type kind 0 says "primitive" and is valid by itself, so it was written before `at`
              // was taken. The fault lies in the following byte, which selects the primitive type.
              b.U8(18).I32(2).End(); return Built{b, at}; },
         "primitive type String cannot be a member"},
        {"root not in the stream", [] { Bytes b; b.Header(5).U8(kString).I32(1).Str("a").End(); return Built{b, 1}; },
         "root object 5 is not in the stream"},
        {"Char that is not UTF-8",
         [] { Bytes b; b.Header().U8(kArrayObject).I32(1).I32(1).U8(kMemberPrimitiveTyped).U8(3); std::size_t at = b.Size();
              // 0xFF can't occur anywhere in UTF-8. The offset is that of the character byte,
              // after the record kind and the primitive type byte.
              b.U8(0xFF).End(); return Built{b, at}; },
         "not a UTF-8 character"},
        {"inline nesting 100000 deep", [] { return Chain(100000, 64, true); }, "objects nest deeper than 64 levels"},
        {"reference chain 100000 long", [] { return Chain(100000, 64, false); }, "objects nest deeper than 64 levels"},
    };
    return cases;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// HostileCase. Without it a failing case would be shown as a dump of the struct's raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileStream : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileStream, IsRejectedWithOffsetAndReason) {
    const Built built = GetParam().build();
    // A reference into `built`, which lives to the end of the test, so the stream isn't copied.
    const auto& bytes = built.bytes.Get();
    // Created after the stream is built, so that assembling a large chain lies outside its
    // lifetime. The limit checked below scales with the input: the 28-byte Int32 array case allows
    // 28 * 64 + 1048576 = 1050368 bytes, though its length field claims 8589934588.
    nrbftest::LargestAllocation largest;
    auto graph = Nrbf::Reader::Read(bytes);
    // Must be an ASSERT: the checks after it call Error(), which is meaningful only when the read
    // failed.
    ASSERT_FALSE(graph) << "read a hostile stream";
    EXPECT_EQ(graph.Error().offset, built.offset) << graph.Error().reason;
    EXPECT_NE(graph.Error().reason.find(GetParam().reason), std::string::npos) << graph.Error().reason;
    // Memory follows the bytes present, never a length the stream claims.
    EXPECT_LT(largest.Bytes(), 64 * bytes.size() + (1u << 20));
}

INSTANTIATE_TEST_SUITE_P(Nrbf, HostileStream, testing::ValuesIn(Cases()), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest accepts only letters, digits and underscores in these names, so "array of 65536 x
    // 65536" becomes "array_of_65536_x_65536".
    for (char& c : name) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // may hold.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

TEST(NrbfHostile, TwoBillionNullSlotsCostNothing) {
    Bytes b;
    // One null run fills the whole array, making a valid stream of only 32 bytes. It passes the
    // same overrun check that rejects a run of 4 in an array of 3.
    b.Header().U8(kArrayObject).I32(1).I32(0x7FFFFFFF).U8(kNullMultiple).I32(0x7FFFFFFF).End();
    nrbftest::LargestAllocation largest;
    auto graph = Nrbf::Reader::Read(b.Get());
    ASSERT_TRUE(graph) << graph.Error().ToString();
    // 64 KiB leaves no room for even one bit per slot, which would take 256 MiB.
    EXPECT_LT(largest.Bytes(), std::size_t{1} << 16);
    const auto* array = graph.Get().ArrayAt(graph.Get().root);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->length, 0x7FFFFFFF);
    // The length is kept apart from the stored items, so code walking an array can't take
    // items.size() as its slot count; here the slots are null without being stored.
    EXPECT_TRUE(array->items.empty());

    // Printing would spell out every slot, so it refuses before making any.
    auto json = Nrbf::GraphJson::Dump(graph.Get());
    ASSERT_FALSE(json);
    EXPECT_NE(json.Error().reason.find("printing limit"), std::string::npos) << json.Error().reason;
    // The array record starts right after the 17-byte header: one kind byte and four 32-bit
    // integers.
    EXPECT_EQ(json.Error().offset, 17u);
    // Writing it back collapses the slots again.
    EXPECT_EQ(Nrbf::Writer::Write(graph.Get()), b.Get());
}

TEST(NrbfHostile, SharingThatDoublesAtEachLevelStopsThePrinter) {
    // 40 objects, each holding the next one twice: 2^40 leaves when expanded.
    Bytes b;
    // Both members are of kind Object, so the type list has two entries and the library id follows
    // directly.
    b.Header().Library(2).U8(kClassWithMembersAndTypes).I32(1).Str("C").I32(2).Str("a").Str("b").U8(kObjectType).U8(kObjectType).I32(2);
    b.U8(kReference).I32(3).U8(kReference).I32(3);
    // Ids 3 to 41 give 39 objects, which with object 1 make 40. Every object but the last refers
    // twice to the next id; object 41 holds two nulls and ends the doubling.
    for (int id = 3; id < 42; ++id) {
        b.U8(kClassWithId).I32(id).I32(1);
        if (id < 41) {
            b.U8(kReference).I32(id + 1).U8(kReference).I32(id + 1);
        } else {
            b.U8(kNull).U8(kNull);
        }
    }
    b.End();
    auto graph = Nrbf::Reader::Read(b.Get());
    // Reading succeeds because sharing costs nothing in the graph, and 40 levels stay below the 64
    // at which nesting is refused. Only expansion into text multiplies the objects.
    ASSERT_TRUE(graph) << graph.Error().ToString();
    auto json = Nrbf::GraphJson::Dump(graph.Get());
    ASSERT_FALSE(json);
    EXPECT_NE(json.Error().reason.find("printing limit"), std::string::npos);
    // The writer writes each shared object once: the same stream again.
    EXPECT_EQ(Nrbf::Writer::Write(graph.Get()), b.Get());
}

TEST(NrbfHostile, OneStringSharedByThousandsOfRecordsStopsTheTypedDecoder) {
    // 300 cake records all naming one 64 KiB string: 19 MiB of copies from a 68 KiB file.
    Bytes b;
    b.Header().Library(2, "Assembly-CSharp");
    b.U8(kClassWithMembersAndTypes).I32(1).Str("_Scripts.Database.Containers.CakesContainer").I32(1).Str("cakeRecords").U8(kObjectType).I32(2);
    // The container's single member points to the list, object 3, which in turn points to its
    // backing array, object 4.
    b.U8(kReference).I32(3);
    b.U8(4).I32(3).Str("System.Collections.Generic.List`1[[Cake]]").I32(3).Str("_items").Str("_size").Str("_version");
    // Three type kinds come first, then the primitive type of the two kind-0 members, and only
    // then the values: the array reference, _size 300 and _version 300. _size equals the array
    // length, so all 300 elements count.
    b.U8(kObjectType).U8(0).U8(0).U8(8).U8(8).U8(kReference).I32(4).I32(300).I32(300);
    b.U8(kArrayObject).I32(4).I32(300);
    // Elements refer to ids 5 to 304, the ids the next loop gives the records. The string's id,
    // 1000, stays clear of that range.
    for (int i = 0; i < 300; ++i) b.U8(kReference).I32(5 + i);
    for (int i = 0; i < 300; ++i) {
        if (i == 0) {
            b.U8(kClassWithMembersAndTypes).I32(5).Str("_Scripts.Database.Containers.CakesContainer+CakeRecord").I32(3);
            b.Str("id").Str("totalLayers").Str("openedLayers").U8(1).U8(0).U8(0).U8(8).U8(8).I32(2);
            // The string's bytes appear only here, as the first record's "id" value. Later records
            // spend five bytes on a reference to it.
            b.U8(kString).I32(1000).Str(std::string(65536, 'x'));
        } else {
            b.U8(kClassWithId).I32(5 + i).I32(5).U8(kReference).I32(1000);
        }
        // The two integers, totalLayers and openedLayers, follow in both branches because every
        // record shares the class layout of object 5.
        b.I32(4).I32(0);
    }
    b.End();
    auto graph = Nrbf::Reader::Read(b.Get());
    // The untyped graph must load, which shows that the refusal below comes from decoding into the
    // typed container and not from reading the stream.
    ASSERT_TRUE(graph) << graph.Error().ToString();
    auto cakes = Nrbf::RecordCodec::Decode<Scripts::Database::Containers::CakesContainer>(graph.Get());
    ASSERT_FALSE(cakes);
    EXPECT_NE(cakes.Error().reason.find("decoding budget"), std::string::npos) << cakes.Error().reason;
}

}  // namespace
