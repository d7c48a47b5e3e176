/*
 * Implements the storage and lookups behind an object graph. Classes, objects and strings sit in
 * three flat vectors, and values refer to them by position, so entries may be shared and must not
 * be reordered once referenced. The Add methods append and return the new position; the lookups
 * check that position before use. Type descriptions are built by small factories that fill only
 * the fields their kind needs.
 */
#include "database/nrbf/Graph.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Scripts::Database::Nrbf {

// Like the other factories, leaves unused fields at their defaults, so the memberwise == finds two
// references to the same type equal.
TypeRef TypeRef::Primitive(PrimitiveType type) {
    TypeRef t;
    t.binaryType = BinaryType::Primitive;
    t.primitive = type;
    return t;
}

TypeRef TypeRef::String() {
    TypeRef t;
    t.binaryType = BinaryType::String;
    return t;
}

TypeRef TypeRef::Object() { return TypeRef{}; }

TypeRef TypeRef::SystemClass(std::string name) {
    TypeRef t;
    t.binaryType = BinaryType::SystemClass;
    t.className = std::move(name);
    return t;
}

TypeRef TypeRef::Class(std::string name, std::string library) {
    TypeRef t;
    t.binaryType = BinaryType::Class;
    t.className = std::move(name);
    t.library = std::move(library);
    return t;
}

TypeRef TypeRef::ObjectArray() {
    TypeRef t;
    t.binaryType = BinaryType::ObjectArray;
    return t;
}

TypeRef TypeRef::StringArray() {
    TypeRef t;
    t.binaryType = BinaryType::StringArray;
    return t;
}

TypeRef TypeRef::PrimitiveArray(PrimitiveType type) {
    TypeRef t;
    t.binaryType = BinaryType::PrimitiveArray;
    t.primitive = type;
    return t;
}

// Up to 4 values stay in _inline; a count of 5 puts all five in _heap, not just the fifth, since
// data() picks one store by _size.
ValueList::ValueList(std::size_t count) : _size(count) {
    if (count > kInline) _heap.resize(count);
}

// Delegating first sets _size and sizes the store, so data() already points to enough room when
// the copy runs.
ValueList::ValueList(std::initializer_list<Value> values) : ValueList(values.size()) {
    std::copy(values.begin(), values.end(), data());
}

ValueList::ValueList(const std::vector<Value>& values) : ValueList(values.size()) {
    std::copy(values.begin(), values.end(), data());
}

// Linear search; with duplicate names the first one wins.
int ClassInfo::MemberIndex(std::string_view member) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i) {
        if (memberNames[i] == member) return static_cast<int>(i);
    }
    return -1;
}

// Binary search, which relies on items being in ascending index order. With items at 0 and 5,
// At(3) lands on the item at 5, sees the index differ and returns null.
Value ArrayObject::At(std::int32_t index) const {
    auto it = std::lower_bound(items.begin(), items.end(), index,
                               [](const ArrayItem& item, std::int32_t i) { return item.index < i; });
    return it != items.end() && it->index == index ? it->value : Value::Null();
}

// The position stays valid as the graph grows, but references from StringAt may dangle after
// another add, since the vector can reallocate. The same holds for classes and objects.
Index Graph::AddString(std::string text) {
    strings.push_back(std::move(text));
    return static_cast<Index>(strings.size() - 1);
}

Index Graph::AddClass(ClassInfo info) {
    classes.push_back(std::move(info));
    return static_cast<Index>(classes.size() - 1);
}

Index Graph::AddObject(Object object) {
    objects.push_back(std::move(object));
    return static_cast<Index>(objects.size() - 1);
}

const std::string& Graph::StringAt(const Value& v) const {
    Index i = v.StringIndex();
    if (i >= strings.size()) throw std::logic_error("Value names a string the graph does not hold");
    return strings[i];
}

const Object& Graph::ObjectAt(const Value& v) const {
    Index i = v.ObjectIndex();
    if (i >= objects.size()) throw std::logic_error("Value names an object the graph does not hold");
    return objects[i];
}

const ClassInfo& Graph::ClassOf(const ClassObject& object) const {
    if (object.classIndex >= classes.size()) throw std::logic_error("Object names a class the graph does not hold");
    return classes[object.classIndex];
}

// The kind is tested first because ObjectAt throws for a bad index, while a plain value here
// should just give null.
const ClassObject* Graph::ClassObjectAt(const Value& v) const {
    return v.IsObject() ? ObjectAt(v).AsClass() : nullptr;
}

const ArrayObject* Graph::ArrayAt(const Value& v) const {
    return v.IsObject() ? ObjectAt(v).AsArray() : nullptr;
}

// An object with fewer values than its class has names also yields null for the missing ones. The
// pointer aims into the object itself.
const Value* Graph::Member(const ClassObject& object, std::string_view name) const {
    int i = ClassOf(object).MemberIndex(name);
    if (i < 0 || static_cast<std::size_t>(i) >= object.values.size()) return nullptr;
    return &object.values[static_cast<std::size_t>(i)];
}

}  // namespace Scripts::Database::Nrbf
