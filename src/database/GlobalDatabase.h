#pragma once
// The built-in catalog of the game's content: the level packs in the order of
// play, with their level counts and the pack each one opens; the cake of each
// bonus pack; every skin. With the progress records of the local database it
// answers the progression questions and records completed levels.
#include <string>
#include <utility>
#include <vector>

#include "database/LevelData.h"
#include "database/PackType.h"
#include "engine/Component.h"
#include "shared/Reward.h"
#include "shared/ServiceLocator.h"

namespace Scripts::Database {

class LocalDatabase;

class GlobalDatabase : public engine::Component, public Tools::Services::IService {
public:
    class GlobalPackRecord {
    public:
        GlobalPackRecord(std::string packID, bool isBonus, int totalLevelCount, std::string nextID)
            : PackID(std::move(packID)), IsBonus(isBonus), TotalLevels(totalLevelCount), NextPackID(std::move(nextID)) {}
        std::string PackID;
        bool IsBonus;
        int TotalLevels;
        std::string NextPackID;  // "-" when none opens after this one
        bool IsNextExist() const { return NextPackID != "-"; }
    };

    void Register() override;

    // The local database the queries read; set by DatabaseBridge on every catalog access.
    Database::LocalDatabase* LocalDatabase() const;
    void SetLocalDatabase(Database::LocalDatabase* database);

    static const std::vector<GlobalPackRecord>& PacksData();
    // (bonus pack id, cake index)
    static const std::vector<std::pair<std::string, int>>& CakeDataList();
    // Every skin, rope skins first.
    static const std::vector<std::pair<Reward::Prize, std::string>>& AllSkins();

    // A pack id that is not in the catalog is a programming fault.
    static const GlobalPackRecord& GetPackRecordById(const std::string& id);
    // The catalog record, or null for an id the catalog lacks (such as a
    // legacy pack migrated to "19" or "20").
    static const GlobalPackRecord* FindPackRecord(const std::string& id);

    std::vector<std::string> GetClosedSkins(Reward::Prize type) const;
    // True for Rope and Point; any other type is a fault.
    static bool IsValidSkinType(Reward::Prize type);
    // Position, among the packs of that kind, of the first open unfinished one; 0 when none.
    int GetMinimumOpened(PackType type) const;
    // Books level `level` (0-based) of the pack as completed and saves everything.
    void IncreaseCurrent(const std::string& packID, int level, int amount);
    // The furthest regular pack with a progress record, and its completed count.
    LevelData GetMaxLevel() const;
    bool IsPackCompleted(const std::string& id) const;
    bool IsAllLevelsCompleted(const std::string& packID) const;
    bool IsAllPacksCompleted() const;

protected:
    void Awake() override;

private:
    Database::LocalDatabase& Local() const;
    engine::Handle<Database::LocalDatabase> _localDatabase;
};

}  // namespace Scripts::Database
