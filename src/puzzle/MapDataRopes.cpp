/*
 * Turns a level map between JSON text, four point lists and ropes. Parse hands the reading to
 * MapJson and then checks that the lists pair up, since a rope is made from the points at the same
 * index of two lists. Load and Save wrap Parse and ToJson with file access, and PathFor gives the
 * place they are meant to be used with.
 */
#include "puzzle/MapDataRopes.h"

#include "puzzle/MapJson.h"

std::vector<Rope> MapDataRopes::TemplateRopes() const {
    std::vector<Rope> ropes;
    // Stops at the shorter list, because the fields are public and may be filled without Parse:
    // three starts and two ends give two ropes.
    for (std::size_t i = 0; i < starts.size() && i < ends.size(); ++i) ropes.emplace_back(starts[i], ends[i]);
    return ropes;
}

std::vector<Rope> MapDataRopes::StartingRopes() const {
    std::vector<Rope> ropes;
    for (std::size_t i = 0; i < defStarts.size() && i < defEnds.size(); ++i) ropes.emplace_back(defStarts[i], defEnds[i]);
    return ropes;
}

Result<MapDataRopes> MapDataRopes::Parse(std::string_view json) {
    auto lists = MapJson::Parse(json, {"starts", "ends", "defStarts", "defEnds"});
    if (!lists) return Error("level map: " + lists.Error().reason);
    MapDataRopes map;
    // The indexes follow the order of the names passed to MapJson::Parse, so both must change
    // together.
    map.starts = std::move((*lists)[0].second);
    map.ends = std::move((*lists)[1].second);
    map.defStarts = std::move((*lists)[2].second);
    map.defEnds = std::move((*lists)[3].second);
    if (map.starts.size() != map.ends.size()) {
        return Error("level map: \"starts\" and \"ends\" have different lengths (" +
                     std::to_string(map.starts.size()) + " and " + std::to_string(map.ends.size()) + ")");
    }
    if (map.defStarts.size() != map.defEnds.size()) {
        return Error("level map: \"defStarts\" and \"defEnds\" have different lengths (" +
                     std::to_string(map.defStarts.size()) + " and " + std::to_string(map.defEnds.size()) + ")");
    }
    return map;
}

Result<MapDataRopes> MapDataRopes::Load(const std::filesystem::path& path) {
    return MapJson::Load<MapDataRopes>(path, "level map");
}

std::string MapDataRopes::ToJson() const {
    return MapJson::Write({{"starts", starts}, {"ends", ends}, {"defStarts", defStarts}, {"defEnds", defEnds}});
}

Status MapDataRopes::Save(const std::filesystem::path& path) const {
    return MapJson::WriteFile(path, ToJson());
}

std::filesystem::path MapDataRopes::PathFor(const std::filesystem::path& mapsRoot, const std::string& packId,
                                            int levelIndex) {
    // levelIndex counts from 0 and file names from 1, so index 0 is map1.json.
    return mapsRoot / packId / ("map" + std::to_string(levelIndex + 1) + ".json");
}
