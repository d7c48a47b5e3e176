#pragma once
// Makes levels: a random start, a walk of legal moves whose end is the figure,
// a pleasant-figure check, and the solver's verdict on how hard it is.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/FigureShape.h"
#include "puzzle/LevelSolver.h"
#include "puzzle/Rope.h"

namespace LevelGen {

struct CandidatePlan {
    int startRopes = 1;
    int walkMoves = 3;
    ShapeLimits shape;  // the start is judged with its wholeNumbers too
    std::size_t maxStates = 1'500'000;  // the solver's limit; a level it gives up on is dropped
};

struct Candidate {
    std::vector<Rope> start;   // as the starting ropes run
    std::vector<Rope> figure;  // the walk's last field, in field order
    SolveResult solve;
    double score = 0.0;
    std::string figureKey;  // the figure, up to a turn or mirror image
    std::string levelKey;   // start and figure together, likewise
};

// A level placed in its pack.
struct GeneratedLevel {
    std::string pack;
    int index = 0;  // 0-based level index
    Candidate level;
};

struct GenerateStats {
    std::size_t tried = 0;     // candidates drawn
    std::size_t accepted = 0;  // candidates that passed every check
    std::size_t distinct = 0;  // of those, distinct figures
};

class LevelGenerator {
public:
    // The packs in catalog order with their level counts.
    static std::vector<std::pair<std::string, int>> Packs();

    // Every level of every pack, the same for the same seed whatever the thread count.
    // progress(done, total) is called from the calling thread.
    static std::vector<GeneratedLevel> GenerateAll(std::uint64_t seed, int threads,
                                                   const std::function<void(std::size_t, std::size_t)>& progress,
                                                   GenerateStats* stats = nullptr);

    // The first level of pack "1" teaches the move: this one rope, and two moves.
    static std::vector<Rope> LessonStart();

    // One candidate from its own seed; nothing when the walk or the figure fails.
    static std::optional<Candidate> MakeCandidate(std::uint64_t seed, const CandidatePlan& plan);
    // The same from a given start.
    static std::optional<Candidate> MakeCandidate(std::uint64_t seed, const CandidatePlan& plan,
                                                  const std::vector<Rope>& fixedStart);

    // The difficulty figure: deeper solutions, fewer good first moves and a wider
    // search all make a level harder.
    static double DifficultyScore(const SolveResult& solve);
};

}  // namespace LevelGen
