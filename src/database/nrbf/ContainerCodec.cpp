/*
 * Translates between object graphs and the plain data structs. Reading parses bytes into a graph,
 * then a Decoder starts at the root and follows members by name, checking class names and value
 * kinds on the way; a mismatch is thrown as StreamFault and becomes an error Result in Decode.
 * Encoding runs the other way: a GraphBuilder gets the classes and element objects first, then the
 * lists or arrays that hold them, and last the root passed to Finish. Both directions must agree
 * on the GameSchema names and on the shape of each root.
 */
#include "database/nrbf/ContainerCodec.h"

#include <string>
#include <utility>

#include "database/nrbf/ByteReader.h"
#include "database/nrbf/GameSchema.h"
#include "database/nrbf/GraphBuilder.h"
#include "database/nrbf/Reader.h"
#include "database/nrbf/Writer.h"

namespace Scripts::Database::Nrbf {

namespace {

// Only the start of a list's class name is compared, since the rest names the element type. The
// element class is checked on each element instead.
const std::string kListPrefix = "System.Collections.Generic.List`1[[";

// A class object together with the object that carries its stream offset.
struct Node {
    // Both pointers refer into the graph being decoded, so a Node must not outlive it.
    const Object* object;
    const ClassObject* body;
};

// Walks a graph read from outside. Shared strings are copied at every use, so
// the copies are counted against a budget that real files never come near.
class Decoder {
public:
    // The budget is 16 MiB plus 16 bytes for each source byte. A 2 MiB source therefore gets 16 +
    // 32 = 48 MiB of string copies.
    explicit Decoder(const Graph& graph) : _g(graph), _budget((std::size_t{16} << 20) + 16 * graph.sourceSize) {}

    [[noreturn]] void Fail(const Object* at, const std::string& reason) const {
        // Faults at the root have no enclosing object, so they are reported at offset 0.
        ByteReader::Fail(at ? at->offset : 0, reason);
    }

    [[noreturn]] void Mismatch(const Object* at, const std::string& what, const std::string& expected, const Value& found) const {
        Fail(at, what + ": expected " + expected + ", found " + Describe(found));
    }

    std::string Describe(const Value& v) const {
        switch (v.GetKind()) {
            case Value::Kind::Null: return "null";
            case Value::Kind::Primitive: return PrimitiveTypeName(v.GetPrimitiveType());
            case Value::Kind::String: return "String";
            case Value::Kind::Object: break;
        }
        // By now the value is an object; one that is not a class object is described as an array.
        if (const ClassObject* c = _g.ClassObjectAt(v)) return _g.ClassOf(*c).name;
        return "array";
    }

    // The holder is the object that refers to the value. It gives the fault its offset, because
    // the value itself may be null or a primitive and have no object of its own.
    Node ClassValue(const Value& v, const std::string& className, const Object* holder, const std::string& what) const {
        const ClassObject* c = _g.ClassObjectAt(v);
        if (!c || _g.ClassOf(*c).name != className) Mismatch(holder, what, className, v);
        return Node{&_g.ObjectAt(v), c};
    }

    Node Root(const std::string& className) const { return ClassValue(_g.root, className, nullptr, "the root"); }

    const Value& Member(Node n, const char* name) const {
        const Value* v = _g.Member(*n.body, name);
        // A member that is missing from the class is a fault here, whereas a member that is
        // present but null is returned, and the caller decides whether null is allowed.
        if (!v) Fail(n.object, _g.ClassOf(*n.body).name + " has no member '" + name + "'");
        return *v;
    }

    std::string MemberName(Node n, const char* name) const { return _g.ClassOf(*n.body).name + "." + name; }

    const Value& Primitive(Node n, const char* name, PrimitiveType type) const {
        const Value& v = Member(n, name);
        // The type must match exactly; nothing is converted. The accessors below rely on this
        // check before they take the value out as Int32, Boolean or Single.
        if (!v.IsPrimitive(type)) Mismatch(n.object, MemberName(n, name), PrimitiveTypeName(type), v);
        return v;
    }

