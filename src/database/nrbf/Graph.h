#pragma once
// An object graph as the remoting binary format describes it: class objects
// with their class, library and member names, arrays, strings and primitive
// values. The reader fills one from a stream; the writer turns one into bytes.
#include <cstddef>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "database/nrbf/RecordKinds.h"
#include "database/nrbf/Value.h"

namespace Scripts::Database::Nrbf {

// A member's or an array element's declared type, with its additional info.
struct TypeRef {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::string library;                            // Class only

    static TypeRef Primitive(PrimitiveType type);
    static TypeRef String();
    static TypeRef Object();
    static TypeRef SystemClass(std::string name);
    static TypeRef Class(std::string name, std::string library);
    static TypeRef ObjectArray();
    static TypeRef StringArray();
    static TypeRef PrimitiveArray(PrimitiveType type);

    bool operator==(const TypeRef& other) const = default;
};

struct ClassInfo {
    std::string name;
    std::string library;  // empty for a system class, which has no library record
    std::vector<std::string> memberNames;
    std::vector<TypeRef> memberTypes;  // one per member when hasMemberTypes
    bool hasMemberTypes = true;        // false for the ...WithMembers records, which carry no types
    bool valueType = false;            // written inline where it is used, under a negative id

    int MemberIndex(std::string_view member) const;  // -1 when absent
    bool operator==(const ClassInfo& other) const = default;
};

// The member values of one object. The game's classes have four members at
// most, so four are held in place and only more take the heap.
class ValueList {
public:
    ValueList() = default;
    explicit ValueList(std::size_t count);
    ValueList(std::initializer_list<Value> values);
    ValueList(const std::vector<Value>& values);  // NOLINT: a list is its values

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    Value& operator[](std::size_t i) { return data()[i]; }
    const Value& operator[](std::size_t i) const { return data()[i]; }
    const Value* begin() const { return data(); }
    const Value* end() const { return data() + _size; }

private:
    Value* data() { return _size <= kInline ? _inline.data() : _heap.data(); }
    const Value* data() const { return _size <= kInline ? _inline.data() : _heap.data(); }

    static constexpr std::size_t kInline = 4;
    std::array<Value, kInline> _inline{};
    std::vector<Value> _heap;
    std::size_t _size = 0;
};

struct ClassObject {
    Index classIndex = 0;
    ValueList values;  // one per member, in member order
};

struct ArrayItem {
    std::int32_t index;
    Value value;
};

// Arrays keep only their non-null elements: a five-byte null-run record may
// stand for two billion slots, and those must cost nothing.
struct ArrayObject {
    RecordType record = RecordType::BinaryArray;  // or ArraySingleObject/-Primitive/-String
    BinaryArrayType shape = BinaryArrayType::Single;
    TypeRef elementType;
    std::vector<std::int32_t> lengths;      // one per rank
    std::vector<std::int32_t> lowerBounds;  // offset shapes only
    std::int32_t length = 0;                // all slots, null or not
    std::vector<ArrayItem> items;           // non-null elements by ascending index

    Value At(std::int32_t index) const;     // null for an empty slot
};

struct Object {
    std::int32_t id = 0;     // the stream's object id; 0 for objects built in memory
    std::size_t offset = 0;  // where the object's record starts in the stream
    std::variant<ClassObject, ArrayObject> body;

    const ClassObject* AsClass() const { return std::get_if<ClassObject>(&body); }
    const ArrayObject* AsArray() const { return std::get_if<ArrayObject>(&body); }
};

class Graph {
public:
    Value root;
    std::vector<ClassInfo> classes;
    std::vector<Object> objects;
    std::vector<std::string> strings;
    std::size_t sourceSize = 0;  // bytes the stream used, up to and including its message end

    Index AddString(std::string text);
    Index AddClass(ClassInfo info);
    Index AddObject(Object object);

    // Lookups; a value of the wrong kind or out of range is a programming fault.
    const std::string& StringAt(const Value& v) const;
    const Object& ObjectAt(const Value& v) const;
    const ClassInfo& ClassOf(const ClassObject& object) const;
    // Null when the value is not that kind of object.
    const ClassObject* ClassObjectAt(const Value& v) const;
    const ArrayObject* ArrayAt(const Value& v) const;
    // Null when the class has no member of that name.
    const Value* Member(const ClassObject& object, std::string_view name) const;
};

}  // namespace Scripts::Database::Nrbf
