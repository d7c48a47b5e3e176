#pragma once
// The levels the game ships with, built into the library from assets/Maps when
// it is built. The daily puzzle, the endless levels and the level codes judge
// against these, never against a maps folder the game may read instead, so they
// come out the same on every device.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/MapDataRopes.h"
#include "puzzle/Rope.h"
#include "puzzle/SolvedMap.h"

namespace LevelGen {

struct ShippedLevel {
    std::string pack;
    int index = 0;  // 0-based, as the level maps' paths count from 1
    MapDataRopes map;
    SolvedMap solution;
};

class ShippedLevels {
public:
    // Every level in catalog order: the packs of LevelGenerator::Packs(), each level in turn.
    static const std::vector<ShippedLevel>& All();

    // Places in All().
    static std::optional<std::size_t> Find(const std::string& pack, int index);
    // The level with this figure, turned, mirrored or as it is (directions and order ignored).
    static std::optional<std::size_t> WithFigure(const std::vector<Rope>& figure);
    // The level with this start and figure, as they are (directions and order ignored).
    static std::optional<std::size_t> WithBoard(const std::vector<Rope>& start, const std::vector<Rope>& figure);
    // The same, the start and figure turned or mirrored together.
    static std::optional<std::size_t> WithBoardTurned(const std::vector<Rope>& start, const std::vector<Rope>& figure);
};

}  // namespace LevelGen
