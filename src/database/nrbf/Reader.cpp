/*
 * Parses a .NET remoting binary stream in one forward pass, then finishes the graph in memory. Run
 * reads the header and loops over the top-level records; the class and array readers call
 * ReadValueSlot for their contents, and it calls back into them for records nested inline. Objects
 * and strings are entered under their stream id as they are read, while references are queued,
 * because a target may come later. After the end record the queue is patched, the root looked up
 * and the shape checked, in that order. A StreamFault thrown on the way becomes an error Result in
 * Reader::Read.
 */
#include "database/nrbf/Reader.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/nrbf/ByteReader.h"

namespace Scripts::Database::Nrbf {

namespace {

constexpr int kMaxRank = 32;

std::string Num(std::int64_t v) { return std::to_string(v); }

// A reference whose target may come later in the stream; patched once all is read.
struct Pending {
    // Picks the alternative of the holder's body that ResolveReferences patches, ArrayObject or
    // ClassObject; the wrong one would make std::get throw.
    bool inArray;
    // An index, not a pointer, so it still holds after more objects are added.
    Index object;
    // Null elements are not stored, so in an array of null, null, reference the reference fills
    // slot 2 but has position 0.
    std::size_t position;  // member index, or position in the array's items
    std::int32_t id;
    // Kept so that a target missing at the end can still be reported where the reference stood.
    std::size_t offset;
};

// Stream ids to what they name. The formatter numbers from 1 up and a record
// that takes an id is five bytes at least, so ids up to a quarter of the
// stream's size sit in flat tables; others (only odd streams have them) go to
// a map. Flat tables so cost at most a few bytes per byte of input.
template <typename T>
class IdTable {
public:
    explicit IdTable(std::size_t bound) : _bound(bound) {}

    // Slot 0 stands for the map, so id 0 is looked up there too. The bool beside each value tells
    // a taken slot from one that resize merely filled in. The pointer is good only until the next
    // Add, which may move the table.
    const T* Find(std::int32_t id) const {
        if (std::size_t at = Slot(id)) {
            const auto& table = id > 0 ? _positive : _negative;
            return at < table.size() && table[at].second ? &table[at].first : nullptr;
        }
        auto it = _far.find(id);
        return it == _far.end() ? nullptr : &it->second;
    }
    bool Contains(std::int32_t id) const { return Find(id) != nullptr; }
    // One more than the ids, because slot 0 of a flat table stays unused.
    void Reserve(std::size_t ids) { _positive.reserve(std::min(ids, _bound) + 1); }
    // False when the id is taken.
    bool Add(std::int32_t id, T value) {
        if (std::size_t at = Slot(id)) {
            auto& table = id > 0 ? _positive : _negative;
            // Adding id 5 to an empty table makes six slots, 0 to 5, of which only the last is
            // marked taken.
            if (at >= table.size()) table.resize(at + 1);
            if (table[at].second) return false;
            table[at] = {std::move(value), true};
            return true;
        }
        return _far.emplace(id, std::move(value)).second;
    }

private:
    // The flat slot of an id, or 0 when it goes to the map.
    std::size_t Slot(std::int32_t id) const {
        // Widened before negating, since the magnitude of the lowest int32 does not fit an int32.
        // For a stream of 400 bytes the bound is 116: id 116 takes slot 116, id -3 takes slot 3 of
        // the negative table, and id 117 goes to the map.
        const std::int64_t magnitude = id > 0 ? std::int64_t{id} : -std::int64_t{id};
        return static_cast<std::uint64_t>(magnitude) <= _bound ? static_cast<std::size_t>(magnitude) : 0;
    }

