#pragma once
// The endless levels' rules: one run per difficulty from the player's own
// seed (drawn once and kept), each solve counted for its difficulty and the
// run moved on past it. The level to play is always the run's next one, so a
// level left unsolved comes again after a restart, and none comes twice.
#include <cstdint>
#include <functional>

#include "puzzle/FreshLevels.h"
#include "base/Result.h"

namespace Scripts::Database {
class FreshLevelsStore;
}

class EndlessRules {
public:
    // Why a run or a solve is refused (fixed texts).
    static constexpr const char* NotReadNow = "the endless levels' progress could not be read just now";
    static constexpr const char* NotNext = "that level is not the next of its run";

    // Where a new player's seed comes from: the setting "randomSeed" when one
    // is given (so that a scripted run meets the same levels), else the device's randomness.
    using SeedSource = std::function<std::uint64_t()>;
    static std::uint64_t DrawSeed();

    explicit EndlessRules(Scripts::Database::FreshLevelsStore& store, SeedSource newSeed = DrawSeed);

    // Levels solved of that difficulty.
    int SolvedCount(LevelGen::Difficulty difficulty) const;
    // The run as far as the player has come: its Next() is the level to play
    // now (the same after a restart), the Next() after that the one to make
    // ahead while it is played. The first call draws the seed and keeps it.
    Result<LevelGen::EndlessRun> Run(LevelGen::Difficulty difficulty);
    // Books a solved level (the one Run(...).Next() gave): one more of its
    // difficulty, and the run goes on past it. The new count.
    Result<int> Solved(const LevelGen::EndlessLevel& level);

private:
    Scripts::Database::FreshLevelsStore& _store;
    SeedSource _newSeed;
};
