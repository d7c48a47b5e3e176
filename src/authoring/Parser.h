#pragma once
// Derives the two maps of a level from the generator's field: the ropes the
// author laid out are the start, the ropes on the field now are the target
// figure, and the placements made are the solution.
#include <utility>

#include "authoring/GeneratorMapData.h"
#include "puzzle/MapDataRopes.h"
#include "puzzle/SolvedMap.h"

class RopeField;

namespace Scripts::Generator {

class Parser {
public:
    static std::pair<MapDataRopes, SolvedMap> GetData(const RopeField& field, const GeneratorMapData& mapdata);
    // The field's placements in playing order: the grabbed rope and the peg it went to.
    static SolvedMap Solution(const RopeField& field);
};

}  // namespace Scripts::Generator
