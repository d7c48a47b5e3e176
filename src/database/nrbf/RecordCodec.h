#pragma once
// The binary form of described records (database/StoredRecord.h) and of the
// files built from them. Decoding finds every member by name whatever its
// order, checks every class and value kind, and reports a fault with the
// offset of the object at fault; encoding gives the bytes the .NET formatter
// writes for the same objects.
//
// What .NET reads, this reads as the game has it: a member an older class
// version lacks keeps its default, a null list is an empty one, and a null
// element is left out of its list (the game's records are never null). A
// member of another type than the record's is a fault.
//
// T is a described class (a container), an ArrayFile<R>, a ListFile<R> or a
// StringFile.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "database/StoredRecord.h"
#include "database/nrbf/ByteReader.h"
#include "database/nrbf/Graph.h"
#include "database/nrbf/GraphBuilder.h"
#include "database/nrbf/RecordWriter.h"
#include "base/Result.h"

namespace Scripts::Database::Nrbf {

// A class object with the object that carries its stream offset.
struct Node {
    const Object* object;
    const ClassObject* body;
};

// The lookups decoding makes, each failing with its message (a StreamFault).
// Shared strings are copied at every use, so the copies are counted against a
// budget that real files never come near.
class Decoding {
public:
    explicit Decoding(const Graph& graph);

    [[noreturn]] void Fail(const Object* at, const std::string& reason) const;
    [[noreturn]] void Mismatch(const Object* at, const std::string& what, const std::string& expected, const Value& found) const;

    // `what` names the value in the message: a member's name, "the root".
    Node Class(const Value& v, const char* className, const Object* holder, std::string_view what) const;
    // Null when the object's class has no member of that name.
    const Value* Member(Node n, const char* name) const;
    [[noreturn]] void MissingMember(Node n, const char* name) const;
    // A member an older class version lacks keeps its default; but a member
    // missing while an unknown one of its declared type is there was renamed
    // by damage (a flipped bit in its name), and that fails.
    void CheckNotRenamed(Node n, const char* name, const TypeRef& type, std::span<const char* const> known) const;

    bool Bool(Node n, const char* name, const Value& v) const;
    std::int32_t Int32(Node n, const char* name, const Value& v) const;
    float Single(Node n, const char* name, const Value& v) const;
    std::optional<std::string> String(Node n, const char* name, const Value& v);
    std::int32_t Enum(Node n, const char* name, const Value& v, const char* enumName) const;

    // The slots of a List<T> (its first `_size`) or of an array.
    struct Slots {
        const ArrayObject* array;
        const Object* arrayObject;
        std::int32_t count;
    };
    Slots List(const Value& v, const Object* holder, std::string_view what) const;
    Slots Array(const Value& v, std::string_view what) const;
    // Each record of the slots in turn, checked to be of the class; empty
    // slots are skipped.
    template <typename F>
    void Elements(const Slots& slots, const char* className, std::string_view what, F&& each) const {
        for (const ArrayItem& item : slots.array->items) {
            if (item.index >= slots.count) break;
            if (item.value.IsNull()) continue;
            each(Element(slots, item, className, what));
        }
    }

    const Value& Root() const { return _g.root; }
    std::string RootString() const;

private:
    Node Element(const Slots& slots, const ArrayItem& item, const char* className, std::string_view what) const;
    std::string Describe(const Value& v) const;

    const Graph& _g;
    std::size_t _budget;
};

namespace detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <Described R>
void DecodeRecord(Decoding& d, Node n, R& out);

template <Described R>
std::vector<R> DecodeElements(Decoding& d, const Decoding::Slots& slots, std::string_view what) {
    std::vector<R> items;
    items.reserve(static_cast<std::size_t>(slots.count));
    d.Elements(slots, StoredRecord<R>::description.className, what, [&](Node element) { DecodeRecord(d, element, items.emplace_back()); });
    return items;
}

template <typename T>
void DecodeValue(Decoding& d, Node n, const char* name, const Value& v, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = d.Bool(n, name, v);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        out = d.Int32(n, name, v);
    } else if constexpr (std::is_same_v<T, float>) {
        out = d.Single(n, name, v);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        out = d.String(n, name, v);
    } else if constexpr (DescribedEnum<T>) {
        out = static_cast<T>(d.Enum(n, name, v, StoredEnum<T>::className));
    } else if constexpr (IsVector<T>::value) {
        if (v.IsNull()) out.clear();
        else out = DecodeElements<typename T::value_type>(d, d.List(v, n.object, name), name);
    } else {
        static_assert(!sizeof(T), "a member type the files cannot hold");
    }
}

template <typename T>
TypeRef TypeOf();

template <Described R>
void DecodeRecord(Decoding& d, Node n, R& out) {
    std::apply(
        [&](const auto&... member) {
            const std::array<const char*, sizeof...(member)> known{member.name...};
            auto one = [&](const auto& m) {
                if (const Value* v = d.Member(n, m.name)) {
                    DecodeValue(d, n, m.name, *v, out.*(m.field));
                    return;
                }
                d.CheckNotRenamed(n, m.name, TypeOf<std::remove_cvref_t<decltype(out.*(m.field))>>(), known);
            };
            (one(member), ...);
        },
        StoredRecord<R>::description.members);
}

