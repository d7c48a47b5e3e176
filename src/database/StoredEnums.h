#pragma once
// The enumerations the player-data and lootbox files hold, under their class
// names in the files.
#include "database/StoredRecord.h"
#include "database/TimeRewardType.h"
#include "shared/Bank.h"
#include "shared/Reward.h"

template <>
struct Scripts::Database::StoredEnum<Bank::Currency> {
    static constexpr const char* className = "Bank+Currency";
};

template <>
struct Scripts::Database::StoredEnum<Scripts::Database::TimeRewardType> {
    static constexpr const char* className = "InternetReward+TimeRewardType";
};

template <>
struct Scripts::Database::StoredEnum<Reward::Prize> {
    static constexpr const char* className = "_Scripts.LootBox.Reward+Prize";
};