    std::size_t _bound;
    std::vector<std::pair<T, bool>> _positive;
    std::vector<std::pair<T, bool>> _negative;
    std::unordered_map<std::int32_t, T> _far;
};

// What one value record turned out to be.
struct ValueSlot {
    // Left at its default for a null, a null run and a reference alike, so a caller has to test
    // the other two fields before it trusts this one.
    Value value;
    std::int32_t reference = 0;  // nonzero: a MemberReference to this id
    std::int32_t nulls = 0;      // nonzero: a run of this many null slots
    std::size_t offset = 0;
};

// Serves one stream: Run moves the graph out at the end, so a second call would have nothing to
// work on.
class StreamParser {
public:
    // The depth limit is raised to 1 at least, so that a lone object always fits. The 16 added to
    // the id bound keeps low ids in the flat tables even when the stream is tiny.
    StreamParser(std::span<const std::uint8_t> bytes, const ReadOptions& options)
        : _in(bytes), _maxDepth(std::max(1, options.maxDepth)), _byId(bytes.size() / 4 + 16), _classById(bytes.size() / 4 + 16) {
        // Room for what a file of this size usually holds, so the tables grow
        // once at most; a hostile stream's record counts are not trusted here.
        const std::size_t likely = std::min<std::size_t>(bytes.size() / 32, 4096);
        // A stream of 3,200 bytes gives likely = 100: room for 100 objects, 50 strings and 200
        // ids. From 131,072 bytes up likely stays at 4,096.
        _graph.objects.reserve(likely);
        _graph.strings.reserve(likely / 2);
        _graph.classes.reserve(8);
        _pending.reserve(likely);
        _byId.Reserve(likely * 2);
        _classById.Reserve(likely * 2);
    }

