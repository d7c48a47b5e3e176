#pragma once
// The solution map: move i takes the rope running from starts[i] to ends[i]
// and drops it on the peg at points[i], in playing order.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "base/Vectors.h"

class SolvedMap {
public:
    std::vector<Vec2> starts;
    std::vector<Vec2> ends;
    std::vector<Vec2> points;

    std::size_t MoveCount() const { return starts.size(); }

    static Result<SolvedMap> Parse(std::string_view json);
    static Result<SolvedMap> Load(const std::filesystem::path& path);
    std::string ToJson() const;
    Status Save(const std::filesystem::path& path) const;

    // {mapsRoot}/s_{packId}/map{levelIndex + 1}.json
    static std::filesystem::path PathFor(const std::filesystem::path& mapsRoot, const std::string& packId,
                                         int levelIndex);
};
