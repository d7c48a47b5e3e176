/*
 * Serialises a Graph into a byte vector, using one Emitter per call to hold the output and the id
 * tables. Run writes the stream header, then drains a queue of object indices; while one object is
 * written, the references it meets give further objects an id and put them on the queue. Ids are
 * taken at first meeting, so the order of calls decides the numbering. Libraries are records of
 * their own and must be written before the record that uses them begins. A graph that breaks a
 * checked rule ends in an exception, and the bytes gathered so far are dropped with the Emitter.
 */
#include "database/nrbf/Writer.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Scripts::Database::Nrbf {

namespace {

// Bounds the recursion between ValueRecord and WriteClass. A value type that reaches itself
// through the graph is expanded in place each time, so without this limit it would recurse until
// the stack ran out.
constexpr int kMaxInlineDepth = 256;

[[noreturn]] void Invalid(const std::string& why) { throw std::invalid_argument("Nrbf::Writer: " + why); }

// Good for one Run only, since the buffer is moved out and the id tables stay filled. It keeps a
// reference to the graph, which must outlive it and stay unchanged meanwhile.
class Emitter {
public:
    Emitter(const Graph& graph, const WriteOptions& options) : _g(graph), _maxBytes(options.maxBytes) {}

    // Either kind of root ends up with id 1, the first value of _next, which is why the header can
    // be given a literal 1.
    std::vector<std::uint8_t> Run() {
        const Value& root = _g.root;
        if (root.IsString()) {
            Header(1);
            // The tables are still empty, so this takes id 1 from the counter and matches the
            // header.
            StringRecord(String(root));
        } else if (root.IsObject()) {
            const Index rootIndex = CheckedObject(root);
            // The root is entered in the table before anything is written, so a member that points
            // back to a reference-type root finds id 1 and becomes a reference instead of being
            // queued again.
            _objectIds.emplace(rootIndex, _next++);
            _queue.push_back(rootIndex);
            Header(1);
            // WriteObject may append to the queue; the loop ends once an object brings nothing new
            // and no others wait.
            while (!_queue.empty()) {
                const Index i = _queue.front();
                _queue.pop_front();
                WriteObject(i);
            }
        } else {
            Invalid("the root must be an object or a string");
        }
        U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
        return std::move(_out);
    }

private:
    // Called before the bytes are appended, so the buffer never holds more than _maxBytes.
    void Grow(std::size_t n) {
        if (_out.size() + n > _maxBytes) throw std::length_error("Nrbf::Writer: output passes " + std::to_string(_maxBytes) + " bytes");
    }
    void U8(std::uint8_t v) {
        Grow(1);
        _out.push_back(v);
    }
    // Low byte first, whatever the machine's own order: 0x1234 goes out as 34 12. U32 and U64 do
    // the same.
    void U16(std::uint16_t v) {
        Grow(2);
        for (int i = 0; i < 2; ++i) _out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U32(std::uint32_t v) {
        Grow(4);
        for (int i = 0; i < 4; ++i) _out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void U64(std::uint64_t v) {
        Grow(8);
        for (int i = 0; i < 8; ++i) _out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // The length goes first, seven bits to a byte with the low group leading and the top bit set
    // while more follow. A text of 300 bytes gets AC 02: 300 & 0x7F is 2C, marked to AC, and 300
    // >> 7 is 2. The do-while makes an empty text still write its single zero length byte.
    void Text(std::string_view s) {
        if (s.size() > 0x7FFFFFFFu) Invalid("a string longer than 2^31-1 bytes");
        std::uint32_t n = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            U8(n ? (b | 0x80) : b);
        } while (n);
        Grow(s.size());
        _out.insert(_out.end(), s.begin(), s.end());
    }

    // Stops before the largest int32 is handed out, so the increment cannot overflow and the id
    // can also be negated for inline value types.
    std::int32_t NextId() {
        if (_next == 0x7FFFFFFF) Invalid("more objects than ids");
        return _next++;
    }

    Index CheckedObject(const Value& v) const {
        if (v.ObjectIndex() >= _g.objects.size()) Invalid("a value names object " + std::to_string(v.ObjectIndex()) + ", which is not in the graph");
        return v.ObjectIndex();
    }
    // Also serves Decimal values, whose text sits in the same string table.
    const std::string& String(const Value& v) const {
        if (v.StringIndex() >= _g.strings.size()) Invalid("a value names string " + std::to_string(v.StringIndex()) + ", which is not in the graph");
        return _g.strings[v.StringIndex()];
    }
    const ClassInfo& Class(const ClassObject& o) const {
        if (o.classIndex >= _g.classes.size()) Invalid("an object names class " + std::to_string(o.classIndex) + ", which is not in the graph");
        return _g.classes[o.classIndex];
    }

    // Only the root id varies; the other three fields are the same in every stream written here.
    void Header(std::int32_t rootId) {
        U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
        I32(rootId);
        I32(-1);
        I32(1);
        I32(0);
    }

    // Returns the library's id and, on first use, writes its record as a side effect. Call it only
    // between records: from inside a half-written one it would drop a whole record into the middle
    // of the fields.
    std::int32_t LibraryId(const std::string& name) {
        auto it = _libraryIds.find(name);
        if (it != _libraryIds.end()) return it->second;
        const std::int32_t id = NextId();
        _libraryIds.emplace(name, id);
        U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
        I32(id);
        Text(name);
        return id;
    }

    // Matches by content, not by index, so two graph entries with equal text share one id. The
    // first use writes the text, later ones a reference to it.
    void StringRecord(const std::string& s) {
        auto it = _stringIds.find(s);
        if (it != _stringIds.end()) {
            U8(static_cast<std::uint8_t>(RecordType::MemberReference));
            I32(it->second);
            return;
        }
        const std::int32_t id = NextId();
        _stringIds.emplace(s, id);
        U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
        I32(id);
        Text(s);
    }

    // Writes the bare value with no type tag, so the type must already be known from a tag, a
    // class definition or an array header. Narrow integers are cut from the sign-extended bits: an
    // Int16 of -2 leaves as FE FF. A Decimal ignores the bits and writes its text.
    void Raw(const Value& v) {
        const std::uint64_t bits = v.Bits();
        switch (v.GetPrimitiveType()) {
            case PrimitiveType::Boolean: U8(bits ? 1 : 0); return;
            case PrimitiveType::Byte:
            case PrimitiveType::SByte: U8(static_cast<std::uint8_t>(bits)); return;
            case PrimitiveType::Char: Utf8(static_cast<char32_t>(bits)); return;
            case PrimitiveType::Decimal: Text(String(v)); return;
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16: U16(static_cast<std::uint16_t>(bits)); return;
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single: U32(static_cast<std::uint32_t>(bits)); return;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime: U64(bits); return;
            default: Invalid("primitive type " + PrimitiveTypeName(v.GetPrimitiveType()) + " has no stream form");
        }
    }

    // One to three bytes by size: U+20AC becomes E2 82 AC. Surrogates and code points from 0x10000
    // up fall to the last branch and throw.
    void Utf8(char32_t cp) {
        if (cp < 0x80) {
            U8(static_cast<std::uint8_t>(cp));
        } else if (cp < 0x800) {
            U8(static_cast<std::uint8_t>(0xC0 | (cp >> 6)));
            U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000 && (cp < 0xD800 || cp > 0xDFFF)) {
            U8(static_cast<std::uint8_t>(0xE0 | (cp >> 12)));
            U8(static_cast<std::uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
            U8(static_cast<std::uint8_t>(0x80 | (cp & 0x3F)));
        } else {
            Invalid("a Char outside the basic plane");
        }
    }

    // Writes the detail that follows a type tag, or nothing for tags that need none.
    void TypeInfo(const TypeRef& t) {
        switch (t.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (!IsValuePrimitive(static_cast<std::uint8_t>(t.primitive))) {
                    Invalid("primitive type " + PrimitiveTypeName(t.primitive) + " cannot be declared");
                }
                U8(static_cast<std::uint8_t>(t.primitive));
                return;
            case BinaryType::SystemClass: Text(t.className); return;
            case BinaryType::Class:
                Text(t.className);
                // The library must have been through LibraryId already; at() throws if not,
                // because its record can no longer be placed before the current one.
                I32(_libraryIds.at(t.library));
                return;
            default: return;
        }
    }

    // Picks the shortest form: 5 nulls take two bytes, 300 take five, a single one takes one. The
    // cast to int32 holds because a run is never longer than its array.
    void NullRun(std::int64_t n) {
        if (n == 0) return;
        if (n == 1) {
            U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
        } else if (n < 256) {
            U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
            U8(static_cast<std::uint8_t>(n));
        } else {
            U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
            I32(static_cast<std::int32_t>(n));
        }
    }

    // Writes a value that carries its own record header. The depth counts the inline value types
    // around it and grows only when another one is entered.
    void ValueRecord(const Value& v, int depth) {
        switch (v.GetKind()) {
            case Value::Kind::Null: U8(static_cast<std::uint8_t>(RecordType::ObjectNull)); return;
            case Value::Kind::Primitive:
                U8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
                U8(static_cast<std::uint8_t>(v.GetPrimitiveType()));
                Raw(v);
                return;
            case Value::Kind::String: StringRecord(String(v)); return;
            case Value::Kind::Object: break;
        }
        const Index i = CheckedObject(v);
        // Value types are expanded at each use and never enter _objectIds, so two members naming
        // the same one get separate copies with separate ids.
        const ClassObject* inlineObject = _g.objects[i].AsClass();
        if (inlineObject && Class(*inlineObject).valueType) {
            if (depth >= kMaxInlineDepth) Invalid("value types nest deeper than " + std::to_string(kMaxInlineDepth) + " levels");
            // The negative id still uses up a number: with the counter at 7 this object gets -7
            // and the next id is 8.
            WriteClass(*inlineObject, -NextId(), depth + 1);
            return;
        }
        // The 0 is a placeholder, replaced at once if the object is new. Its body comes later from
        // the queue, so the reference below may point forward in the stream.
        auto [it, isNew] = _objectIds.try_emplace(i, 0);
        if (isNew) {
            it->second = NextId();
            _queue.push_back(i);
        }
        U8(static_cast<std::uint8_t>(RecordType::MemberReference));
        I32(it->second);
    }

    void WriteObject(Index i) {
        // The id was given when the object was queued, so at() finds it.
        const std::int32_t id = _objectIds.at(i);
        const Object& o = _g.objects[i];
        if (const ClassObject* c = o.AsClass()) {
            WriteClass(*c, id, 0);
        } else {
            WriteArray(*o.AsArray(), id);
        }
    }

    // The first object of a class carries the full definition, and its id then stands for the
    // class. If that object had id 3, later ones write ClassWithId, their own id and 3, followed
    // directly by their values.
    void WriteClass(const ClassObject& o, std::int32_t id, int depth) {
        const ClassInfo& cls = Class(o);
        const std::size_t count = cls.memberNames.size();
        // The value loop below indexes values and names together, so their counts must agree.
        if (o.values.size() != count) {
            Invalid("an object of " + cls.name + " holds " + std::to_string(o.values.size()) + " values for " +
                    std::to_string(count) + " members");
        }
        if (cls.hasMemberTypes && cls.memberTypes.size() != count) Invalid("class " + cls.name + " lacks member types");

        auto meta = _classIds.find(o.classIndex);
        if (meta != _classIds.end()) {
            U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
            I32(id);
            I32(meta->second);
        } else {
            const bool system = cls.library.empty();
            // The class's library and those of its member types are written now, while no record
            // is open. TypeInfo relies on this when it looks them up.
            std::int32_t library = system ? 0 : LibraryId(cls.library);
            if (cls.hasMemberTypes) {
                for (const TypeRef& t : cls.memberTypes) {
                    if (t.binaryType == BinaryType::Class) LibraryId(t.library);
                }
            }
            RecordType kind = cls.hasMemberTypes
                                  ? (system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes)
                                  : (system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers);
            U8(static_cast<std::uint8_t>(kind));
            I32(id);
            Text(cls.name);
            I32(static_cast<std::int32_t>(count));
            for (const std::string& name : cls.memberNames) Text(name);
            if (cls.hasMemberTypes) {
                // All tags come first and then all details, so these two loops cannot be merged.
                for (const TypeRef& t : cls.memberTypes) U8(static_cast<std::uint8_t>(t.binaryType));
                for (const TypeRef& t : cls.memberTypes) TypeInfo(t);
            }
            if (!system) I32(library);
            // Entered before the values are written, because a value may hold an inline object of
            // this same class, which must then refer back to this definition.
            _classIds.emplace(o.classIndex, id);
        }

        for (std::size_t m = 0; m < count; ++m) {
            const Value& v = o.values[m];
            if (cls.hasMemberTypes && cls.memberTypes[m].binaryType == BinaryType::Primitive) {
                // A declared primitive is written without a tag, so a reader takes its width from
                // the declaration; a value of another type would shift everything after it.
                if (!v.IsPrimitive(cls.memberTypes[m].primitive)) {
                    Invalid(cls.name + "." + cls.memberNames[m] + " is declared " +
                            PrimitiveTypeName(cls.memberTypes[m].primitive) + " but holds another kind of value");
                }
                Raw(v);
            } else {
                ValueRecord(v, depth);
            }
        }
    }

    // Checks the shape and the items first, then writes the header that suits the record kind,
    // then the elements.
    void WriteArray(const ArrayObject& a, std::int32_t id) {
        std::int64_t total = 1;
        for (std::int32_t n : a.lengths) total *= n;
        if (a.lengths.empty() || total != a.length) Invalid("array lengths do not multiply to its length");
        // Items are sparse and strictly ascending. Starting from -1 lets index 0 pass while a
        // negative or repeated index is refused.
        std::int32_t last = -1;
        for (const ArrayItem& item : a.items) {
            if (item.index <= last || item.index >= a.length) Invalid("array items out of order or out of range");
            last = item.index;
        }
        const bool primitive = a.elementType.binaryType == BinaryType::Primitive;
        switch (a.record) {
            case RecordType::ArraySinglePrimitive:
                if (!primitive) Invalid("ArraySinglePrimitive of non-primitive elements");
                U8(static_cast<std::uint8_t>(a.record));
                I32(id);
                I32(a.length);
                TypeInfo(a.elementType);
                break;
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                U8(static_cast<std::uint8_t>(a.record));
                I32(id);
                I32(a.length);
                break;
            case RecordType::BinaryArray:
                // Has to come before the array's record byte, for the same reason as in
                // WriteClass.
                if (a.elementType.binaryType == BinaryType::Class) LibraryId(a.elementType.library);
                if (HasLowerBounds(a.shape) && a.lowerBounds.size() != a.lengths.size()) Invalid("array lacks lower bounds");
                U8(static_cast<std::uint8_t>(a.record));
                I32(id);
                U8(static_cast<std::uint8_t>(a.shape));
                I32(static_cast<std::int32_t>(a.lengths.size()));
                for (std::int32_t n : a.lengths) I32(n);
                if (HasLowerBounds(a.shape)) {
                    for (std::int32_t b : a.lowerBounds) I32(b);
                }
                U8(static_cast<std::uint8_t>(a.elementType.binaryType));
                TypeInfo(a.elementType);
                break;
            default: Invalid(RecordTypeName(static_cast<std::uint8_t>(a.record)) + " is not an array record");
        }
        if (primitive) {
            // Bare primitives have no null form. As the indices are distinct, ascending and in
            // range, an equal count means that every slot is filled.
            if (a.items.size() != static_cast<std::size_t>(a.length)) Invalid("a primitive array with empty slots");
            for (const ArrayItem& item : a.items) {
                if (!item.value.IsPrimitive(a.elementType.primitive)) Invalid("a primitive array element of another type");
                Raw(item.value);
            }
            return;
        }
        // Gaps between items and items holding null count towards the same run. With length 10,
        // values at 2 and 6 and a null at 3, the output is a run of 2, a value, a run of 3, a
        // value and a run of 3.
        std::int64_t nulls = 0;
        std::int32_t next = 0;
        for (const ArrayItem& item : a.items) {
            nulls += item.index - next;
            next = item.index + 1;
            if (item.value.IsNull()) {
                ++nulls;
                continue;
            }
            NullRun(nulls);
            nulls = 0;
            ValueRecord(item.value, 0);
        }
        NullRun(nulls + (a.length - next));
    }

    const Graph& _g;
    std::size_t _maxBytes;
    std::vector<std::uint8_t> _out;
    // Next free id, shared by objects, strings, libraries and inline value types.
    std::int32_t _next = 1;
    std::unordered_map<Index, std::int32_t> _objectIds;
    // The keys are views into the graph's own strings, not copies.
    std::unordered_map<std::string_view, std::int32_t> _stringIds;
    std::unordered_map<std::string, std::int32_t> _libraryIds;
    // Class index to the id of the first object written with that class; the id is negative if
    // that object was inline.
    std::unordered_map<Index, std::int32_t> _classIds;
    // Objects that have an id but whose bodies are not yet written.
    std::deque<Index> _queue;
};

}  // namespace

std::vector<std::uint8_t> Writer::Write(const Graph& graph, const WriteOptions& options) {
    return Emitter(graph, options).Run();
}

}  // namespace Scripts::Database::Nrbf
