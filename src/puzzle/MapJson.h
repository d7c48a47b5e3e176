#pragma once
// The JSON form shared by the level and solution maps: named lists of [x, y]
// integer peg positions. Map files are outside input; every check reports
// what is wrong instead of throwing.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Result.h"
#include "base/Vectors.h"

namespace MapJson {

using PointList = std::vector<Vec2>;
using NamedLists = std::vector<std::pair<std::string, PointList>>;

// Reads the lists with the given names, in that order.
Result<NamedLists> Parse(std::string_view text, const std::vector<std::string>& names);

// Compact text with the lists in the given order, one line, ending in a newline.
std::string Write(const NamedLists& lists);

// The whole file as text.
// A map file's text; a FIFO, a device or a file over kMaxMapFileBytes is refused, never waited on.
inline constexpr std::size_t kMaxMapFileBytes = std::size_t{4} << 20;
Result<std::string> ReadFile(const std::filesystem::path& path);

// Writes through a temporary file in the same folder, so a map is never half written.
Status WriteFile(const std::filesystem::path& path, const std::string& text);

// Reads a map file and parses it with T::Parse; a failure says which kind of map and which file.
template <typename T>
Result<T> Load(const std::filesystem::path& path, const std::string& kind) {
    auto text = ReadFile(path);
    if (!text) return Error(kind + ": " + text.Error().reason);
    auto parsed = T::Parse(*text);
    if (!parsed) return Error(parsed.Error().reason + " (" + path.string() + ")");
    return parsed;
}

}  // namespace MapJson
