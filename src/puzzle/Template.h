#pragma once
// The target figure of a level, and the level-complete test against it.
#include <vector>

#include "puzzle/Rope.h"
#include "base/Vectors.h"

class Template {
public:
    std::vector<Rope> ropes;

    // The field shows the figure: every blocked peg is an end of a template rope,
    // the field ropes cover the template ropes, and the diagonals agree.
    static bool IsSameFigure(const std::vector<Vec2>& blockedPegPositions, const std::vector<Rope>& fieldRopes,
                             const std::vector<Rope>& templateRopes);
    bool IsSameFigure(const std::vector<Vec2>& blockedPegPositions, const std::vector<Rope>& fieldRopes) const;

    // The three parts of the test, in the order it runs them.
    static bool IsAllInTemplate(const std::vector<Vec2>& blockedPegPositions, const std::vector<Rope>& templateRopes);
    static bool IsSameOrPart(const std::vector<Rope>& fieldRopes, const std::vector<Rope>& templateRopes);
    static bool IsDiagonalsOk(const std::vector<Rope>& fieldRopes, const std::vector<Rope>& templateRopes);
};
