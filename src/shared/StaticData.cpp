/*
 * Holds the pack names and checks a pair of ropes against the move the hint expects. The line
 * overload reduces each line to a rope and passes both to the rope overload, which compares them
 * with the shared mustBeRope fields, so those must be set first.
 */
#include "shared/StaticData.h"

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/LineRenderer.h"

const std::map<int, std::string> StaticData::naming = {
    {1, "Licorice Valley"},     {2, "Sugar Mountains"},   {3, "Caramel Kingdom"},    {4, "Marshmallow Highlands"},
    {11, "Chocolate Banks"},    {12, "Milky Way"},        {13, "Candy Cane Forest"}, {14, "Minty Gardens"},
    {15, "Honey Waterfall"},    {16, "Cherry Peak"},      {17, "Cream Cave"},        {18, "Lollipop Pastures"},
};

bool StaticData::IsPresettedRopes(const Rope& rope1, const Rope& rope2) {
    // With A and B expected, both (A, B) and (B, A) match, but (A, A) does not unless A equals B.
    bool same = (rope1 == mustBeRope1 && rope2 == mustBeRope2) || (rope2 == mustBeRope1 && rope1 == mustBeRope2);
    if (same) {
        engine::Debug::Log("Lines same");
    } else {
        engine::Debug::Log(engine::Format("{0} --- {1} || {2} ---- {3} ", rope1.ToString(), rope2.ToString(),
                                          mustBeRope1.ToString(), mustBeRope2.ToString()));
        engine::Debug::Log("Lines different");
    }
    return same;
}

bool StaticData::IsPresettedRopes(const engine::LineRenderer& line1, const engine::LineRenderer& line2) {
    auto rope = [](const engine::LineRenderer& l) {
        // Only the first and last positions count, so bends between them are ignored; the line
        // needs at least one position, or the last index would be -1.
        return Rope(l.GetPosition(0).xy(), l.GetPosition(l.positionCount() - 1).xy());
    };
    return IsPresettedRopes(rope(line1), rope(line2));
}
