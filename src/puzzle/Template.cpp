/*
 * Decides whether the field shows the target figure by three tests joined with &&, so a failed one
 * spares the rest. The tests look at blocked pegs, then at rope overlaps by count, then at
 * diagonals by count. None of them depends on the direction of a rope.
 */
#include "puzzle/Template.h"

#include <algorithm>

#include "puzzle/MathModule.h"

bool Template::IsAllInTemplate(const std::vector<Vec2>& blockedPegPositions, const std::vector<Rope>& templateRopes) {
    // Exact float equality: pegs sit on integer positions.
    auto isTemplateEnd = [&](Vec2 p) {
        return std::any_of(templateRopes.begin(), templateRopes.end(), [&](const Rope& t) {
            return (t.start.x == p.x && t.start.y == p.y) || (t.end.x == p.x && t.end.y == p.y);
        });
    };
    // With no blocked pegs this is true, and the rope tests decide.
    return std::all_of(blockedPegPositions.begin(), blockedPegPositions.end(), isTemplateEnd);
}

bool Template::IsSameOrPart(const std::vector<Rope>& fieldRopes, const std::vector<Rope>& templateRopes) {
    std::size_t pairs = 0;
    for (const Rope& f : fieldRopes) {
        for (const Rope& t : templateRopes) {
            if (f.IsSameAs(t) || MathModule::IsLineInLine(f.start, f.end, t.start, t.end)) ++pairs;
        }
    }
    // Pairs are counted, not matched one to one. A field rope (0,0)-(2,0) over template ropes
    // (0,0)-(1,0) and (1,0)-(2,0) gives 2 pairs for 2 template ropes and passes. Two field ropes
    // inside one template rope give 2 against 1 and fail.
    return pairs == templateRopes.size() && fieldRopes.size() <= templateRopes.size();
}

bool Template::IsDiagonalsOk(const std::vector<Rope>& fieldRopes, const std::vector<Rope>& templateRopes) {
    std::vector<Rope> fd;
    std::vector<Rope> td;
    for (const Rope& f : fieldRopes) {
        if (f.IsDiagonal()) fd.push_back(f);
    }
    for (const Rope& t : templateRopes) {
        if (t.IsDiagonal()) td.push_back(t);
    }
    if (td.empty()) return fd.empty();
    // One field diagonal may cover several template ones, as (0,0)-(2,2) covers (0,0)-(1,1) and
    // (1,1)-(2,2), so having fewer is accepted here without comparing.
    if (td.size() > fd.size()) return true;
    std::size_t same = 0;
    for (const Rope& f : fd) {
        for (const Rope& t : td) {
            if (f.IsSameAs(t)) ++same;
        }
    }
    if (same == td.size()) return true;
    // Reached when exact matches do not settle it. Equal diagonals count again here, since
    // IsLineInLine includes them.
    std::size_t inLine = 0;
    for (const Rope& f : fd) {
        for (const Rope& t : td) {
            if (MathModule::IsLineInLine(f.start, f.end, t.start, t.end)) ++inLine;
        }
    }
    return inLine >= td.size();
}

bool Template::IsSameFigure(const std::vector<Vec2>& blockedPegPositions, const std::vector<Rope>& fieldRopes,
                            const std::vector<Rope>& templateRopes) {
    return IsAllInTemplate(blockedPegPositions, templateRopes) && IsSameOrPart(fieldRopes, templateRopes) &&
           IsDiagonalsOk(fieldRopes, templateRopes);
}

bool Template::IsSameFigure(const std::vector<Vec2>& blockedPegPositions, const std::vector<Rope>& fieldRopes) const {
    return IsSameFigure(blockedPegPositions, fieldRopes, ropes);
}
