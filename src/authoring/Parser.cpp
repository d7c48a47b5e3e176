/*
 * Reads a level out of the generator's field as parallel lists, where one index stands for the
 * same rope or the same move in each list. GetData joins the laid-out state, the ropes now on the
 * field and the moves from Solution.
 */
#include "authoring/Parser.h"

#include "board/LineViews.h"
#include "board/RopeField.h"

namespace Scripts::Generator {

std::pair<MapDataRopes, SolvedMap> Parser::GetData(const RopeField& field, const GeneratorMapData& mapdata) {
    MapDataRopes map;
    map.defStarts = mapdata.defaultState.Starts();
    map.defEnds = mapdata.defaultState.Ends();
    for (const auto& rope : field.ropes) {
        // An empty entry is skipped for both lists, which keeps starts and ends in step.
        if (!rope) continue;
        map.starts.push_back(Extention::GetStart(*rope));
        map.ends.push_back(Extention::GetEnd(*rope));
    }
    return {std::move(map), Solution(field)};
}

SolvedMap Parser::Solution(const RopeField& field) {
    SolvedMap solution;
    for (const Step& step : field.steps) {
        solution.starts.push_back(step.oldRope.start);
        solution.ends.push_back(step.oldRope.end);
        solution.points.push_back(step.newRope1.end);
    }
    return solution;
}

}  // namespace Scripts::Generator
