#pragma once
// Makes levels: a random start, a walk of legal moves whose end is the figure,
// a pleasant-figure check, and the solver's verdict on how hard it is.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/FigureShape.h"
#include "board/LevelSolver.h"
#include "shared/Rope.h"

namespace LevelGen {

struct CandidateSpec {
    int startRopes = 1;
    int walkMoves = 3;
    ShapeLimits shape;
};

struct Candidate {
    std::vector<Rope> start;   // as the starting ropes run
    std::vector<Rope> figure;  // the walk's last field, in field order
    SolveResult solve;
    double score = 0.0;
    std::string figureKey;  // the figure, up to a turn or mirror image
    std::string levelKey;   // start and figure together, likewise
};

class LevelGenerator {
public:
    // One candidate from its own seed; nothing when the walk or the figure fails.
    static std::optional<Candidate> MakeCandidate(std::uint64_t seed, const CandidateSpec& spec);

    // The difficulty figure: deeper solutions, fewer good first moves and a wider
    // search all make a level harder.
    static double DifficultyScore(const SolveResult& solve);
};

}  // namespace LevelGen
