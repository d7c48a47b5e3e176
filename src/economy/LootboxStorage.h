#pragma once
// The lootbox's lasting state: the pack of nine prizes drawn in advance
// ("/rewardspack.bin"), the prizes claimed so far ("/rewards.bin", None for a
// closed box), both next to the database folder, and the count of opened boxes
// ("OpenedLootbox").
#include <filesystem>
#include <optional>
#include <vector>

#include "shared/Reward.h"

namespace engine {
class Random;
}
namespace Scripts::Database {
class GlobalDatabase;
}

class LootboxStorage {
public:
    static constexpr const char* PackFile = "/rewardspack.bin";
    static constexpr const char* ClaimedFile = "/rewards.bin";
    static constexpr const char* OpenedLootbox = "OpenedLootbox";
    static constexpr int defaultOpened = 0;

    static std::filesystem::path PackPath();
    static std::filesystem::path ClaimedPath();

    // A skin the player does not own yet, rope or peg as the drop table
    // weighs them (only the kind that is left when one kind is all owned);
    // 5 hints once every skin is owned.
    static Reward GetRareReward(const Scripts::Database::GlobalDatabase& catalog, engine::Random& random);
    // The template with the rare prize in its last slot, shuffled, written to the pack file.
    static std::vector<Reward> GeneratePack(const Scripts::Database::GlobalDatabase& catalog, engine::Random& random);
    // The stored pack; a new one when there is none that reads.
    static std::vector<Reward> GetRewardPack(const Scripts::Database::GlobalDatabase& catalog, engine::Random& random);
    // The pack file's prizes as they are, with no repair (for the best-reward display).
    static std::optional<std::vector<Reward>> ReadPack();

    static std::optional<std::vector<Reward>> ReadClaimed();
    static void WriteClaimed(const std::vector<Reward>& claimed);

    static int GetOpened();
    static void SetOpened(int opened);
};
