/*
 * Turns generated levels into pairs of files, a map and its solution, and reads such pairs back. A
 * pack name and a zero-based index select both files of a pair. Writing gives up at the first
 * error, while reading goes on and collects a message for each file that fails to load.
 */
#include "LevelFiles.h"

Status WriteLevels(const std::filesystem::path& dir, const std::vector<LevelGen::GeneratedLevel>& levels) {
    for (const auto& level : levels) {
        MapDataRopes map;
        for (const Rope& r : level.level.figure) {
            map.starts.push_back(r.start);
            map.ends.push_back(r.end);
        }
        for (const Rope& r : level.level.start) {
            map.defStarts.push_back(r.start);
            map.defEnds.push_back(r.end);
        }
        SolvedMap solution;
        // The three lists run in parallel: entry k of each describes move k, so the order of the
        // moves must be kept.
        for (const auto& move : level.level.solve.moves) {
            solution.starts.push_back(move.rope.start);
            solution.ends.push_back(move.rope.end);
            solution.points.push_back(move.peg);
        }
        // Files written before a failure stay on disk, possibly a map without its solution.
        if (Status saved = map.Save(MapDataRopes::PathFor(dir, level.pack, level.index)); !saved) return saved;
        if (Status saved = solution.Save(SolvedMap::PathFor(dir, level.pack, level.index)); !saved) return saved;
    }
    return Ok{};
}

std::vector<StoredLevel> ReadPack(const std::filesystem::path& dir, const std::string& pack, int count,
                                  std::vector<std::string>& problems, int onlyIndex) {
    std::vector<StoredLevel> levels;
    for (int i = 0; i < count; ++i) {
        // An index at or beyond count matches nothing and gives an empty result without a problem.
        if (onlyIndex >= 0 && i != onlyIndex) continue;
        StoredLevel level;
        level.pack = pack;
        level.index = i;
        auto map = MapDataRopes::Load(MapDataRopes::PathFor(dir, pack, i));
        auto solution = SolvedMap::Load(SolvedMap::PathFor(dir, pack, i));
        // Both files are loaded before either is judged, so a level with two bad files gets two
        // messages. It is then left out, so a position in the result may differ from level.index.
        if (!map) problems.push_back(level.Name() + ": " + map.Reason());
        if (!solution) problems.push_back(level.Name() + ": " + solution.Reason());
        if (!map || !solution) continue;
        level.map = std::move(*map);
        level.solution = std::move(*solution);
        levels.push_back(std::move(level));
    }
    return levels;
}

std::vector<StoredLevel> ReadLevels(const std::filesystem::path& dir, std::vector<std::string>& problems) {
    std::vector<StoredLevel> all;
    for (const auto& [pack, count] : LevelGen::LevelGenerator::Packs()) {
        auto levels = ReadPack(dir, pack, count, problems);
        for (auto& l : levels) all.push_back(std::move(l));
    }
    return all;
}
