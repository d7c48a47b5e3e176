#pragma once
// Finds the shortest way from a level's starting ropes to its figure, and what
// the search saw on the way (used to rate a level's difficulty).
//
// Legality and completion do not depend on which way a rope runs, so the
// search keys states by the set of segments; the real directions are recovered
// by replaying the found moves with BoardRules::ApplyMove. Dead states are cut
// off with two facts of forward play: the number of ropes never falls and a
// blocked peg never becomes free, so a state with more ropes than the figure,
// or with a blocked peg that is no end of a figure rope, cannot finish.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "puzzle/Rope.h"
#include "base/Vectors.h"

namespace LevelGen {

// One move as stored in a solution: the rope as it runs on the field, and the peg.
struct SolutionMove {
    Rope rope;
    Vec2 peg;
};

struct SolveResult {
    bool solved = false;
    bool startComplete = false;    // the figure already stands before any move
    bool gaveUp = false;           // the search hit its state limit
    int shortest = -1;             // moves in a shortest solution
    std::vector<SolutionMove> moves;
    int legalFirstMoves = 0;       // drops the field accepts on the first move (any peg)
    int figureFirstMoves = 0;      // of those, the ones onto a peg of the figure
    int goodFirstMoves = 0;        // of those, the ones from which the figure can still be made
    int shortestFirstMoves = 0;    // of those, the ones that start a shortest solution
    std::size_t states = 0;        // distinct live states the search visited
    // A state that passes the level-complete test but does not draw the figure's
    // lines (the test lets some such fields through).
    bool looseCompletion = false;
};

struct SolveOptions {
    std::size_t maxStates = 4'000'000;
    // Cut off fields whose peg degrees no finished field can have (sound; off only to check that).
    bool degreeBound = true;
};

class LevelSolver {
public:
    static SolveResult Solve(const std::vector<Rope>& startingRopes, const std::vector<Rope>& templateRopes,
                             const SolveOptions& options = {});

    // Every drop the field accepts from this position (any rope, any peg), with
    // the resulting ropes as direction-free segments sorted by the search's order.
    struct Successor {
        Rope rope;  // as given in ropes
        Vec2 peg;
        std::vector<Rope> result;
    };
    static std::vector<Successor> LegalMoves(const std::vector<Rope>& ropes);

    // The ropes as direction-free segments in the search's order (for comparisons).
    static std::vector<Rope> Canonical(const std::vector<Rope>& ropes);

    // The figure's lines split into steps between neighbouring pegs along them; two
    // rope sets draw the same picture exactly when these agree.
    static std::vector<Rope> Strokes(const std::vector<Rope>& ropes);
};

}  // namespace LevelGen
