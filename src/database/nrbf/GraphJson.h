#pragma once
// An object graph as JSON text, in the shape of the fixtures' manifest: a class
// object is {"$type": class name, member: value, ...} in member order, a
// List<T> is the array of its first `_size` items, an enum (one member
// `value__`) is its integer, and shared objects are repeated at each use.
#include <cstddef>
#include <string>

#include "database/nrbf/Graph.h"
#include "base/Result.h"

namespace Scripts::Database::Nrbf {

struct JsonLimits {
    // Sharing lets a small stream stand for a huge tree; past these the dump
    // stops with an error instead of filling memory.
    std::size_t maxNodes = std::size_t{1} << 20;
    std::size_t maxTextBytes = std::size_t{64} << 20;
};

class GraphJson {
public:
    // indent < 0: one line; otherwise pretty-printed with that many spaces.
    static Result<std::string> Dump(const Graph& graph, int indent = -1, const JsonLimits& limits = {});
};

}  // namespace Scripts::Database::Nrbf
