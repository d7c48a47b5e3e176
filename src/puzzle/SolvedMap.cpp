#include "puzzle/SolvedMap.h"

#include "puzzle/MapJson.h"

MapLoad<SolvedMap> SolvedMap::Parse(std::string_view json) {
    std::string error;
    auto lists = MapJson::Parse(json, {"starts", "ends", "points"}, error);
    if (!lists) return MapLoad<SolvedMap>::Fail("solution map: " + error);
    SolvedMap map;
    map.starts = std::move((*lists)[0].second);
    map.ends = std::move((*lists)[1].second);
    map.points = std::move((*lists)[2].second);
    if (map.starts.size() != map.ends.size() || map.starts.size() != map.points.size()) {
        return MapLoad<SolvedMap>::Fail("solution map: \"starts\", \"ends\" and \"points\" have different lengths (" +
                                        std::to_string(map.starts.size()) + ", " + std::to_string(map.ends.size()) +
                                        " and " + std::to_string(map.points.size()) + ")");
    }
    return MapLoad<SolvedMap>::Ok(std::move(map));
}

MapLoad<SolvedMap> SolvedMap::Load(const std::filesystem::path& path) {
    std::string error;
    auto text = MapJson::ReadFile(path, error);
    if (!text) return MapLoad<SolvedMap>::Fail("solution map: " + error);
    auto loaded = Parse(*text);
    if (!loaded) loaded.error += " (" + path.string() + ")";
    return loaded;
}

std::string SolvedMap::ToJson() const {
    return MapJson::Write({{"starts", starts}, {"ends", ends}, {"points", points}});
}

bool SolvedMap::Save(const std::filesystem::path& path, std::string& error) const {
    return MapJson::WriteFile(path, ToJson(), error);
}

std::filesystem::path SolvedMap::PathFor(const std::filesystem::path& mapsRoot, const std::string& packId,
                                         int levelIndex) {
    return mapsRoot / ("s_" + packId) / ("map" + std::to_string(levelIndex + 1) + ".json");
}
