#pragma once
// Builds object graphs from typed data for the writer: classes interned by
// name and library, enums as embedded value-type records with `value__`,
// generic lists shaped as the runtime's List<T> (capacity and version included).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/nrbf/Graph.h"

namespace Scripts::Database::Nrbf {

class GraphBuilder {
public:
    // The same name and library give the same class (the first definition wins).
    Index Class(const ClassInfo& info);
    Value Object(Index classIndex, std::vector<Value> values);
    Value String(std::string_view text);
    Value OptionalString(const std::optional<std::string>& text);  // null when absent
    // An enum value: a value-type record of the enum's class with one Int32 `value__`.
    Value Enum(const std::string& enumName, const std::string& library, std::int32_t value);
    // A single-dimension array of class elements (a BinaryArray record), nulls allowed.
    Value ClassArray(const std::string& elementName, const std::string& library, const std::vector<Value>& elements);
    // List<T> of class elements as if filled by Add from empty: `_items` of
    // ListCapacity(count) slots, `_size` = count, `_version` = count.
    Value ClassList(const std::string& elementName, const std::string& library, const std::vector<Value>& items);
    // The same with the capacity and version given.
    Value ClassList(const std::string& elementName, const std::string& library, const std::vector<Value>& items,
                    std::int32_t capacity, std::int32_t version);

    // 0 for no items, then 4, doubling: the capacity a List<T> reaches by Add alone.
    static std::int32_t ListCapacity(std::size_t count);
    // "System.Collections.Generic.List`1[[<element>, <library>]]"
    static std::string ListTypeName(const std::string& elementName, const std::string& library);

    Graph Finish(Value root);

private:
    Graph _graph;
};

}  // namespace Scripts::Database::Nrbf