    Graph Run() {
        std::int32_t rootId = ReadHeader();
        for (;;) {
            const std::size_t offset = _in.Offset();
            const std::uint8_t kind = _in.U8("record kind");
            if (kind == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
            if (kind == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                ReadLibrary(offset);
                continue;
            }
            if (!IsObjectRecord(kind)) ByteReader::Fail(offset, Unexpected(kind, "at the top level"));
            // The returned value can be dropped, since the record has entered itself in _byId.
            // Depth counts from 1 here, and false marks the object as not standing inline in
            // another.
            ReadObjectRecord(kind, offset, 1, false);
        }
        // Taken right after the end record; Decoding later derives its string budget from this
        // size.
        _graph.sourceSize = _in.Offset();
        // Has to come before CheckShape, which walks the stored values and would otherwise see
        // nulls where the references belong, missing every loop.
        ResolveReferences();
        // The header names the root before any record is read, so it can be looked up only now. It
        // may be a string as well as an object, as _byId holds both.
        const Value* root = _byId.Find(rootId);
        // Offset 1 is where the root id sits, right behind the header's kind byte.
        if (!root) ByteReader::Fail(1, "root object " + Num(rootId) + " is not in the stream");
        _graph.root = *root;
        CheckShape();
        return std::move(_graph);
    }

private:
    static bool IsClassRecord(std::uint8_t kind) { return kind >= 1 && kind <= 5; }
    static bool IsArrayRecord(std::uint8_t kind) {
        return kind == static_cast<std::uint8_t>(RecordType::BinaryArray) || (kind >= 15 && kind <= 17);
    }
    // These are the records that take an object id and so can be the target of a reference.
    // ReadObjectRecord relies on this test having passed.
    static bool IsObjectRecord(std::uint8_t kind) {
        return IsClassRecord(kind) || IsArrayRecord(kind) || kind == static_cast<std::uint8_t>(RecordType::BinaryObjectString);
    }

    static std::string Unexpected(std::uint8_t kind, const char* where) {
        if (kind == static_cast<std::uint8_t>(RecordType::MethodCall) ||
            kind == static_cast<std::uint8_t>(RecordType::MethodReturn)) {
            return RecordTypeName(kind) + " belongs to remoting calls, not to object graphs";
        }
        if (kind == 0) return "a second SerializedStreamHeader (0) " + std::string(where);
        // Depends on RecordTypeName starting its answer with "unknown" for a kind it has no name
        // for; rewording that text would send such kinds to the last line.
        if (RecordTypeName(kind).starts_with("unknown")) return "unknown record kind " + Num(kind);
        return RecordTypeName(kind) + " cannot stand " + where;
    }

    std::int32_t ReadHeader() {
        const std::uint8_t kind = _in.U8("record kind");
        if (kind != 0) ByteReader::Fail(0, "stream does not start with a SerializedStreamHeader (found " + RecordTypeName(kind) + ")");
        std::int32_t rootId = _in.I32("root id");
        // Read only to step over it; the value plays no part in the graph.
        _in.I32("header id");
        const std::size_t versionOffset = _in.Offset();
        std::int32_t major = _in.I32("major version");
        std::int32_t minor = _in.I32("minor version");
        if (major != 1 || minor != 0) {
            ByteReader::Fail(versionOffset, "format version " + Num(major) + "." + Num(minor) + " is not 1.0");
        }
        return rootId;
    }

    void ReadLibrary(std::size_t offset) {
        std::int32_t id = _in.I32("library id");
        std::string name = _in.LengthPrefixedString("library name");
        for (const auto& [known, _] : _libraries)
            if (known == id) ByteReader::Fail(offset, "library id " + Num(id) + " is defined twice");
        _libraries.emplace_back(id, std::move(name));
    }

    // Finds only libraries read so far, so a BinaryLibrary record must precede the class that
    // names it. The returned reference may dangle once ReadLibrary adds another entry, so callers
    // copy the name at once.
    const std::string& Library(std::int32_t id, std::size_t offset) const {
        for (const auto& [known, name] : _libraries)
            if (known == id) return name;
        ByteReader::Fail(offset, "library id " + Num(id) + " was never defined");
    }

    // Checks the id but does not enter it; each caller does that itself, strings after their text
    // and classes and arrays once their object exists. Negative ids are accepted.
    std::int32_t ReadNewId(std::size_t recordOffset) {
        std::int32_t id = _in.I32("object id");
        if (id == 0) ByteReader::Fail(recordOffset, "object id 0 is not a valid id");
        if (_byId.Contains(id)) ByteReader::Fail(recordOffset, "object id " + Num(id) + " is defined twice");
        return id;
    }

    // Rules out negative counts only. Whether the bytes left can fill the count is for the caller
    // to check before it allocates.
    std::int32_t ReadCount(const char* what) {
        const std::size_t offset = _in.Offset();
        std::int32_t n = _in.I32(what);
        if (n < 0) ByteReader::Fail(offset, std::string(what) + " " + Num(n) + " is negative");
        return n;
    }

    // The kind must have passed IsObjectRecord, because whatever is neither a string nor a class
    // is handed to ReadArray. inlineValue matters only to classes, where it ends up as the
    // valueType of a newly defined class.
    Value ReadObjectRecord(std::uint8_t kind, std::size_t offset, int depth, bool inlineValue) {
        if (kind == static_cast<std::uint8_t>(RecordType::BinaryObjectString)) {
            std::int32_t id = ReadNewId(offset);
            Value v = Value::String(_graph.AddString(_in.LengthPrefixedString("string")));
            // Later references to this id get the same Value, so the text is stored once however
            // often it is used.
            _byId.Add(id, v);
            return v;
        }
        if (IsClassRecord(kind)) return ReadClass(static_cast<RecordType>(kind), offset, depth, inlineValue);
        return ReadArray(static_cast<RecordType>(kind), offset, depth);
    }

    // The caller has already read the kind byte; this reads just the details that follow for some
    // kinds, such as a class name. String, Object and the two arrays of them take no further
    // bytes. kindOffset serves only the error for an unknown kind.
    TypeRef ReadTypeInfo(std::uint8_t kind, std::size_t kindOffset) {
        switch (static_cast<BinaryType>(kind)) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                const std::size_t offset = _in.Offset();
                std::uint8_t p = _in.U8("primitive type");
                if (!IsValuePrimitive(p)) {
                    ByteReader::Fail(offset, "primitive type " + PrimitiveTypeName(static_cast<PrimitiveType>(p)) +
                                                 " cannot be a member or element type");
                }
                return kind == 0 ? TypeRef::Primitive(static_cast<PrimitiveType>(p))
                                 : TypeRef::PrimitiveArray(static_cast<PrimitiveType>(p));
            }
            case BinaryType::String: return TypeRef::String();
            case BinaryType::Object: return TypeRef::Object();
            case BinaryType::SystemClass: return TypeRef::SystemClass(_in.LengthPrefixedString("class name"));
            case BinaryType::Class: {
                std::string name = _in.LengthPrefixedString("class name");
                const std::size_t offset = _in.Offset();
                std::int32_t library = _in.I32("library id");
                return TypeRef::Class(std::move(name), Library(library, offset));
            }
            case BinaryType::ObjectArray: return TypeRef::ObjectArray();
            case BinaryType::StringArray: return TypeRef::StringArray();
        }
        ByteReader::Fail(kindOffset, "member type kind " + Num(kind) + " is unknown");
    }

