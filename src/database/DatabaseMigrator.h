#pragma once
// The legacy record turned into the records of the four containers.
#include <vector>

#include "database/CakesContainer.h"
#include "database/ProgressContainer.h"
#include "database/SkinsContainer.h"
#include "database/UserDataContainer.h"

class SOUserData;

namespace Scripts::Database {

class DatabaseMigrator {
public:
    using ProgressRecord = Containers::ProgressContainer::ProgressRecord;
    using CurrencyItem = Containers::UserDataContainer::CurrencyItem;
    using Timer = Containers::UserDataContainer::Timer;
    using SkinRecord = Containers::SkinsContainer::SkinRecord;
    using CakeRecord = Containers::CakesContainer::CakeRecord;

    // Opened packs only, in order; a legacy number above 9 is a bonus pack.
    static std::vector<ProgressRecord> MigrateProgressRecords(const SOUserData& data);
    // Candies, cake pieces, hints.
    static std::vector<CurrencyItem> MigrateUserCurrencyItems(const SOUserData& data);
    // Lootbox, then furnace, texts copied as they are.
    static std::vector<Timer> MigrateUserTimes(const SOUserData& data);
    // Opened rope skins, then opened peg skins.
    static std::vector<SkinRecord> MigrateSkins(const SOUserData& data);
    // Every cake, opened or not.
    static std::vector<CakeRecord> MigrateCakes(const SOUserData& data);
};

}  // namespace Scripts::Database
