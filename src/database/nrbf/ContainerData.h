#pragma once
// Plain data for each graph the game keeps in a file: the four containers, the
// two lootbox files and the legacy save. Field names are the game's member
// names; enumerations are their Int32 values; strings may be null, as the
// runtime's strings may.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Database::Nrbf {

using NullableString = std::optional<std::string>;

struct ProgressRecordData {
    NullableString packID;
    bool isBonus = false;
    bool isOpened = false;
    std::int32_t completed = 0;
    bool operator==(const ProgressRecordData&) const = default;
};

struct ProgressContainerData {
    std::vector<ProgressRecordData> records;
    bool operator==(const ProgressContainerData&) const = default;
};

struct CurrencyItemData {
    std::int32_t currency = 0;  // Bank.Currency
    std::int32_t amount = 0;
    bool operator==(const CurrencyItemData&) const = default;
};

struct TimerData {
    std::int32_t type = 0;  // InternetReward.TimeRewardType
    NullableString nextRecord;
    bool operator==(const TimerData&) const = default;
};

struct UserDataContainerData {
    std::vector<CurrencyItemData> currencyItems;
    std::vector<TimerData> timers;
    bool operator==(const UserDataContainerData&) const = default;
};

struct SkinRecordData {
    std::int32_t _type = 0;  // Reward.Prize
    NullableString id;
    bool operator==(const SkinRecordData&) const = default;
};

struct SkinsContainerData {
    std::vector<SkinRecordData> skins;
    bool operator==(const SkinsContainerData&) const = default;
};

struct CakeRecordData {
    NullableString id;
    std::int32_t totalLayers = 0;
    std::int32_t openedLayers = 0;
    bool operator==(const CakeRecordData&) const = default;
};

struct CakesContainerData {
    std::vector<CakeRecordData> cakeRecords;
    bool operator==(const CakesContainerData&) const = default;
};

struct RewardData {
    std::int32_t prize = 0;  // _Scripts.LootBox.Reward.Prize
    float chance = 0;
    std::int32_t amount = 0;
    bool operator==(const RewardData&) const = default;
};

// "/rewardspack.bin": the root is an array of rewards.
struct RewardPackData {
    std::vector<RewardData> rewards;
    bool operator==(const RewardPackData&) const = default;
};

// "/rewards.bin": the root is a List<Reward>.
struct RewardListData {
    std::vector<RewardData> rewards;
    bool operator==(const RewardListData&) const = default;
};

// "/userdata.pso": the root is one string holding the legacy record's JSON.
struct LegacyUserData {
    std::string json;
    bool operator==(const LegacyUserData&) const = default;
};

}  // namespace Scripts::Database::Nrbf
