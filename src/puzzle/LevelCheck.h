#pragma once
// What a level must be to ship (quenby-levelgen verify asks it of every
// level, the level maker of each one it saves): starting ropes with length
// that neither repeat, overlap nor cross; a figure that is not there before a
// move; a solution the field's rules take, move by move, to exactly the
// figure; and none shorter that the solver finds.
#include <optional>
#include <string>
#include <vector>

#include "puzzle/MapDataRopes.h"
#include "puzzle/SolvedMap.h"

namespace LevelCheck {

struct Report {
    std::vector<std::string> problems;  // none: the level is sound
    // The solution works but is longer than it need be: the solver's shortest one.
    std::optional<SolvedMap> shorter;

    bool sound() const { return problems.empty() && !shorter; }
};

Report Check(const MapDataRopes& map, const SolvedMap& solution);

}  // namespace LevelCheck
