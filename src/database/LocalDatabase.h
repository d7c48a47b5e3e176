#pragma once
// The player's data: the four containers, loaded in the creation callback and
// saved together; the cloud snapshot of them and the restore from one; the
// one-time migration from the legacy record.
#include <array>
#include <functional>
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
    // The four containers, in their order everywhere.
    enum class Part { Progress, UserData, Skins, Cakes };
    static constexpr int kParts = 4;

    LocalDatabase();
    ~LocalDatabase() override;

    void Register() override;

    // The containers stay the same objects for the component's life; loads and
    // cloud restores replace what they hold, so a reference taken once stays current.
    Containers::ProgressContainer& ProgressContainer() { return *progressContainer; }
    Containers::UserDataContainer& UserDataContainer() { return *userDataContainer; }
    Containers::SkinsContainer& SkinsContainer() { return *skinsContainer; }
    Containers::CakesContainer& CakesContainer() { return *cakesContainer; }

    // Loads the four containers from their files (progress, user data, skins,
    // cakes) and tells the player, once, of any that did not read.
    void Load();
    // Where the last load found each container's data.
    FileSerializer::LoadState Found(Part part) const { return _found[static_cast<int>(part)]; }

    // Containers whose files were there but did not read (nor their previous
    // copies), so that they started anew, and that the cloud copy is to give
    // back at its next read. Kept in the preferences until then, so a run
    // without the cloud does not let the emptied data go up over the good copy.
    static int PendingCloudRecovery();  // bits of 1 << Part
    static void SetPendingCloudRecovery(int parts);
    // The pending containers take the cloud copy's records (progress only when
    // the copy has as many completed levels), and are saved; the rest stay.
    // Nothing is pending afterwards. The parts taken, as bits.
    int RecoverFromCloud(const LocalDatabaseCloudContainer& cloud);
    // Saves the four as one commit (four cloud-write requests).
    void Save();
    // The text forms of the four, taken now.
    LocalDatabaseCloudContainer CloudContainer() const;
    // Takes every container the cloud copy has (keeping the local one it
    // lacks), then saves.
    void FromCloud(const LocalDatabaseCloudContainer& cloudContainer);
    void SaveLog() const;

    // Runs at the load when the preferences started anew (their file was
    // damaged) over containers that read: it puts back into the preferences
    // the game state the containers still show (set by the game's wiring).
    std::function<void(LocalDatabase&)> afterPreferencesLost;

    // Once per installation: the containers rebuilt from the legacy record,
    // saved with the "done" mark as one commit. Container files that read mean it ran
    // before (the mark was lost with the preferences): they are kept, only the
    // others are rebuilt, and it is marked done again.
    void Migrate();
    static bool IsMigrationDone();
    // The parts given (bits of 1 << Part) take the starting values of a new
    // installation, and are saved.
    void GiveStartingValues(int parts);
    static void MarkMigrationDone();
    void ClearSave();
    // At most one opened pack and exactly 100 candies.
    bool IsDefaultProgress() const;

protected:
    void Awake() override;
    // What could not be saved is tried once more, and the last line says what is lost.
    void OnApplicationQuit() override;

private:
    static void WatchSaves();
    // Whether ".databases" is a folder; otherwise whatever stands there is set
    // aside (setAside) and an empty folder made.
    static bool UsableDatabaseFolder(bool& setAside);

protected:

private:
    std::unique_ptr<Containers::ProgressContainer> progressContainer;
    std::unique_ptr<Containers::UserDataContainer> userDataContainer;
    std::unique_ptr<Containers::SkinsContainer> skinsContainer;
    std::unique_ptr<Containers::CakesContainer> cakesContainer;
    int _startedAnew = 0;  // parts the last load found lost, until they get the starting values
    std::array<FileSerializer::LoadState, kParts> _found{FileSerializer::LoadState::Missing, FileSerializer::LoadState::Missing,
                                                         FileSerializer::LoadState::Missing, FileSerializer::LoadState::Missing};
};

}  // namespace Scripts::Database
