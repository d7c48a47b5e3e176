/*
 * Turns a tree of records into a finished byte stream by walking the member descriptions at
 * compile time. Write puts out the header and the root, Drain then writes the queued lists, arrays
 * and records first in, first out, and the end mark closes the stream. An object below the root
 * gets its id where it is referred to and its record later, which makes the order breadth first.
 * The queue and the string tables hold pointers and views into the caller's data, so that data
 * must stay alive and unchanged until Write returns.
 */
#pragma once
// Writes described records (database/StoredRecord.h) straight to the bytes
// the .NET formatter gives them, with no object graph in between: the same
// order as Writer (objects breadth first from the root, ids from one running
// counter, the library record before the first class that needs it, value
// types inline under negative ids, a class's metadata once and ClassWithId
// after, equal strings written once, null runs collapsed).
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "database/StoredRecord.h"
#include "database/nrbf/GraphBuilder.h"
#include "database/nrbf/RecordKinds.h"

namespace Scripts::Database::Nrbf {

class RecordWriter {
public:
    // T is a described class, an ArrayFile<R>, a ListFile<R> or a StringFile.
    template <typename T>
    static std::vector<std::uint8_t> Write(const T& root) {
        RecordWriter w;
        w.Header();
        // The tests that name root.items come last, so they are compiled only for the file kinds
        // that hold items. Whichever branch runs, the root gets id 1, as the header says. For a
        // ListFile of two records the library is then 2, the slot array 3 and the records 4 and 5.
        if constexpr (std::is_same_v<T, StringFile>) {
            w.StringRecord(root.text);
        } else if constexpr (Described<T>) {
            w.WriteRecord<T>(&root, w.NextId());
        } else if constexpr (std::is_same_v<T, ArrayFile<typename decltype(root.items)::value_type>>) {
            w.WriteArray<typename decltype(root.items)::value_type>(&root.items, w.NextId());
        } else {
            w.WriteList<typename decltype(root.items)::value_type>(&root.items, w.NextId());
        }
        w.Drain();
        w.U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
        return w.Take();
    }

private:
    RecordWriter();

    // An object whose record comes later, when the queue reaches it.
    struct Pending {
        // A plain function pointer with an untyped object. The lambdas stored here capture nothing
        // and cast the pointer back, so the type in the cast must be the type that was queued.
        void (*write)(RecordWriter&, const void* object, std::int32_t id);
        const void* object;
        std::int32_t id;
    };

    template <typename T>
    struct IsVector : std::false_type {};
    template <typename T>
    struct IsVector<std::vector<T>> : std::true_type {};

    // One address per class, standing for it in the class table.
    template <typename T>
    struct ClassKey {
        static constexpr char key = 0;
    };
    // A tag that is never defined: it gives the list of R a key of its own, apart from the key of
    // R.
    template <typename R>
    struct ListOf;

    // The vector's size is the room there is, and _size is the bytes used. Growth at least doubles
    // the room, so many small writes stay cheap. It may also move the storage, so take a pointer
    // into _out only after this call.
    void Ensure(std::size_t n) {
        if (_size + n > _out.size()) _out.resize(std::max(_out.size() * 2, _size + n));
    }
    void U8(std::uint8_t v) {
        Ensure(1);
        _out[_size++] = v;
    }
    // Lowest byte first, whatever the machine's own order: 5 gives 05 00 00 00, and -1 through I32
    // gives FF four times.
    void U32(std::uint32_t v) {
        Ensure(4);
        std::uint8_t* at = _out.data() + _size;
        at[0] = static_cast<std::uint8_t>(v);
        at[1] = static_cast<std::uint8_t>(v >> 8);
        at[2] = static_cast<std::uint8_t>(v >> 16);
        at[3] = static_cast<std::uint8_t>(v >> 24);
        _size += 4;
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void Text(std::string_view s);

    std::int32_t NextId() { return _next++; }
    void Header();
    // The game library's id, writing its record on first use.
    std::int32_t Library();
    // The id of the first object written with this class, or 0 when none yet.
    std::int32_t ClassId(const void* key) const;
    // Call this only after ClassId has given 0 for the key, with the id of the record that carries
    // the full metadata, because later ClassWithId records point at it.
    void RememberClass(const void* key, std::int32_t id) { _classes.push_back({key, id}); }
    void StringRecord(std::string_view s);
    void NullRun(std::int64_t n);
    void Reference(std::int32_t id);
    void Queue(void (*write)(RecordWriter&, const void*, std::int32_t), const void* object, std::int32_t id) {
        _queue.push_back(Pending{write, object, id});
    }
    void Drain();
    std::vector<std::uint8_t> Take();

    template <typename T>
    static constexpr BinaryType BinaryTypeOf() {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, float>) {
            return BinaryType::Primitive;
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            return BinaryType::String;
        } else if constexpr (DescribedEnum<T>) {
            return BinaryType::Class;
        } else if constexpr (IsVector<T>::value) {
            return BinaryType::SystemClass;
        } else {
            static_assert(!sizeof(T), "a member type the files cannot hold");
        }
    }