    std::int32_t Int32(Node n, const char* name) const { return Primitive(n, name, PrimitiveType::Int32).AsInt32(); }
    bool Bool(Node n, const char* name) const { return Primitive(n, name, PrimitiveType::Boolean).AsBool(); }
    float Single(Node n, const char* name) const { return Primitive(n, name, PrimitiveType::Single).AsSingle(); }

    // Not const, unlike the other accessors, because each copy spends part of the budget. A null
    // member comes back as nullopt, which keeps it apart from an empty string.
    NullableString String(Node n, const char* name) {
        const Value& v = Member(n, name);
        if (v.IsNull()) return std::nullopt;
        if (!v.IsString()) Mismatch(n.object, MemberName(n, name), "String", v);
        const std::string& s = _g.StringAt(v);
        // Comparing before subtracting keeps the unsigned budget from wrapping. With 48 MiB to
        // spend, a 1 MiB string shared by many records can be copied 48 times; the 49th use fails.
        if (s.size() > _budget) Fail(n.object, "shared strings are copied past the decoding budget");
        _budget -= s.size();
        return s;
    }

    std::int32_t Enum(Node n, const char* name, const std::string& enumName) const {
        const Value& v = Member(n, name);
        const ClassObject* c = _g.ClassObjectAt(v);
        if (!c || _g.ClassOf(*c).name != enumName) Mismatch(n.object, MemberName(n, name), enumName, v);
        // An enumeration value is an object of its own class with the number in "value__". The
        // number is not compared with the known enumerators, so an unknown one reaches the data
        // struct unchanged.
        return Int32(Node{&_g.ObjectAt(v), c}, "value__");
    }

    // The first `_size` slots of a List<T>, each an object of the element class.
    std::vector<Node> List(const Value& v, const std::string& elementClass, const Object* holder, const std::string& what) const {
        const ClassObject* c = _g.ClassObjectAt(v);
        if (!c || !_g.ClassOf(*c).name.starts_with(kListPrefix)) Mismatch(holder, what, "List", v);
        Node list{&_g.ObjectAt(v), c};
        const Value& items = Member(list, "_items");
        const ArrayObject* array = _g.ArrayAt(items);
        if (!array) Mismatch(list.object, what + "._items", "array", items);
        const std::int32_t size = Int32(list, "_size");
        // The backing array may have more slots than the list uses. With 4 slots and a _size of 2,
        // elements 0 and 1 are decoded and the rest are not looked at; a _size of 5 is refused.
        if (size < 0 || size > array->length) {
            Fail(list.object, what + "._size " + std::to_string(size) + " is outside its " + std::to_string(array->length) + " slots");
        }
        return Elements(*array, size, elementClass, &_g.ObjectAt(items), what);
    }

    std::vector<Node> Array(const Value& v, const std::string& elementClass, const std::string& what) const {
        const ArrayObject* array = _g.ArrayAt(v);
        if (!array) Mismatch(nullptr, what, "array", v);
        // A bare array has no separate size, so its full length counts and an empty slot anywhere
        // in it is a fault. Element faults carry the offset of the array object.
        return Elements(*array, array->length, elementClass, &_g.ObjectAt(v), what);
    }

    const Value& RootValue() const { return _g.root; }

    std::string RootString() const {
        if (!_g.root.IsString()) Mismatch(nullptr, "the root", "String", _g.root);
        // Copied without touching the budget: the root is a single string and is taken once.
        return _g.StringAt(_g.root);
    }

private:
    std::vector<Node> Elements(const ArrayObject& array, std::int32_t count, const std::string& elementClass,
                               const Object* holder, const std::string& what) const {
        // No space is reserved for count, which comes from the stream and may far exceed the items
        // really stored. The loop stops at the first gap, so the work is bounded by the stored
        // items.
        std::vector<Node> nodes;
        for (std::int32_t i = 0; i < count; ++i) {
            // Items are dense up to the first null; a null element is a fault.
            const std::size_t at = static_cast<std::size_t>(i);
            // Stored items carry their slot index. If they have indexes 0, 1 and 3, then at i = 2
            // the third item says 3, so slot 2 counts as null and the fault names element [2].
            const Value v = at < array.items.size() && array.items[at].index == i ? array.items[at].value : Value::Null();
            const ClassObject* c = _g.ClassObjectAt(v);
            if (!c || _g.ClassOf(*c).name != elementClass) {
                Mismatch(holder, what + "[" + std::to_string(i) + "]", elementClass, v);
            }
            nodes.push_back(Node{&_g.ObjectAt(v), c});
        }
        return nodes;
    }

