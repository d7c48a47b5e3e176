#include "Verify.h"

#include <map>

#include "puzzle/FigureShape.h"
#include "puzzle/LevelCheck.h"

std::vector<std::string> VerifyLevel(const StoredLevel& level) {
    const LevelCheck::Report report = LevelCheck::Check(level.map, level.solution);
    std::vector<std::string> problems;
    for (const std::string& p : report.problems) problems.push_back(level.Name() + ": " + p);
    if (report.shorter)
        problems.push_back(level.Name() + ": a shorter solution exists: " + std::to_string(report.shorter->MoveCount()) +
                           " moves instead of " + std::to_string(level.solution.MoveCount()));
    return problems;
}

std::vector<std::string> VerifyDistinct(const std::vector<StoredLevel>& levels) {
    std::vector<std::string> problems;
    // Maps each key to the first level that had it. An emplace on a known key changes nothing, so
    // a third copy is also reported against the first.
    std::map<std::string, std::string> seen;
    for (const StoredLevel& level : levels) {
        // Catching inside the loop turns a failure into a message for that level alone, and the
        // rest are still compared.
        try {
            const std::string key = LevelGen::FigureShape::SymmetryKey(level.map.StartingRopes(), level.map.TemplateRopes());
            auto [it, fresh] = seen.emplace(key, level.Name());
            if (!fresh) problems.push_back(level.Name() + ": the same level as " + it->second + " (perhaps turned or mirrored)");
        } catch (const std::exception& e) {
            problems.push_back(level.Name() + ": " + e.what());
        }
    }
    return problems;
}
