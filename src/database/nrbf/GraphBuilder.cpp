/*
 * Assembles a Graph bottom-up: callers make strings, enums and objects first, then pass the
 * returned values into the objects, arrays or lists that hold them. Each call appends to the one
 * graph the builder owns, and only classes are looked up for reuse. Lists are composed from an
 * array plus an ordinary class object. Finish comes last, because it sets the root and moves the
 * graph out.
 */
#include "database/nrbf/GraphBuilder.h"

#include <stdexcept>
#include <utility>

namespace Scripts::Database::Nrbf {

// Members are not compared, so a caller whose member layout differs from the first definition gets
// the first one's index.
Index GraphBuilder::Class(const ClassInfo& info) {
    for (Index i = 0; i < _graph.classes.size(); ++i) {
        if (_graph.classes[i].name == info.name && _graph.classes[i].library == info.library) return i;
    }
    return _graph.AddClass(info);
}

// The value count is not checked against the class; the caller must pass one per member, in member
// order.
Value GraphBuilder::Object(Index classIndex, std::vector<Value> values) {
    return Value::Object(_graph.AddObject(Nrbf::Object{0, 0, ClassObject{classIndex, ValueList(values)}}));
}

Value GraphBuilder::String(std::string_view text) { return Value::String(_graph.AddString(std::string(text))); }

Value GraphBuilder::OptionalString(const std::optional<std::string>& text) {
    return text ? String(*text) : Value::Null();
}

// The class is interned, but each call adds a new object, even for a repeated value.
Value GraphBuilder::Enum(const std::string& enumName, const std::string& library, std::int32_t value) {
    ClassInfo info;
    info.name = enumName;
    info.library = library;
    info.memberNames = {"value__"};
    info.memberTypes = {TypeRef::Primitive(PrimitiveType::Int32)};
    info.valueType = true;
    return Object(Class(info), {Value::Int32(value)});
}

Value GraphBuilder::ClassArray(const std::string& elementName, const std::string& library,
                               const std::vector<Value>& elements) {
    ArrayObject array;
    array.record = RecordType::BinaryArray;
    array.shape = BinaryArrayType::Single;
    array.elementType = TypeRef::Class(elementName, library);
    // Checked before the cast below, which could not hold a larger count in an Int32.
    if (elements.size() > 0x7FFFFFFFu) throw std::invalid_argument("GraphBuilder: array too long");
    array.length = static_cast<std::int32_t>(elements.size());
    array.lengths = {array.length};
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Nulls are dropped but positions are kept: elements {a, null, b} give items at 0 and 2
        // with length 3. Walking upwards also gives the ascending order that ArrayObject::At
        // needs.
        if (!elements[i].IsNull()) array.items.push_back(ArrayItem{static_cast<std::int32_t>(i), elements[i]});
    }
    return Value::Object(_graph.AddObject(Nrbf::Object{0, 0, std::move(array)}));
}

Value GraphBuilder::ClassList(const std::string& elementName, const std::string& library, const std::vector<Value>& items) {
    const std::int32_t count = static_cast<std::int32_t>(items.size());
    return ClassList(elementName, library, items, ListCapacity(items.size()), count);
}

Value GraphBuilder::ClassList(const std::string& elementName, const std::string& library, const std::vector<Value>& items,
                              std::int32_t capacity, std::int32_t version) {
    // The negative test must come first, as a negative capacity cast to size_t would look huge and
    // pass the second one.
    if (capacity < 0 || static_cast<std::size_t>(capacity) < items.size()) {
        throw std::invalid_argument("GraphBuilder: list capacity " + std::to_string(capacity) + " below its " +
                                    std::to_string(items.size()) + " items");
    }
    std::vector<Value> slots(items);
    // Pads up to the capacity, so 5 items with capacity 8 give an array of 8 slots while `_size`
    // below stays 5.
    slots.resize(static_cast<std::size_t>(capacity));
    Value array = ClassArray(elementName, library, slots);

    ClassInfo list;
    // No library is set, which marks the list as a system class; the `_items` type still names the
    // game-side element array and its library.
    list.name = ListTypeName(elementName, library);
    list.memberNames = {"_items", "_size", "_version"};
    list.memberTypes = {TypeRef::Class(elementName + "[]", library), TypeRef::Primitive(PrimitiveType::Int32),
                        TypeRef::Primitive(PrimitiveType::Int32)};
    return Object(Class(list), {array, Value::Int32(static_cast<std::int32_t>(items.size())), Value::Int32(version)});
}

std::int32_t GraphBuilder::ListCapacity(std::size_t count) {
    if (count == 0) return 0;
    // Five items take one doubling, from 4 to 8; exactly 4 items stay at 4.
    std::size_t capacity = 4;
    while (capacity < count) capacity *= 2;
    // For 1500000000 items doubling reaches 2147483648, which no Int32 can hold; the cap brings it
    // to 2146435071, still enough. A count above the cap is refused on the next line.
    if (capacity > 0x7FEFFFFFu) capacity = 0x7FEFFFFFu;  // the runtime caps growth at its largest array
    if (capacity < count) throw std::invalid_argument("GraphBuilder: list too long");
    return static_cast<std::int32_t>(capacity);
}

std::string GraphBuilder::ListTypeName(const std::string& elementName, const std::string& library) {
    return "System.Collections.Generic.List`1[[" + elementName + ", " + library + "]]";
}

// Moves the graph away, so the builder should not be used afterwards.
Graph GraphBuilder::Finish(Value root) {
    _graph.root = root;
    return std::move(_graph);
}

}  // namespace Scripts::Database::Nrbf