    const Graph& _g;
    std::size_t _budget;
};

ProgressContainerData DecodeProgress(Decoder& d) {
    ProgressContainerData data;
    Node root = d.Root(GameSchema::ProgressContainer);
    for (Node r : d.List(d.Member(root, "records"), GameSchema::ProgressRecord, root.object, "records")) {
        // Braced initialisers are evaluated left to right, so when a record has several bad
        // members the first in this order is the one reported.
        data.records.push_back(ProgressRecordData{d.String(r, "packID"), d.Bool(r, "isBonus"), d.Bool(r, "isOpened"),
                                                  d.Int32(r, "completed")});
    }
    return data;
}

UserDataContainerData DecodeUserData(Decoder& d) {
    UserDataContainerData data;
    Node root = d.Root(GameSchema::UserDataContainer);
    // The currency list is decoded completely before the timers, and both draw on the same Decoder
    // and its budget. A fault in either discards the whole result, so callers do not get half a
    // wallet.
    for (Node c : d.List(d.Member(root, "currencyItems"), GameSchema::CurrencyItem, root.object, "currencyItems")) {
        data.currencyItems.push_back(CurrencyItemData{d.Enum(c, "currency", GameSchema::Currency), d.Int32(c, "amount")});
    }
    for (Node t : d.List(d.Member(root, "timers"), GameSchema::Timer, root.object, "timers")) {
        // nextRecord stays text here and may be null; nothing checks that it holds a valid moment.
        data.timers.push_back(TimerData{d.Enum(t, "type", GameSchema::TimeRewardType), d.String(t, "nextRecord")});
    }
    return data;
}

SkinsContainerData DecodeSkins(Decoder& d) {
    SkinsContainerData data;
    Node root = d.Root(GameSchema::SkinsContainer);
    for (Node s : d.List(d.Member(root, "skins"), GameSchema::SkinRecord, root.object, "skins")) {
        // The member names differ in style, "_type" with an underscore and "id" without. They are
        // looked up by exactly this spelling.
        data.skins.push_back(SkinRecordData{d.Enum(s, "_type", GameSchema::Prize), d.String(s, "id")});
    }
    return data;
}

CakesContainerData DecodeCakes(Decoder& d) {
    CakesContainerData data;
    Node root = d.Root(GameSchema::CakesContainer);
    for (Node c : d.List(d.Member(root, "cakeRecords"), GameSchema::CakeRecord, root.object, "cakeRecords")) {
        // The layer counts are passed on as stored, with no check that openedLayers stays within
        // totalLayers.
        data.cakeRecords.push_back(CakeRecordData{d.String(c, "id"), d.Int32(c, "totalLayers"), d.Int32(c, "openedLayers")});
    }
    return data;
}

// Shared by both reward files, which differ only in what surrounds the elements. The chance is
// taken over without a range check.
RewardData DecodeReward(Decoder& d, Node r) {
    return RewardData{d.Enum(r, "prize", GameSchema::Prize), d.Single(r, "chance"), d.Int32(r, "amount")};
}

// Declared without a general body, so each data struct needs a specialization below. The result
// type alone selects it, which is why Decode names T explicitly.
template <typename T>
T DecodeAny(Decoder& d);

template <>
ProgressContainerData DecodeAny(Decoder& d) { return DecodeProgress(d); }
template <>
UserDataContainerData DecodeAny(Decoder& d) { return DecodeUserData(d); }
template <>
SkinsContainerData DecodeAny(Decoder& d) { return DecodeSkins(d); }
template <>
CakesContainerData DecodeAny(Decoder& d) { return DecodeCakes(d); }

template <>
RewardPackData DecodeAny(Decoder& d) {
    RewardPackData data;
    // The root is the array itself, so there is no class object to look up by name first.
    for (Node r : d.Array(d.RootValue(), GameSchema::Reward, "the root")) data.rewards.push_back(DecodeReward(d, r));
    return data;
}

template <>
RewardListData DecodeAny(Decoder& d) {
    RewardListData data;
    // The same rewards wrapped in a List: here _size decides how many slots count, and there is no
    // holder to blame for a wrong root.
    for (Node r : d.List(d.RootValue(), GameSchema::Reward, nullptr, "the root")) data.rewards.push_back(DecodeReward(d, r));
    return data;
}

template <>
LegacyUserData DecodeAny(Decoder& d) { return LegacyUserData{d.RootString()}; }

std::vector<Value> Rewards(GraphBuilder& b, const std::vector<RewardData>& rewards) {
    // The class is added once, before the loop, and its index is used for each reward object.
    const Index reward = b.Class(GameSchema::RewardClass());
    std::vector<Value> items;
    for (const RewardData& r : rewards) {
        // Values are given by position, without member names, so their order has to follow that of
        // the class description: prize, chance, amount.
        items.push_back(b.Object(reward, {b.Enum(GameSchema::Prize, GameSchema::Library, r.prize), Value::Single(r.chance),
                                          Value::Int32(r.amount)}));
    }
    return items;
}

Value Container(GraphBuilder& b, const ClassInfo& container, std::vector<Value> lists) {
    return b.Object(b.Class(container), std::move(lists));
}

}  // namespace

template <typename T>
Result<T> ContainerCodec::Decode(const Graph& graph) {
    try {
        // Each call gets a new Decoder and with it a full budget, so one decode cannot use up the
        // allowance of another.
        Decoder d(graph);
        return DecodeAny<T>(d);
    } catch (const StreamFault& fault) {
        return fault.Error();
    }
}

template <typename T>
Result<T> ContainerCodec::Read(std::span<const std::uint8_t> bytes) {
    Result<Graph> graph = Reader::Read(bytes);
    // A stream that does not parse returns the reader's own error, and no decoding is tried.
    if (!graph) return graph.Error();
    return Decode<T>(graph.Get());
}

// The template bodies are in this source file, so other files can link only against the types
// instantiated here. A new data struct needs a line in this list as well as its DecodeAny
// specialization.
#define QUENBY_NRBF_CODEC(T)                                                   \
    template Result<T> ContainerCodec::Decode<T>(const Graph&);                \
    template Result<T> ContainerCodec::Read<T>(std::span<const std::uint8_t>);
QUENBY_NRBF_CODEC(ProgressContainerData)
QUENBY_NRBF_CODEC(UserDataContainerData)
QUENBY_NRBF_CODEC(SkinsContainerData)
QUENBY_NRBF_CODEC(CakesContainerData)
QUENBY_NRBF_CODEC(RewardPackData)
QUENBY_NRBF_CODEC(RewardListData)
QUENBY_NRBF_CODEC(LegacyUserData)
#undef QUENBY_NRBF_CODEC

Graph ContainerCodec::Encode(const ProgressContainerData& data) {
    GraphBuilder b;
    const Index record = b.Class(GameSchema::ProgressRecordClass());
    std::vector<Value> items;
    for (const ProgressRecordData& r : data.records) {
        // packID may be null, hence OptionalString; the other three members are plain values.
        items.push_back(b.Object(record, {b.OptionalString(r.packID), Value::Bool(r.isBonus), Value::Bool(r.isOpened),
                                          Value::Int32(r.completed)}));
    }
    // The list takes the finished element values, so it can be built only after the loop. The
    // container comes last because it holds the list.
    Value records = b.ClassList(GameSchema::ProgressRecord, GameSchema::Library, items);
    return b.Finish(Container(b, GameSchema::ProgressContainerClass(), {records}));
}

Graph ContainerCodec::Encode(const UserDataContainerData& data) {
    GraphBuilder b;
    const Index item = b.Class(GameSchema::CurrencyItemClass());
    const Index timer = b.Class(GameSchema::TimerClass());
    std::vector<Value> items;
    for (const CurrencyItemData& c : data.currencyItems) {
        items.push_back(b.Object(item, {b.Enum(GameSchema::Currency, GameSchema::Library, c.currency), Value::Int32(c.amount)}));
    }
    std::vector<Value> timers;
    for (const TimerData& t : data.timers) {
        timers.push_back(b.Object(timer, {b.Enum(GameSchema::TimeRewardType, GameSchema::Library, t.type),
                                          b.OptionalString(t.nextRecord)}));
    }
    // Both lists are built before the container and passed in the order currencyItems, timers.
    // Swapping them would put each list under the other's member name.
    Value itemList = b.ClassList(GameSchema::CurrencyItem, GameSchema::Library, items);
    Value timerList = b.ClassList(GameSchema::Timer, GameSchema::Library, timers);
    return b.Finish(Container(b, GameSchema::UserDataContainerClass(), {itemList, timerList}));
}

Graph ContainerCodec::Encode(const SkinsContainerData& data) {
    GraphBuilder b;
    const Index record = b.Class(GameSchema::SkinRecordClass());
    std::vector<Value> items;
    for (const SkinRecordData& s : data.skins) {
        // The enumeration goes in as an object under the same GameSchema name that DecodeSkins
        // compares against; a different name here would make the file unreadable to it.
        items.push_back(b.Object(record, {b.Enum(GameSchema::Prize, GameSchema::Library, s._type), b.OptionalString(s.id)}));
    }
    Value skins = b.ClassList(GameSchema::SkinRecord, GameSchema::Library, items);
    return b.Finish(Container(b, GameSchema::SkinsContainerClass(), {skins}));
}

Graph ContainerCodec::Encode(const CakesContainerData& data) {
    GraphBuilder b;
    const Index record = b.Class(GameSchema::CakeRecordClass());
    std::vector<Value> items;
    for (const CakeRecordData& c : data.cakeRecords) {
        // An empty cakeRecords vector skips this loop and still produces a list, with no elements.
        items.push_back(b.Object(record, {b.OptionalString(c.id), Value::Int32(c.totalLayers), Value::Int32(c.openedLayers)}));
    }
    Value cakes = b.ClassList(GameSchema::CakeRecord, GameSchema::Library, items);
    return b.Finish(Container(b, GameSchema::CakesContainerClass(), {cakes}));
}

Graph ContainerCodec::Encode(const RewardPackData& data) {
    GraphBuilder b;
    std::vector<Value> items = Rewards(b, data.rewards);
    // The array is passed to Finish directly, matching DecodeAny for RewardPackData, which expects
    // no container around it.
    return b.Finish(b.ClassArray(GameSchema::Reward, GameSchema::Library, items));
}

Graph ContainerCodec::Encode(const RewardListData& data) {
    GraphBuilder b;
    std::vector<Value> items = Rewards(b, data.rewards);
    // Must remain a list: the decoder for RewardListData refuses a bare array as root, just as the
    // one for RewardPackData refuses a list.
    return b.Finish(b.ClassList(GameSchema::Reward, GameSchema::Library, items));
}

Graph ContainerCodec::Encode(const LegacyUserData& data) {
    GraphBuilder b;
    return b.Finish(b.String(data.json));
}

// The Write template in the header calls this function, which keeps Writer out of the header and
// of the files that include it.
std::vector<std::uint8_t> ContainerCodec::WriteGraph(const Graph& graph) { return Writer::Write(graph); }

}  // namespace Scripts::Database::Nrbf
