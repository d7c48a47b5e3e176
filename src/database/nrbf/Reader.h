#pragma once
// Reads a remoting binary stream into an object graph. The stream is treated
// as hostile: any fault gives an Error with the byte offset and the reason;
// nothing is allocated before the bytes that would fill it are known to exist.
#include <cstdint>
#include <span>

#include "database/nrbf/Graph.h"
#include "base/Result.h"

namespace Scripts::Database::Nrbf {

struct ReadOptions {
    // Longest chain of objects holding objects (inline or by reference). The
    // game's deepest graph is five levels: container, list, array, record, enum.
    int maxDepth = 64;
};

class Reader {
public:
    // Bytes after the message-end record are left unread; Graph::sourceSize
    // tells how many were used.
    static Result<Graph> Read(std::span<const std::uint8_t> bytes, const ReadOptions& options = {});
};

}  // namespace Scripts::Database::Nrbf
