#include "database/nrbf/RecordCodec.h"

#include <algorithm>

#include "database/nrbf/Reader.h"

namespace Scripts::Database::Nrbf {

namespace {
// Stops before the element type, so a list of any element type matches.
const std::string kListPrefix = "System.Collections.Generic.List`1[[";
}

// 16 MiB plus 16 bytes for each source byte, so a stream of 1 MiB may yield 32 MiB of copied
// strings. A limit is needed because one stored string can be referenced many times and String
// copies it each time.
Decoding::Decoding(const Graph& graph) : _g(graph), _budget((std::size_t{16} << 20) + 16 * graph.sourceSize) {}

// Without an object to point at, the fault is reported at offset 0.
void Decoding::Fail(const Object* at, const std::string& reason) const { ByteReader::Fail(at ? at->offset : 0, reason); }

void Decoding::Mismatch(const Object* at, const std::string& what, const std::string& expected, const Value& found) const {
    Fail(at, what + ": expected " + expected + ", found " + Describe(found));
}

std::string Decoding::Describe(const Value& v) const {
    switch (v.GetKind()) {
        case Value::Kind::Null: return "null";
        case Value::Kind::Primitive: return PrimitiveTypeName(v.GetPrimitiveType());
        case Value::Kind::String: return "String";
        case Value::Kind::Object: break;
    }
    if (const ClassObject* c = _g.ClassObjectAt(v)) return _g.ClassOf(*c).name;
    return "array";
}

// The name must match in full. Errors point at the holder, where the wrong value was found, not at
// the value itself.
Node Decoding::Class(const Value& v, const char* className, const Object* holder, std::string_view what) const {
    const ClassObject* c = _g.ClassObjectAt(v);
    if (!c || _g.ClassOf(*c).name != className) Mismatch(holder, std::string(what), className, v);
    return Node{&_g.ObjectAt(v), c};
}

// Null when the class has no such member; the caller decides whether that is a fault, as Enum and
// List do through MissingMember.
const Value* Decoding::Member(Node n, const char* name) const { return _g.Member(*n.body, name); }

void Decoding::MissingMember(Node n, const char* name) const {
    Fail(n.object, _g.ClassOf(*n.body).name + " has no member '" + name + "'");
}

void Decoding::CheckNotRenamed(Node n, const char* name, const TypeRef& type, std::span<const char* const> known) const {
    const ClassInfo& info = _g.ClassOf(*n.body);
    if (!info.hasMemberTypes) return;
    for (std::size_t i = 0; i < info.memberNames.size() && i < info.memberTypes.size(); ++i) {
        const std::string& other = info.memberNames[i];
        if (std::find_if(known.begin(), known.end(), [&](const char* k) { return other == k; }) != known.end()) continue;
        const TypeRef& t = info.memberTypes[i];
        if (t.binaryType == type.binaryType && t.primitive == type.primitive && t.className == type.className)
            Fail(n.object, info.name + " has no member '" + name + "' but an unknown member '" + other + "' of its type: damaged");
    }
}

namespace {
std::string MemberName(const Graph& g, Node n, const char* name) { return g.ClassOf(*n.body).name + "." + name; }
}  // namespace

bool Decoding::Bool(Node n, const char* name, const Value& v) const {
    if (!v.IsPrimitive(PrimitiveType::Boolean)) Mismatch(n.object, MemberName(_g, n, name), PrimitiveTypeName(PrimitiveType::Boolean), v);
    return v.AsBool();
}

// Nothing is converted: an Int16 or Int64 is a mismatch even if its number would fit.
std::int32_t Decoding::Int32(Node n, const char* name, const Value& v) const {
    if (!v.IsPrimitive(PrimitiveType::Int32)) Mismatch(n.object, MemberName(_g, n, name), PrimitiveTypeName(PrimitiveType::Int32), v);
    return v.AsInt32();
}

float Decoding::Single(Node n, const char* name, const Value& v) const {
    if (!v.IsPrimitive(PrimitiveType::Single)) Mismatch(n.object, MemberName(_g, n, name), PrimitiveTypeName(PrimitiveType::Single), v);
    return v.AsSingle();
}

// A null gives nullopt, which keeps it apart from an empty string.
std::optional<std::string> Decoding::String(Node n, const char* name, const Value& v) {
    if (v.IsNull()) return std::nullopt;
    if (!v.IsString()) Mismatch(n.object, MemberName(_g, n, name), "String", v);
    const std::string& s = _g.StringAt(v);
    // Tested before subtracting, since the unsigned budget would wrap around below zero.
    if (s.size() > _budget) Fail(n.object, "shared strings are copied past the decoding budget");
    _budget -= s.size();
    return s;
}

// An enum is an object of its own, with the number in value__. It is read as Int32, so another
// underlying type is a mismatch, and the number is not compared with the enum's named values.
std::int32_t Decoding::Enum(Node n, const char* name, const Value& v, const char* enumName) const {
    const ClassObject* c = _g.ClassObjectAt(v);
    if (!c || _g.ClassOf(*c).name != enumName) Mismatch(n.object, MemberName(_g, n, name), enumName, v);
    Node e{&_g.ObjectAt(v), c};
    const Value* value = Member(e, "value__");
    if (!value) MissingMember(e, "value__");
    return Int32(e, "value__", *value);
}

Decoding::Slots Decoding::List(const Value& v, const Object* holder, std::string_view whatView) const {
    const ClassObject* c = _g.ClassObjectAt(v);
    const std::string what(whatView);
    if (!c || !_g.ClassOf(*c).name.starts_with(kListPrefix)) Mismatch(holder, what, "List", v);
    Node list{&_g.ObjectAt(v), c};
    const Value* items = Member(list, "_items");
    if (!items) MissingMember(list, "_items");
    const ArrayObject* array = _g.ArrayAt(*items);
    if (!array) Mismatch(list.object, what + "._items", "array", *items);
    const Value* sizeValue = Member(list, "_size");
    if (!sizeValue) MissingMember(list, "_size");
    const std::int32_t size = Int32(list, "_size", *sizeValue);
    // _items is the list's capacity and _size the part in use: 4 slots with a size of 3 is valid,
    // a size of 5 is not. Items with an index from size up are not elements of the list.
    if (size < 0 || size > array->length) {
        Fail(list.object, what + "._size " + std::to_string(size) + " is outside its " + std::to_string(array->length) + " slots");
    }
    return Slots{array, &_g.ObjectAt(*items), size};
}

Decoding::Slots Decoding::Array(const Value& v, std::string_view what) const {
    const ArrayObject* array = _g.ArrayAt(v);
    if (!array) Mismatch(nullptr, std::string(what), "array", v);
    return Slots{array, &_g.ObjectAt(v), array->length};
}

// The message uses item.index, the slot in the array, because the position in items shifts
// wherever nulls were left out.
Node Decoding::Element(const Slots& slots, const ArrayItem& item, const char* className, std::string_view what) const {
    const ClassObject* c = _g.ClassObjectAt(item.value);
    if (!c || _g.ClassOf(*c).name != className) {
        Mismatch(slots.arrayObject, std::string(what) + "[" + std::to_string(item.index) + "]", className, item.value);
    }
    return Node{&_g.ObjectAt(item.value), c};
}

std::string Decoding::RootString() const {
    if (!_g.root.IsString()) Mismatch(nullptr, "the root", "String", _g.root);
    return _g.StringAt(_g.root);
}

// Uses the default options, so the depth limit is 64.
Result<Graph> RecordCodec::ReadGraph(std::span<const std::uint8_t> bytes) { return Reader::Read(bytes); }

}  // namespace Scripts::Database::Nrbf