    // Callers must have cleared the type with IsValuePrimitive. Decimal arrives as text and is
    // kept in the graph's strings. Double, Single, TimeSpan and DateTime are passed on as raw bits
    // together with their type, so nothing is rounded or converted here.
    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: return Value::Bool(_in.U8("Boolean") != 0);
            case PrimitiveType::Byte: return Value::Byte(_in.U8("Byte"));
            case PrimitiveType::SByte: return Value::SByte(static_cast<std::int8_t>(_in.U8("SByte")));
            case PrimitiveType::Char: return Value::Char(_in.Utf8Char("Char"));
            case PrimitiveType::Decimal: return Value::Decimal(_graph.AddString(_in.LengthPrefixedString("Decimal")));
            case PrimitiveType::Double: return Value::Primitive(type, _in.U64("Double"));
            case PrimitiveType::Int16: return Value::Int16(static_cast<std::int16_t>(_in.U16("Int16")));
            case PrimitiveType::Int32: return Value::Int32(_in.I32("Int32"));
            case PrimitiveType::Int64: return Value::Int64(static_cast<std::int64_t>(_in.U64("Int64")));
            case PrimitiveType::Single: return Value::Primitive(type, _in.U32("Single"));
            case PrimitiveType::TimeSpan: return Value::Primitive(type, _in.U64("TimeSpan"));
            case PrimitiveType::DateTime: return Value::Primitive(type, _in.U64("DateTime"));
            case PrimitiveType::UInt16: return Value::UInt16(_in.U16("UInt16"));
            case PrimitiveType::UInt32: return Value::UInt32(_in.U32("UInt32"));
            case PrimitiveType::UInt64: return Value::UInt64(_in.U64("UInt64"));
            default: break;
        }
        // Types are checked where they are declared; this is a fault of the reader itself.
        throw std::logic_error("ReadPrimitive called with " + PrimitiveTypeName(type));
    }

    // Reads one record that fills a member or array slots. References are only reported, not
    // looked up, because the caller alone knows the position that has to be patched.
    ValueSlot ReadValueSlot(int depth, bool inArray) {
        for (;;) {
            ValueSlot slot;
            slot.offset = _in.Offset();
            const std::uint8_t kind = _in.U8("record kind");
            switch (static_cast<RecordType>(kind)) {
                // The continue belongs to the for loop, not the switch: a library record fills no
                // slot, so the value itself is still to come.
                case RecordType::BinaryLibrary: ReadLibrary(slot.offset); continue;
                case RecordType::ObjectNull: return slot;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    // A run can cover several slots, while ReadClass takes exactly one value for
                    // each call.
                    if (!inArray) ByteReader::Fail(slot.offset, RecordTypeName(kind) + " stands where one member value belongs");
                    slot.nulls = kind == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256) ? _in.U8("null count")
                                                                                                       : _in.I32("null count");
                    // A run of 0 must fail here, since callers read nulls == 0 as "no run" and
                    // would count one null slot instead.
                    if (slot.nulls <= 0) ByteReader::Fail(slot.offset, "null run of " + Num(slot.nulls) + " slots");
                    return slot;
                }
                case RecordType::MemberReference:
                    slot.reference = _in.I32("reference id");
                    // Likewise a reference of 0 would look to the caller like no reference at all,
                    // and the slot would silently become null.
                    if (slot.reference == 0) ByteReader::Fail(slot.offset, "reference to object id 0");
                    return slot;
                case RecordType::MemberPrimitiveTyped: {
                    const std::size_t typeOffset = _in.Offset();
                    std::uint8_t p = _in.U8("primitive type");
                    if (!IsValuePrimitive(p)) {
                        ByteReader::Fail(typeOffset, "MemberPrimitiveTyped of type " +
                                                         PrimitiveTypeName(static_cast<PrimitiveType>(p)));
                    }
                    // The record carries its own type, so a primitive can stand in a slot that
                    // declares none.
                    slot.value = ReadPrimitive(static_cast<PrimitiveType>(p));
                    return slot;
                }
                default: break;
            }
            if (!IsObjectRecord(kind)) {
                ByteReader::Fail(slot.offset, Unexpected(kind, inArray ? "as an array element" : "as a member value"));
            }
            // Checked before the call that recurses, so _maxDepth also bounds the parser's own
            // call stack. Only inline nesting shows up here; chains made by references are left to
            // CheckShape.
            if (depth >= _maxDepth) ByteReader::Fail(slot.offset, "objects nest deeper than " + Num(_maxDepth) + " levels");
            slot.value = ReadObjectRecord(kind, slot.offset, depth + 1, true);
            return slot;
        }
    }

    Value ReadClass(RecordType kind, std::size_t offset, int depth, bool inlineValue) {
        const std::int32_t id = ReadNewId(offset);
        // An empty body holds the place while the members are read, so the index is fixed early
        // and objects nested inside get later ones. The real body is put in at the end.
        const Index objectIndex = _graph.AddObject(Object{id, offset, ClassObject{}});
        // Entered before the members, so that a nested record using the same id again is refused
        // by ReadNewId.
        _byId.Add(id, Value::Object(objectIndex));

        Index classIndex = 0;
        if (kind == RecordType::ClassWithId) {
            const std::size_t metaOffset = _in.Offset();
            std::int32_t metaId = _in.I32("metadata id");
            const Index* known = _classById.Find(metaId);
            if (!known) {
                ByteReader::Fail(metaOffset, "ClassWithId refers to the class of object " + Num(metaId) +
                                                 ", which no earlier class record defines");
            }
            classIndex = *known;
        } else {
            classIndex = _graph.AddClass(ReadClassInfo(kind, inlineValue));
        }
        // Done for every class record, ClassWithId included, so a later one may name any earlier
        // object of the class: if object 2 defines it and object 5 refers to 2, object 9 may refer
        // to 5. It also comes before the members, which may hold objects of this same class.
        _classById.Add(id, classIndex);

        // Looked up by index each time: reading members adds classes, which may move them.
        const std::size_t typeCount = _graph.classes[classIndex].memberTypes.size();
        // Without declared types typeCount is 0, and each member is then read as a full record.
        const std::size_t count = _graph.classes[classIndex].memberNames.size();
        // ClassWithId takes over a member count without repeating the names, so the check in
        // ReadClassInfo does not cover it: a record of 9 bytes could ask for thousands of values.
        // Each value needs at least one byte, so a larger count cannot be met.
        if (count > _in.Remaining()) {
            ByteReader::Fail(_in.Offset(), Num(static_cast<std::int64_t>(count)) + " member values cannot fit in the " +
                                               Num(static_cast<std::int64_t>(_in.Remaining())) + " bytes left");
        }
        ValueList values(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (i < typeCount) {
                const TypeRef& type = _graph.classes[classIndex].memberTypes[i];
                // Primitive members are bare bytes without a record kind in front. The type
                // reference stays good up to its last use here, because ReadPrimitive adds strings
                // but no classes.
                if (type.binaryType == BinaryType::Primitive) {
                    values[i] = ReadPrimitive(type.primitive);
                    continue;
                }
            }
            ValueSlot slot = ReadValueSlot(depth, false);
            if (slot.reference != 0) {
                // values[i] stays null until ResolveReferences fills it.
                _pending.push_back(Pending{false, objectIndex, i, slot.reference, slot.offset});
            } else {
                values[i] = slot.value;
            }
        }
        // Indexed afresh rather than through a kept reference, as nested objects may have moved
        // the vector.
        _graph.objects[objectIndex].body = ClassObject{classIndex, std::move(values)};
        return Value::Object(objectIndex);
    }

    // Reads the fields in stream order: name, member count, member names, then the type kinds and
    // their infos if the record has them, and last the library id if the class has one.
    ClassInfo ReadClassInfo(RecordType kind, bool inlineValue) {
        ClassInfo info;
        info.valueType = inlineValue;
        info.name = _in.LengthPrefixedString("class name");
        const std::size_t countOffset = _in.Offset();
        const std::int32_t count = ReadCount("member count");
        // Each name takes at least its length byte, so more members than bytes left cannot be
        // real. Testing this first keeps the reserve below within the size of the input.
        if (static_cast<std::size_t>(count) > _in.Remaining()) {
            ByteReader::Fail(countOffset, "member count " + Num(count) + " is more than the " +
                                              Num(static_cast<std::int64_t>(_in.Remaining())) + " bytes left");
        }
        info.memberNames.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) info.memberNames.push_back(_in.LengthPrefixedString("member name"));

        const bool withTypes = kind == RecordType::ClassWithMembersAndTypes || kind == RecordType::SystemClassWithMembersAndTypes;
        info.hasMemberTypes = withTypes;
        if (withTypes) {
            // The kinds stand in a row, then the infos they call for.
            const std::size_t kindsOffset = _in.Offset();
            std::array<std::uint8_t, 16> few{};
            std::vector<std::uint8_t> many(count > 16 ? static_cast<std::size_t>(count) : 0);
            // Up to 16 kinds fit the array on the stack; only larger classes pay for a heap
            // allocation.
            std::uint8_t* kinds = count > 16 ? many.data() : few.data();
            for (std::int32_t i = 0; i < count; ++i) {
                const std::size_t offset = _in.Offset();
                kinds[i] = _in.U8("member type");
                if (kinds[i] > 7) ByteReader::Fail(offset, "member type kind " + Num(kinds[i]) + " is unknown");
            }
            info.memberTypes.reserve(static_cast<std::size_t>(count));
            for (std::int32_t i = 0; i < count; ++i) {
                info.memberTypes.push_back(ReadTypeInfo(kinds[i], kindsOffset + static_cast<std::size_t>(i)));
            }
        }
        // The two system kinds carry no library id, so their library keeps its default.
        if (kind == RecordType::ClassWithMembersAndTypes || kind == RecordType::ClassWithMembers) {
            const std::size_t offset = _in.Offset();
            info.library = Library(_in.I32("library id"), offset);
        }
        return info;
    }

    Value ReadArray(RecordType kind, std::size_t offset, int depth) {
        const std::int32_t id = ReadNewId(offset);
        ArrayObject array;
        array.record = kind;
        // In the one-dimensional records the length comes next. BinaryArray moves this past its
        // shape and rank, so that size errors point at the first length.
        std::size_t lengthOffset = _in.Offset();
        if (kind == RecordType::BinaryArray) {
            const std::size_t shapeOffset = _in.Offset();
            std::uint8_t shape = _in.U8("array shape");
            if (shape > 5) ByteReader::Fail(shapeOffset, "array shape " + Num(shape) + " is unknown");
            array.shape = static_cast<BinaryArrayType>(shape);
            const std::size_t rankOffset = _in.Offset();
            std::int32_t rank = _in.I32("array rank");
            if (rank < 1 || rank > kMaxRank) ByteReader::Fail(rankOffset, "array rank " + Num(rank) + " is not between 1 and 32");
            lengthOffset = _in.Offset();
            // The limit is tested after every factor, so both operands stay below 2^31 and the
            // 64-bit product cannot overflow. Lengths 3 and 4 give 12; 70,000 and 70,000 give
            // 4,900,000,000 and fail. A length of 0 makes the whole array empty.
            std::int64_t total = 1;
            for (std::int32_t r = 0; r < rank; ++r) {
                std::int32_t n = ReadCount("array length");
                array.lengths.push_back(n);
                total *= n;
                if (total > 0x7FFFFFFF) ByteReader::Fail(lengthOffset, "array of more than 2^31-1 elements");
            }
            array.length = static_cast<std::int32_t>(total);
            // One lower bound for each dimension follows after all the lengths, and only for the
            // shapes that have them.
            if (HasLowerBounds(array.shape)) {
                for (std::int32_t r = 0; r < rank; ++r) array.lowerBounds.push_back(_in.I32("array lower bound"));
            }
            const std::size_t typeOffset = _in.Offset();
            array.elementType = ReadTypeInfo(_in.U8("element type"), typeOffset);
        } else {
            array.length = ReadCount("array length");
            // Filled for one dimension too, so lengths holds an entry for each dimension whichever
            // record the array came from.
            array.lengths.push_back(array.length);
            if (kind == RecordType::ArraySinglePrimitive) {
                const std::size_t typeOffset = _in.Offset();
                std::uint8_t p = _in.U8("primitive type");
                if (!IsValuePrimitive(p)) {
                    ByteReader::Fail(typeOffset, "array of " + PrimitiveTypeName(static_cast<PrimitiveType>(p)) + " values");
                }
                array.elementType = TypeRef::Primitive(static_cast<PrimitiveType>(p));
            } else {
                array.elementType = kind == RecordType::ArraySingleString ? TypeRef::String() : TypeRef::Object();
            }
        }

        // As in ReadClass, the object is entered before its contents with a class body as
        // placeholder. The array is built in a local variable, because nested records may move the
        // objects meanwhile.
        const Index objectIndex = _graph.AddObject(Object{id, offset, ClassObject{}});
        _byId.Add(id, Value::Object(objectIndex));

        if (array.elementType.binaryType == BinaryType::Primitive) {
            const PrimitiveType p = array.elementType.primitive;
            // 1,000 Int32 values need 4,000 bytes. A type whose size comes back below 1 is counted
            // as one byte per value, which gives a lower bound rather than the exact need.
            const std::int64_t least = std::int64_t{array.length} * std::max(1, PrimitiveSize(p));
            if (least > static_cast<std::int64_t>(_in.Remaining())) {
                ByteReader::Fail(lengthOffset, "array of " + Num(array.length) + " " + PrimitiveTypeName(p) + " values needs " +
                                                   Num(least) + " bytes, " + Num(static_cast<std::int64_t>(_in.Remaining())) + " left");
            }
            array.items.reserve(static_cast<std::size_t>(array.length));
            // Every element is stored here, zeros included, so an item's position and its index
            // are the same; in the other branch they can differ.
            for (std::int32_t i = 0; i < array.length; ++i) array.items.push_back(ArrayItem{i, ReadPrimitive(p)});
        } else {
            // Only non-null elements are kept, and the smallest of those records takes three bytes.
            array.items.reserve(std::min(static_cast<std::size_t>(array.length), _in.Remaining() / 3));
            // Counts slots of the array, while items grows only by what is stored. Five slots
            // holding a string, a run of three nulls and a reference give two items, with indices
            // 0 and 4.
            std::int32_t i = 0;
            while (i < array.length) {
                ValueSlot slot = ReadValueSlot(depth, true);
                if (slot.nulls != 0) {
                    // Compared with the slots left instead of adding first, so a huge run cannot
                    // overflow i.
                    if (slot.nulls > array.length - i) {
                        ByteReader::Fail(slot.offset, "null run of " + Num(slot.nulls) + " overruns the array (" +
                                                          Num(array.length - i) + " slots left)");
                    }
                    i += slot.nulls;
                    continue;
                }
                if (slot.reference != 0) {
                    // The size before the push is the position the next item will get. The null
                    // pushed with it is a placeholder; an element that really is null leaves no
                    // item.
                    _pending.push_back(Pending{true, objectIndex, array.items.size(), slot.reference, slot.offset});
                    array.items.push_back(ArrayItem{i, Value::Null()});
                } else if (!slot.value.IsNull()) {
                    array.items.push_back(ArrayItem{i, slot.value});
                }
                ++i;
            }
        }
        _graph.objects[objectIndex].body = std::move(array);
        return Value::Object(objectIndex);
    }

    void ResolveReferences() {
        // By now every id is known and every body is final, which std::get below needs. Only the
        // Value is copied, so several references to one id lead to the same object.
        for (const Pending& p : _pending) {
            const Value* target = _byId.Find(p.id);
            if (!target) {
                ByteReader::Fail(p.offset, "reference to object " + Num(p.id) + ", which the stream never defines");
            }
            Object& holder = _graph.objects[p.object];
            if (p.inArray) {
                std::get<ArrayObject>(holder.body).items[p.position].value = *target;
            } else {
                std::get<ClassObject>(holder.body).values[p.position] = *target;
            }
        }
    }

    // No object may reach itself, and no chain of objects may run deeper than
    // the limit; a depth-first walk with an explicit stack checks both.
    void CheckShape() {
        // Height is the number of objects on the longest chain from an object downward. In A
        // holding B holding C, C gets 1, B 2 and A 3, which passes a limit of 3 and fails a limit
        // of 2.
        const std::size_t n = _graph.objects.size();
        struct Mark {
            std::uint8_t state = 0;  // 0 unseen, 1 on the walk, 2 done
            // While the object is on the walk this is the greatest height among its finished
            // children; 1 is added when it is done, so a leaf ends at 1.
            int height = 0;
        };
        std::vector<Mark> marks(n);
        struct Frame {
            Index object;
            // The next value or item to look at, so that the walk goes on behind a child once that
            // child is done.
            std::size_t cursor;
        };
        std::vector<Frame> stack;
        // No object is on the stack twice and its size stops at _maxDepth, so this room is enough
        // and the stack is not reallocated.
        stack.reserve(std::min<std::size_t>(n, static_cast<std::size_t>(_maxDepth)) + 1);
        // Each object is tried as a start, not the root alone, so parts the root does not reach
        // are checked as well. Those already walked are skipped, so each object is expanded once.
        for (Index start = 0; start < n; ++start) {
            if (marks[start].state != 0) continue;
            marks[start].state = 1;
            stack.push_back(Frame{start, 0});
            while (!stack.empty()) {
                Frame& top = stack.back();
                const Object& object = _graph.objects[top.object];
                Value child;
                bool found = false;
                if (const ClassObject* c = object.AsClass()) {
                    while (top.cursor < c->values.size() && !found) {
                        child = c->values[top.cursor++];
                        found = child.IsObject();
                    }
                } else if (const ArrayObject* a = object.AsArray()) {
                    while (top.cursor < a->items.size() && !found) {
                        child = a->items[top.cursor++].value;
                        found = child.IsObject();
                    }
                }
                if (found) {
                    const Index c = child.ObjectIndex();
                    // State 1 means the child is still on the stack, so it is an ancestor of the
                    // current object or that object itself.
                    if (marks[c].state == 1) {
                        ByteReader::Fail(_graph.objects[c].offset,
                                         "reference loop through object " + Num(_graph.objects[c].id));
                    }
                    if (marks[c].state == 0) {
                        // Catches a chain that is too deep as it is walked, before the stack grows
                        // past the limit.
                        if (stack.size() >= static_cast<std::size_t>(_maxDepth)) {
                            ByteReader::Fail(_graph.objects[c].offset,
                                             "objects nest deeper than " + Num(_maxDepth) + " levels");
                        }
                        marks[c].state = 1;
                        stack.push_back(Frame{c, 0});
                    } else {
                        // A finished child is not walked again; its stored height is all its
                        // holder needs.
                        marks[top.object].height = std::max(marks[top.object].height, marks[c].height);
                    }
                    continue;
                }
                // Copied out because top refers to the frame that pop_back removes.
                const Index done = top.object;
                marks[done].height += 1;
                // Needed beside the stack test, which does not see the depth below finished
                // objects. With a limit of 3, let A holding B be done, giving A height 2. If X
                // holds Y and Y holds A, the stack never exceeds two frames, yet Y gets 3 and X
                // gets 4 and fails.
                if (marks[done].height > _maxDepth) {
                    ByteReader::Fail(object.offset, "objects nest deeper than " + Num(_maxDepth) + " levels");
                }
                marks[done].state = 2;
                stack.pop_back();
                // Hands the finished height up to the holder, which is now on top again.
                if (!stack.empty()) marks[stack.back().object].height = std::max(marks[stack.back().object].height, marks[done].height);
            }
        }
    }

    ByteReader _in;
    int _maxDepth;
    Graph _graph;
    IdTable<Value> _byId;       // objects and strings by stream id
    IdTable<Index> _classById;  // object id -> its class, for ClassWithId
    std::vector<std::pair<std::int32_t, std::string>> _libraries;
    std::vector<Pending> _pending;
};

}  // namespace

Result<Graph> Reader::Read(std::span<const std::uint8_t> bytes, const ReadOptions& options) {
    try {
        // Only StreamFault is caught; std::bad_alloc or the std::logic_error from ReadPrimitive
        // goes on to the caller.
        return StreamParser(bytes, options).Run();
    } catch (const StreamFault& fault) {
        return fault.Error();
    }
}

}  // namespace Scripts::Database::Nrbf
