#pragma once
// The shipped levels as assets/Maps holds them (not the library's built-in
// copy), and the checks the levels beyond the packs are held to, written
// independently of the code that makes them.
#include <set>
#include <string>
#include <vector>

#include "puzzle/FreshLevels.h"
#include "puzzle/MapDataRopes.h"
#include "puzzle/SolvedMap.h"

namespace puzzletest {

struct FileLevel {
    std::string pack;
    int index;
    MapDataRopes map;
    SolvedMap solution;
};

// Every level of every pack in catalog order, read from the files.
const std::vector<FileLevel>& ShippedFileLevels();

// The ropes as text, their directions and order ignored.
std::string FigureText(const std::vector<Rope>& ropes);
// The text of every turn and mirror image of the ropes.
std::vector<std::string> Images(const std::vector<Rope>& ropes);
// Of every shipped figure.
const std::set<std::string>& ShippedFigureImages();

// The solver finds no shorter way from the start to the figure than the
// level's solution, and the solution, replayed with the field's rules move by
// move as it runs, finishes the figure at its last move and not before.
void ExpectProvenShortest(const LevelGen::BoardLevel& level);

}  // namespace puzzletest
