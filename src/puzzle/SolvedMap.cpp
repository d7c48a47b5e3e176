/*
 * Turns a solution map between JSON and three parallel lists, where one index across all three
 * describes one move. Parse takes the lists from MapJson in the order it names them and refuses
 * unequal lengths, so MoveCount may rely on starts alone after a successful Parse.
 */
#include "puzzle/SolvedMap.h"

#include "puzzle/MapJson.h"

Result<SolvedMap> SolvedMap::Parse(std::string_view json) {
    auto lists = MapJson::Parse(json, {"starts", "ends", "points"});
    if (!lists) return Error("solution map: " + lists.Error().reason);
    SolvedMap map;
    map.starts = std::move((*lists)[0].second);
    map.ends = std::move((*lists)[1].second);
    map.points = std::move((*lists)[2].second);
    // Comparing both other lists with starts is enough to prove all three equal.
    if (map.starts.size() != map.ends.size() || map.starts.size() != map.points.size()) {
        return Error("solution map: \"starts\", \"ends\" and \"points\" have different lengths (" +
                     std::to_string(map.starts.size()) + ", " + std::to_string(map.ends.size()) + " and " +
                     std::to_string(map.points.size()) + ")");
    }
    return map;
}

Result<SolvedMap> SolvedMap::Load(const std::filesystem::path& path) {
    return MapJson::Load<SolvedMap>(path, "solution map");
}

std::string SolvedMap::ToJson() const {
    return MapJson::Write({{"starts", starts}, {"ends", ends}, {"points", points}});
}

Status SolvedMap::Save(const std::filesystem::path& path) const {
    return MapJson::WriteFile(path, ToJson());
}

std::filesystem::path SolvedMap::PathFor(const std::filesystem::path& mapsRoot, const std::string& packId,
                                         int levelIndex) {
    // The prefix keeps solutions apart from level maps of the same file name: pack "a", index 0
    // gives s_a/map1.json.
    return mapsRoot / ("s_" + packId) / ("map" + std::to_string(levelIndex + 1) + ".json");
}
