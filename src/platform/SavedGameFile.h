#pragma once
// One saved game of the folder games platform as its file holds it
// ("<name>.savedgame"): the magic "QSG1", the modification time (Int64
// milliseconds since 1970), the description and the data, each of the last
// two after its UInt32 length, all little-endian.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct SavedGameFile {
    std::int64_t modifiedMs = 0;
    std::string description;
    std::vector<std::uint8_t> data;

    std::vector<std::uint8_t> Encode() const;
    // Nothing unless the lengths add up to the file's size exactly.
    static std::optional<SavedGameFile> Decode(std::span<const std::uint8_t> in);

    bool operator==(const SavedGameFile&) const = default;
};

}  // namespace platform
