#pragma once
// What completing one level pays: candies, cake pieces and hints, by the
// rules of the level's number (every 5th level candies, every 20th a cake
// piece; every level of a bonus pack a fixed amount of candies). The value
// with -1 in all three marks a level that was completed before.
#include <cstdint>
#include <string>
#include <vector>

class LevelReward {
public:
    struct RewardRule {
        std::int32_t level = 0;  // pays on numbers divisible by it; -1: on every level
        std::int32_t amount = 0;
    };

    std::int32_t candie = 0;
    std::int32_t cake = 0;
    std::int32_t hints = 0;
    std::int32_t levelIndex = -1;  // 0-based in its pack; -1 when tied to no level
    std::vector<RewardRule> candieRules;
    std::vector<RewardRule> cakeRules;
    std::vector<RewardRule> hintRules;

    // Every level of a bonus pack pays this many candies.
    static constexpr std::int32_t BonusPackCandies = 50;

    // The amounts the rules give level `levelIndex` of the selected pack.
    explicit LevelReward(int levelIndex);
    LevelReward(int candie, int cake);
    LevelReward(int candie, int cake, int hints, int level);

    // The level had been completed before: nothing is paid.
    static const LevelReward CompletedReward;

    // Credits the amounts to the player's wallet (one bundle).
    void Give() const;

    // The amounts only, never the level.
    friend bool operator==(const LevelReward& a, const LevelReward& b) {
        return a.candie == b.candie && a.cake == b.cake && a.hints == b.hints;
    }
    std::string ToString() const;

private:
    void MakeRules();
    void GetRewardByRules(int levelIndex);
};
