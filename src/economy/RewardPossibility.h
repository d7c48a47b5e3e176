#pragma once
// The hint-reward draw: after a first completion, an offer of hints for an
// advert comes with a chance that grows with each completion that went
// without one (20 %, 40 %, then always). Early levels of a new player's
// packs do not count until pack "2" is opened.
#include <array>
#include <string>

#include "database/DatabaseBridge.h"

namespace engine {
class Object;
class Random;
}  // namespace engine

namespace Scripts::Tools {

class RewardPossibility {
public:
    static constexpr int StartFromLevel = 6;
    static constexpr std::array<int, 3> Probability = {20, 40, 100};
    static constexpr const char* PossibilityCounterKey = "HintPossibilityCounter";
    static constexpr const char* LOGKEY = "[HintReward]";
    static constexpr float LateDelay = 0.5f;

    // `random`: the draw's source (null: the game's shared one).
    explicit RewardPossibility(engine::Random* random = nullptr) : _random(random) {}

    // GiveHint half a second later, on `owner`'s time (dropped if it goes).
    void LateGiveHint(int levelIndex, const engine::Object* owner);
    void GiveHint(int levelIndex);
    bool IsWorking(int levelIndex);
    // Draws once and moves the counter; true when the offer should open.
    bool IsNeedGive();
    float GetCurrentChance() const;

    int PossibilityCounter() const;
    void SetPossibilityCounter(int value);

private:
    engine::Random* _random;
    Scripts::Database::DatabaseBridge _database;
};

}  // namespace Scripts::Tools
