#include "economy/EndlessRules.h"

#include <algorithm>
#include <random>

#include "database/FreshLevelsStore.h"
#include "platform/RandomSeedSetting.h"
#include "puzzle/LevelRandom.h"

namespace {

std::size_t IndexOf(LevelGen::Difficulty difficulty) { return static_cast<std::size_t>(difficulty); }

}  // namespace

std::uint64_t EndlessRules::DrawSeed() {
    // Apart from the shared random source, so that the seed does not follow what else was drawn.
    if (const auto applied = platform::RandomSeedSetting::Applied()) return LevelGen::LevelRandom::Mix(*applied, 0x656e646c657373);
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

EndlessRules::EndlessRules(Scripts::Database::FreshLevelsStore& store, SeedSource newSeed) : _store(store), _newSeed(std::move(newSeed)) {}

int EndlessRules::SolvedCount(LevelGen::Difficulty difficulty) const {
    return static_cast<int>(_store.Record().endlessSolved[IndexOf(difficulty)].size());
}

Result<LevelGen::EndlessRun> EndlessRules::Run(LevelGen::Difficulty difficulty) {
    if (!_store.Usable()) return Error(NotReadNow);
    auto& r = _store.Record();
    if (!r.endlessSeed) {
        r.endlessSeed = _newSeed();
        _store.Save();
    }
    return LevelGen::EndlessRun(*r.endlessSeed, difficulty, r.endlessSolved[IndexOf(difficulty)]);
}

Result<int> EndlessRules::Solved(const LevelGen::EndlessLevel& level) {
    if (!_store.Usable()) return Error(NotReadNow);
    auto& solved = _store.Record().endlessSolved[IndexOf(level.difficulty)];
    // The run's next: its running number, and a figure the run has not given (a file with one twice does not read).
    const bool next = _store.Record().endlessSeed && level.number == solved.size() &&
                      std::find(solved.begin(), solved.end(), level.fingerprint) == solved.end();
    if (!next) return Error(NotNext);
    solved.push_back(level.fingerprint);
    _store.Save();
    return static_cast<int>(solved.size());
}
