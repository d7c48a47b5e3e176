/*
 * Turns one legacy save object into plain record lists, one function per kind of record. The
 * functions only read the object they are given and share no state, so they can run in any order;
 * storing the lists is left to the caller.
 */
#include "database/DatabaseMigrator.h"

#include "database/MigrationRules.h"
#include "database/SOUserData.h"

namespace Scripts::Database {

std::vector<DatabaseMigrator::ProgressRecord> DatabaseMigrator::MigrateProgressRecords(const SOUserData& data) {
    std::vector<ProgressRecord> records;
    for (const PackData& p : data.packProgress) {
        if (!p.isOpened) continue;
        // The bonus flag comes from the legacy number, not from the new ID: 9 gives false, 10
        // gives true.
        records.emplace_back(MigrationRules::GetNewID(p.packId), true, p.currentLevel, p.packId > 9);
    }
    return records;
}

std::vector<DatabaseMigrator::CurrencyItem> DatabaseMigrator::MigrateUserCurrencyItems(const SOUserData& data) {
    return {CurrencyItem(Bank::Currency::Candies, data._candieAmount), CurrencyItem(Bank::Currency::Cake, data._cakeAmount),
            CurrencyItem(Bank::Currency::Hint, data._hintAmount)};
}

std::vector<DatabaseMigrator::Timer> DatabaseMigrator::MigrateUserTimes(const SOUserData& data) {
    return {Timer(TimeRewardType::Lootbox, data.timeLootboxNext), Timer(TimeRewardType::Furnace, data.timeFurnaceNext)};
}

// Numeric ids become text, the form the catalog uses. Rope and point skins can share an id such as
// "3", so the type must stay with it.
std::vector<DatabaseMigrator::SkinRecord> DatabaseMigrator::MigrateSkins(const SOUserData& data) {
    std::vector<SkinRecord> skins;
    for (const SkinData& s : data.ropeSkins)
        if (s.isOpened) skins.emplace_back(Reward::Prize::Rope, std::to_string(s.id));
    for (const SkinData& s : data.pointSkins)
        if (s.isOpened) skins.emplace_back(Reward::Prize::Point, std::to_string(s.id));
    return skins;
}

std::vector<DatabaseMigrator::CakeRecord> DatabaseMigrator::MigrateCakes(const SOUserData& data) {
    std::vector<CakeRecord> cakes;
    for (const CakeData& c : data.cakesProgress) cakes.emplace_back(std::to_string(c.id), c.partsAmount, c.openedAmount);
    return cakes;
}

}  // namespace Scripts::Database
