#pragma once
// The level map: the target figure (template rope i runs from starts[i] to
// ends[i]) and the starting ropes (defStarts[i] to defEnds[i]).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/Rope.h"
#include "base/Result.h"
#include "base/Vectors.h"

class MapDataRopes {
public:
    std::vector<Vec2> starts;
    std::vector<Vec2> ends;
    std::vector<Vec2> defStarts;
    std::vector<Vec2> defEnds;

    std::vector<Rope> TemplateRopes() const;
    std::vector<Rope> StartingRopes() const;

    static Result<MapDataRopes> Parse(std::string_view json);
    static Result<MapDataRopes> Load(const std::filesystem::path& path);
    std::string ToJson() const;
    Status Save(const std::filesystem::path& path) const;

    // {mapsRoot}/{packId}/map{levelIndex + 1}.json
    static std::filesystem::path PathFor(const std::filesystem::path& mapsRoot, const std::string& packId,
                                         int levelIndex);
};
