#pragma once
// Typed codecs for the game's files: each data struct to the bytes the .NET
// formatter writes for it, and bytes back to the struct. Decoding finds members
// by name, checks every class and value kind, and reports a fault with the
// offset of the object at fault.
#include <cstdint>
#include <span>
#include <vector>

#include "database/nrbf/ContainerData.h"
#include "database/nrbf/Graph.h"
#include "database/nrbf/ReadError.h"

namespace Scripts::Database::Nrbf {

class ContainerCodec {
public:
    // T is one of the structs of ContainerData.h.
    template <typename T>
    static Result<T> Read(std::span<const std::uint8_t> bytes);
    template <typename T>
    static Result<T> Decode(const Graph& graph);

    static Graph Encode(const ProgressContainerData& data);
    static Graph Encode(const UserDataContainerData& data);
    static Graph Encode(const SkinsContainerData& data);
    static Graph Encode(const CakesContainerData& data);
    static Graph Encode(const RewardPackData& data);
    static Graph Encode(const RewardListData& data);
    static Graph Encode(const LegacyUserData& data);

    template <typename T>
    static std::vector<std::uint8_t> Write(const T& data) {
        return WriteGraph(Encode(data));
    }

private:
    static std::vector<std::uint8_t> WriteGraph(const Graph& graph);
};

}  // namespace Scripts::Database::Nrbf