    // Writes the detail that belongs to the kind from BinaryTypeOf, so the two must change
    // together: a primitive's type, an enum's class name and library, a list's full type name. A
    // string has no detail and passes through without writing.
    template <typename T>
    void TypeInfo(std::int32_t library) {
        if constexpr (std::is_same_v<T, bool>) {
            U8(static_cast<std::uint8_t>(PrimitiveType::Boolean));
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
        } else if constexpr (std::is_same_v<T, float>) {
            U8(static_cast<std::uint8_t>(PrimitiveType::Single));
        } else if constexpr (DescribedEnum<T>) {
            Text(StoredEnum<T>::className);
            I32(library);
        } else if constexpr (IsVector<T>::value) {
            static const std::string name = GraphBuilder::ListTypeName(StoredRecord<typename T::value_type>::description.className, kGameLibrary);
            Text(name);
        }
    }

    template <typename T>
    void MemberValue(const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            U8(v ? 1 : 0);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            I32(v);
        } else if constexpr (std::is_same_v<T, float>) {
            U32(std::bit_cast<std::uint32_t>(v));
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            // A string's record stands in place, unlike a list's. An absent string is a null
            // record, while an empty one is a real string with an id.
            if (v) StringRecord(*v);
            else U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
        } else if constexpr (DescribedEnum<T>) {
            WriteEnum<T>(static_cast<std::int32_t>(v));
        } else if constexpr (IsVector<T>::value) {
            using R = typename T::value_type;
            // The list is only referred to here and is written when the queue reaches it. &v is
            // the address of the member in the caller's record, not of a copy, so it still holds
            // by then. An empty vector becomes a list with no items, not a null.
            const std::int32_t id = NextId();
            Queue([](RecordWriter& w, const void* o, std::int32_t i) { w.WriteList<R>(static_cast<const T*>(o), i); }, &v, id);
            Reference(id);
        }
    }

