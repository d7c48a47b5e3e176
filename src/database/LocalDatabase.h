#pragma once
// The player's data: the four containers, loaded in the creation callback and
// saved together; the cloud snapshot of them and the restore from one; the
// one-time migration from the legacy record.
#include <memory>

#include "database/CakesContainer.h"
#include "database/ProgressContainer.h"
#include "database/SkinsContainer.h"
#include "database/UserDataContainer.h"
#include "engine/Component.h"
#include "shared/ServiceLocator.h"

namespace Scripts::Database {

class LocalDatabaseCloudContainer;

class LocalDatabase : public engine::Component, public Tools::Services::IService {
public:
    LocalDatabase();
    ~LocalDatabase() override;

    void Register() override;

    // The containers stay the same objects for the component's life; loads and
    // cloud restores replace what they hold, so a reference taken once stays current.
    Containers::ProgressContainer& ProgressContainer() { return *progressContainer; }
    Containers::UserDataContainer& UserDataContainer() { return *userDataContainer; }
    Containers::SkinsContainer& SkinsContainer() { return *skinsContainer; }
    Containers::CakesContainer& CakesContainer() { return *cakesContainer; }

    // Loads the four containers from their files (progress, user data, skins, cakes).
    void Load();
    // Saves the four (four file writes, four cloud-write requests).
    void Save();
    // The text forms of the four, taken now.
    LocalDatabaseCloudContainer CloudContainer() const;
    // Takes every container the cloud copy has (keeping the local one it
    // lacks), then saves.
    void FromCloud(const LocalDatabaseCloudContainer& cloudContainer);
    void SaveLog() const;

    // Once per installation: the containers rebuilt from the legacy record,
    // saved, and only then marked done.
    void Migrate();
    static bool IsMigrationDone();
    static void MarkMigrationDone();
    void ClearSave();
    // At most one opened pack and exactly 100 candies.
    bool IsDefaultProgress() const;

protected:
    void Awake() override;

private:
    std::unique_ptr<Containers::ProgressContainer> progressContainer;
    std::unique_ptr<Containers::UserDataContainer> userDataContainer;
    std::unique_ptr<Containers::SkinsContainer> skinsContainer;
    std::unique_ptr<Containers::CakesContainer> cakesContainer;
};

}  // namespace Scripts::Database