template <typename T>
struct RootShape;

template <Described R>
struct RootShape<ArrayFile<R>> {
    static ArrayFile<R> Decode(Decoding& d) { return {DecodeElements<R>(d, d.Array(d.Root(), "the root"), "the root")}; }
};
template <Described R>
struct RootShape<ListFile<R>> {
    static ListFile<R> Decode(Decoding& d) { return {DecodeElements<R>(d, d.List(d.Root(), nullptr, "the root"), "the root")}; }
};
template <>
struct RootShape<StringFile> {
    static StringFile Decode(Decoding& d) { return {d.RootString()}; }
};

// What each member type is declared as in a class record.
template <typename T>
TypeRef TypeOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return TypeRef::Primitive(PrimitiveType::Boolean);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return TypeRef::Primitive(PrimitiveType::Int32);
    } else if constexpr (std::is_same_v<T, float>) {
        return TypeRef::Primitive(PrimitiveType::Single);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return TypeRef::String();
    } else if constexpr (DescribedEnum<T>) {
        return TypeRef::Class(StoredEnum<T>::className, kGameLibrary);
    } else if constexpr (IsVector<T>::value) {
        return TypeRef::SystemClass(GraphBuilder::ListTypeName(StoredRecord<typename T::value_type>::description.className, kGameLibrary));
    } else {
        static_assert(!sizeof(T), "a member type the files cannot hold");
    }
}

template <Described R>
Value EncodeRecord(GraphBuilder& b, const R& r);

template <typename T>
Value EncodeValue(GraphBuilder& b, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return Value::Bool(v);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return Value::Int32(v);
    } else if constexpr (std::is_same_v<T, float>) {
        return Value::Single(v);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return b.OptionalString(v);
    } else if constexpr (DescribedEnum<T>) {
        return b.Enum(StoredEnum<T>::className, kGameLibrary, static_cast<std::int32_t>(v));
    } else if constexpr (IsVector<T>::value) {
        std::vector<Value> items;
        items.reserve(v.size());
        for (const auto& r : v) items.push_back(EncodeRecord(b, r));
        return b.ClassList(StoredRecord<typename T::value_type>::description.className, kGameLibrary, items);
    } else {
        static_assert(!sizeof(T), "a member type the files cannot hold");
    }
}

template <Described R>
ClassInfo MakeClassInfo() {
    ClassInfo info;
    info.name = StoredRecord<R>::description.className;
    info.library = kGameLibrary;
    std::apply(
        [&](const auto&... m) {
            (info.memberNames.emplace_back(m.name), ...);
            (info.memberTypes.push_back(TypeOf<typename std::remove_cvref_t<decltype(m)>::Type>()), ...);
        },
        StoredRecord<R>::description.members);
    return info;
}

template <Described R>
Value EncodeRecord(GraphBuilder& b, const R& r) {
    std::vector<Value> values;
    std::apply([&](const auto&... m) { (values.push_back(EncodeValue(b, r.*(m.field))), ...); },
               StoredRecord<R>::description.members);
    static const ClassInfo info = MakeClassInfo<R>();
    return b.Object(b.Class(info), std::move(values));
}

}  // namespace detail

class RecordCodec {
public:
    template <typename T>
    static Result<T> Decode(const Graph& graph) {
        try {
            Decoding d(graph);
            if constexpr (Described<T>) {
                T out{};
                detail::DecodeRecord(d, d.Class(d.Root(), StoredRecord<T>::description.className, nullptr, "the root"), out);
                return out;
            } else {
                return detail::RootShape<T>::Decode(d);
            }
        } catch (const StreamFault& fault) {
            return fault.Error();
        }
    }

    template <typename T>
    static Result<T> Read(std::span<const std::uint8_t> bytes) {
        Result<Graph> graph = ReadGraph(bytes);
        if (!graph) return graph.Error();
        return Decode<T>(graph.Get());
    }

    // The object graph of the data, as the formatter would see it.
    template <typename T>
    static Graph Encode(const T& data) {
        GraphBuilder b;
        if constexpr (Described<T>) {
            return b.Finish(detail::EncodeRecord(b, data));
        } else if constexpr (std::is_same_v<T, StringFile>) {
            return b.Finish(b.String(data.text));
        } else {
            using R = typename decltype(data.items)::value_type;
            std::vector<Value> items;
            for (const R& r : data.items) items.push_back(detail::EncodeRecord(b, r));
            if constexpr (std::is_same_v<T, ArrayFile<R>>) {
                return b.Finish(b.ClassArray(StoredRecord<R>::description.className, kGameLibrary, items));
            } else {
                return b.Finish(b.ClassList(StoredRecord<R>::description.className, kGameLibrary, items));
            }
        }
    }

    // The bytes straight from the records; the same as writing Encode(data).
    template <typename T>
    static std::vector<std::uint8_t> Write(const T& data) {
        return RecordWriter::Write(data);
    }

    // The class record a described class is written with.
    template <Described R>
    static ClassInfo ClassInfoOf() {
        return detail::MakeClassInfo<R>();
    }

private:
    static Result<Graph> ReadGraph(std::span<const std::uint8_t> bytes);
};

}  // namespace Scripts::Database::Nrbf