    template <typename E>
    void WriteEnum(std::int32_t value) {
        // The number comes from the shared counter and only the sign changes: with the counter at
        // 6 the id is -6 and the next object gets 7. A negative id is still not 0, so the test of
        // ClassId below works for enums too.
        const std::int32_t id = -NextId();
        const void* key = &ClassKey<E>::key;
        if (const std::int32_t meta = ClassId(key)) {
            U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
            I32(id);
            I32(meta);
        } else {
            // The record around this member has already had the library written, so this only
            // fetches the id and puts no library record among the member values.
            const std::int32_t library = Library();
            U8(static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes));
            I32(id);
            Text(StoredEnum<E>::className);
            I32(1);
            Text("value__");
            U8(static_cast<std::uint8_t>(BinaryType::Primitive));
            U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
            I32(library);
            RememberClass(key, id);
        }
        I32(value);
    }

    // The first record of a class carries its names and types, and later ones carry only the id of
    // that first record. The values follow in both cases in the order of the description, so they
    // match the names written once.
    template <Described R>
    void WriteRecord(const R* r, std::int32_t id) {
        const void* key = &ClassKey<R>::key;
        const auto& members = StoredRecord<R>::description.members;
        if (const std::int32_t meta = ClassId(key)) {
            U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
            I32(id);
            I32(meta);
        } else {
            // Must come before the kind byte, since on first use it writes a whole record of its
            // own.
            const std::int32_t library = Library();
            U8(static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes));
            I32(id);
            Text(StoredRecord<R>::description.className);
            std::apply(
                [&](const auto&... m) {
                    // The format wants separate runs: the count, all names, all kind bytes, then
                    // all details. Comma folds go left to right, which keeps every run in member
                    // order.
                    I32(static_cast<std::int32_t>(sizeof...(m)));
                    (Text(m.name), ...);
                    (U8(static_cast<std::uint8_t>(BinaryTypeOf<typename std::remove_cvref_t<decltype(m)>::Type>())), ...);
                    (TypeInfo<typename std::remove_cvref_t<decltype(m)>::Type>(library), ...);
                },
                members);
            I32(library);
            RememberClass(key, id);
        }
        std::apply([&](const auto&... m) { (MemberValue(r->*(m.field)), ...); }, members);
    }

    // Writes the list object alone: a reference to its slot array, then _size and _version. The
    // array takes its id here and is queued, so a list of three items ends with the reference, 3
    // and 3.
    template <Described R>
    void WriteList(const std::vector<R>* items, std::int32_t id) {
        const void* key = &ClassKey<ListOf<R>>::key;
        if (const std::int32_t meta = ClassId(key)) {
            U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
            I32(id);
            I32(meta);
        } else {
            const std::int32_t library = Library();
            static const std::string name = GraphBuilder::ListTypeName(StoredRecord<R>::description.className, kGameLibrary);
            static const std::string arrayName = std::string(StoredRecord<R>::description.className) + "[]";
            U8(static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes));
            I32(id);
            Text(name);
            I32(3);
            Text("_items");
            Text("_size");
            Text("_version");
            U8(static_cast<std::uint8_t>(BinaryType::Class));
            U8(static_cast<std::uint8_t>(BinaryType::Primitive));
            U8(static_cast<std::uint8_t>(BinaryType::Primitive));
            // The details for the three kinds above, in the same order: _items needs a class name
            // and a library, the two counts a primitive type each.
            Text(arrayName);
            I32(library);
            U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
            U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
            RememberClass(key, id);
        }
        // As if filled by Add from empty: the version counts the additions.
        const std::int32_t arrayId = NextId();
        Queue([](RecordWriter& w, const void* o, std::int32_t i) {
            const auto* v = static_cast<const std::vector<R>*>(o);
            // The capacity can exceed the number of items; WriteSlots fills the difference with
            // nulls.
            w.WriteSlots<R>(v, i, GraphBuilder::ListCapacity(v->size()));
        }, items, arrayId);
        Reference(arrayId);
        I32(static_cast<std::int32_t>(items->size()));
        I32(static_cast<std::int32_t>(items->size()));
    }

    template <Described R>
    void WriteArray(const std::vector<R>* items, std::int32_t id) {
        WriteSlots<R>(items, id, static_cast<std::int32_t>(items->size()));
    }

    // A single-dimension array of `slots` slots: the items, then nulls.
    template <Described R>
    void WriteSlots(const std::vector<R>* items, std::int32_t id, std::int32_t slots) {
        const std::int32_t library = Library();
        U8(static_cast<std::uint8_t>(RecordType::BinaryArray));
        I32(id);
        U8(static_cast<std::uint8_t>(BinaryArrayType::Single));
        I32(1);
        I32(slots);
        U8(static_cast<std::uint8_t>(BinaryType::Class));
        Text(StoredRecord<R>::description.className);
        I32(library);
        // The loop variable must stay a reference: its address is queued, and a copy would be gone
        // when Drain gets to it.
        for (const R& r : *items) {
            const std::int32_t element = NextId();
            Queue([](RecordWriter& w, const void* o, std::int32_t i) { w.WriteRecord<R>(static_cast<const R*>(o), i); }, &r, element);
            Reference(element);
        }
        NullRun(slots - static_cast<std::int64_t>(items->size()));
    }

    std::vector<std::uint8_t> _out;
    std::size_t _size = 0;
    // Starts at 1 to match the root id in the header, which leaves 0 free to mean "none yet" in
    // _library and ClassId.
    std::int32_t _next = 1;
    std::int32_t _library = 0;
    struct ClassEntry {
        const void* key;
        std::int32_t id;
    };
    std::vector<ClassEntry> _classes;
    // Entries are not removed; _head marks the next one to write.
    std::vector<Pending> _queue;
    std::size_t _head = 0;
    // Equal strings are written once: a short list searched in turn, and a
    // map once there are many.
    struct StringEntry {
        std::string_view text;
        std::int32_t id;
    };
    // Not added to any more once _manyStrings has taken over.
    std::vector<StringEntry> _strings;
    std::unordered_map<std::string_view, std::int32_t> _manyStrings;
};

}  // namespace Scripts::Database::Nrbf
