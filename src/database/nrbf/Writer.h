#pragma once
// Turns an object graph into the bytes the .NET BinaryFormatter writes for it:
// objects in the order the formatter reaches them (breadth first from the
// root), ids from one running counter, value types inline under negative ids,
// repeated classes as ClassWithId, equal strings written once, null runs
// collapsed.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "database/nrbf/Graph.h"

namespace Scripts::Database::Nrbf {

struct WriteOptions {
    // Past this size writing stops with std::length_error; value types shared
    // in a graph are copied at each use, so output can outgrow the graph.
    std::size_t maxBytes = std::numeric_limits<std::size_t>::max();
};

class Writer {
public:
    // A graph that cannot be written (a value that does not fit its member type,
    // a value count that differs from the class's member count, an index out of
    // range) is a programming fault: std::invalid_argument.
    static std::vector<std::uint8_t> Write(const Graph& graph, const WriteOptions& options = {});
};

}  // namespace Scripts::Database::Nrbf
