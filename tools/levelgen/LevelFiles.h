#pragma once
// Level and solution maps of a maps folder, as the generator writes them.
#include <filesystem>
#include <string>
#include <vector>

#include "puzzle/LevelGenerator.h"
#include "puzzle/MapDataRopes.h"
#include "puzzle/SolvedMap.h"
#include "base/Result.h"

struct StoredLevel {
    std::string pack;
    int index = 0;
    MapDataRopes map;
    SolvedMap solution;

    std::string Name() const { return pack + ":" + std::to_string(index + 1); }
};

// Writes both maps of every level; stops at the first failure.
Status WriteLevels(const std::filesystem::path& dir, const std::vector<LevelGen::GeneratedLevel>& levels);

// Reads every level of every pack; what cannot be read is reported in problems.
std::vector<StoredLevel> ReadLevels(const std::filesystem::path& dir, std::vector<std::string>& problems);

// One pack's levels, or one level with index >= 0.
std::vector<StoredLevel> ReadPack(const std::filesystem::path& dir, const std::string& pack, int count,
                                  std::vector<std::string>& problems, int onlyIndex = -1);
