#include "database/LocalDatabase.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "database/AndroidAccountPreferences.h"
#include "database/LocalDatabaseCloudContainer.h"
#include "database/PlayerDataNotice.h"
#include "database/SaveCommit.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"
#include "shared/TypeName.h"

namespace Scripts::Database {

using Tools::Services::ServiceLocator;

namespace {
const char* kMigrationDone = "MIGRATIONDONE";
// Holds a set of Part bits, not a flag; zero or no key means nothing is pending.
const char* kPendingCloudRecovery = "RecoverFromCloud";

// Progress is 1, UserData 2, Skins 4 and Cakes 8. The sum is stored in the preferences between
// runs, so reordering Part would change what a stored value means.
int Bit(LocalDatabase::Part part) { return 1 << static_cast<int>(part); }

// Each container as the player knows it (a text key).
const char* PlainName(LocalDatabase::Part part) {
    switch (part) {
        case LocalDatabase::Part::Progress: return "data_progress";
        case LocalDatabase::Part::UserData: return "data_wallet";
        case LocalDatabase::Part::Skins: return "data_skins";
        case LocalDatabase::Part::Cakes: return "data_cakes";
    }
    return "data_saved";
}

// Recovered counts as read: the data came from the previous copy, and migration must not replace
// it.
bool WasRead(FileSerializer::LoadState state) {
    return state == FileSerializer::LoadState::Good || state == FileSerializer::LoadState::Recovered;
}
}  // namespace

LocalDatabase::LocalDatabase()
    : progressContainer(std::make_unique<Containers::ProgressContainer>()),
      userDataContainer(std::make_unique<Containers::UserDataContainer>()),
      skinsContainer(std::make_unique<Containers::SkinsContainer>()),
      cakesContainer(std::make_unique<Containers::CakesContainer>()) {}

LocalDatabase::~LocalDatabase() = default;

void LocalDatabase::Register() { ServiceLocator::Register<LocalDatabase>(this); }

void LocalDatabase::Awake() {
    Register();
    WatchSaves();
    // A change the last run was killed in the middle of is finished first.
    SaveCommit::Recover(platform::Application::persistentDataPath());
    Load();
}

void LocalDatabase::Load() {
    PlayerDataNotice::Sentences told;
    bool kept = false;
    int startedAnew = 0;
    // The game ran here before, yet its folder of containers is gone or is
    // no folder: all four are lost, as if each file were damaged.
    const bool folderLost = platform::PlayerPrefs::IsInstalled() && IsMigrationDone() && !UsableDatabaseFolder(kept);
    if (folderLost) {
        told.push_back({"data_folderLost", {}});
        startedAnew = (1 << kParts) - 1;
        _found.fill(LoadState::Damaged);
    }
    auto load = [&](auto& container, Part part) {
        if (folderLost) {
            container = std::remove_reference_t<decltype(container)>();
            return;
        }
        auto loaded = container.LoadReport();
        _found[static_cast<int>(part)] = loaded.state;
        container = loaded.value ? std::move(*loaded.value) : std::remove_reference_t<decltype(container)>();
        kept = kept || !loaded.setAside.empty();
        // Not read just now: whatever it holds is kept as it is for a later start.
        CheckedFile::LeaveAlone(container.GetFilePath(), loaded.state == LoadState::NotReadNow);
        if (loaded.state == FileSerializer::LoadState::Recovered) {
            told.push_back({"data_recovered", PlainName(part)});
        } else if (loaded.state == LoadState::NotReadNow) {
            told.push_back({"data_notReadNow", PlainName(part)});
        } else if (loaded.state == FileSerializer::LoadState::Damaged) {
            told.push_back({"data_startsOver", PlainName(part)});
            startedAnew |= Bit(part);
        }
    };
    load(*progressContainer, Part::Progress);
    load(*userDataContainer, Part::UserData);
    load(*skinsContainer, Part::Skins);
    load(*cakesContainer, Part::Cakes);
    _startedAnew = startedAnew;
    // Preferences that started anew over a game that ran here: what they held
    // of the game's state is told lost, and what the containers still show comes back.
    const bool ranHere = WasRead(_found[0]) || WasRead(_found[1]) || WasRead(_found[2]) || WasRead(_found[3]);
    if (platform::PlayerPrefs::IsInstalled() && platform::PlayerPrefs::StartedAnew() && ranHere) {
        told.insert(told.begin(), {"data_prefsLost", {}});
        if (afterPreferencesLost) afterPreferencesLost(*this);
    }
    if (told.empty()) return;
    // Only a player who signed in has a cloud copy of this device's to give it back.
    const bool cloud = Tools::CloudSave::AndroidAccountPreferences::IsUserLogged();
    if (startedAnew && cloud) {
        SetPendingCloudRecovery(PendingCloudRecovery() | startedAnew);
        told.push_back({"data_cloudLater", {}});
    }
    if (kept) told.push_back({"data_kept", {}});
    PlayerDataNotice::Tell(told);
}

void LocalDatabase::WatchSaves() {
    // The player hears once a run that saving fails; the game plays on and
    // every later save tries again.
    auto told = std::make_shared<bool>(false);
    auto tell = [told] {
        if (*told) return;
        *told = true;
        PlayerDataNotice::Tell({{"data_notSaved", {}}});
    };
    SaveCommit::OnFailure([tell](const SaveCommit::Failure&) { tell(); });
    platform::PlayerPrefs::OnWriteFailed([tell](const std::string&) { tell(); });
}

void LocalDatabase::OnApplicationQuit() {
    if (SaveCommit::WriteUnsaved()) return;
    std::string what;
    for (const auto& file : SaveCommit::UnsavedFiles()) what += (what.empty() ? "" : ", ") + file.filename().string();
    if (platform::PlayerPrefs::IsInstalled() && platform::PlayerPrefs::HasUnsaved()) what += what.empty() ? "preferences" : ", preferences";
    const std::string line = "Not saved when the game ended: " + what + " (" + SaveCommit::LastError() + ")";
    engine::Debug::LogError(line);
    std::fprintf(stderr, "Quenby: %s\n", line.c_str());
}

bool LocalDatabase::UsableDatabaseFolder(bool& setAside) {
    namespace fs = std::filesystem;
    const fs::path folder = LocalDataContainer::DatabasePath();
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    // A file, a FIFO or a link that leads to no folder: set aside, so that a folder can be made.
    if (fs::exists(fs::symlink_status(folder, ec))) {
        std::string why;
        if (auto moved = CheckedFile::MoveAside(folder, why)) {
            engine::Debug::LogError(folder.string() + " was no folder; it was set aside as " + moved->filename().string());
            setAside = true;
        } else {
            engine::Debug::LogError(folder.string() + " is no folder and cannot be set aside: " + why);
        }
    } else {
        engine::Debug::LogError(folder.string() + " is missing although the game ran here before");
    }
    fs::create_directories(folder, ec);
    return false;
}

int LocalDatabase::PendingCloudRecovery() { return platform::PlayerPrefs::GetInt(kPendingCloudRecovery, 0); }

void LocalDatabase::SetPendingCloudRecovery(int parts) {
    // Zero removes the key instead of storing it; PendingCloudRecovery reads 0 either way.
    if (parts) platform::PlayerPrefs::SetInt(kPendingCloudRecovery, parts);
    else if (platform::PlayerPrefs::HasKey(kPendingCloudRecovery)) platform::PlayerPrefs::DeleteKey(kPendingCloudRecovery);
}

int LocalDatabase::RecoverFromCloud(const LocalDatabaseCloudContainer& cloud) {
    const int pending = PendingCloudRecovery();
    int taken = 0;
    // What comes back and the end of the wait for it are saved as one.
    SaveCommit commit("restored from the cloud copy");
    auto take = [&](auto& local, Part part, auto fromCloud) {
        if (!(pending & Bit(part)) || !fromCloud) return;
        local = std::move(*fromCloud);
        local.Tidy(local);
        local.TrySave();
        taken |= Bit(part);
        engine::Debug::Log(engine::Format("Restored {0} from the cloud copy", local.FullClassName()));
    };
    auto progress = cloud.GetContainerSafe<Containers::ProgressContainer>();
    if (progress) progress->Tidy(*progress);
    // Levels completed since the damage are not given up for fewer.
    if (progress && progress->GetCompletedLevelAmount() < progressContainer->GetCompletedLevelAmount()) progress.reset();
    take(*progressContainer, Part::Progress, std::move(progress));
    take(*userDataContainer, Part::UserData, cloud.GetContainerSafe<Containers::UserDataContainer>());
    take(*skinsContainer, Part::Skins, cloud.GetContainerSafe<Containers::SkinsContainer>());
    take(*cakesContainer, Part::Cakes, cloud.GetContainerSafe<Containers::CakesContainer>());
    SetPendingCloudRecovery(0);
    return taken;
}

void LocalDatabase::Save() {
    SaveCommit commit("player data");
    progressContainer->Save();
    userDataContainer->Save();
    skinsContainer->Save();
    cakesContainer->Save();
}

LocalDatabaseCloudContainer LocalDatabase::CloudContainer() const {
    LocalDatabaseCloudContainer c;
    // The order of these calls decides the slots: GetContainerSafe finds a container by position,
    // not by name.
    c.AddContainer(*progressContainer).AddContainer(*userDataContainer).AddContainer(*skinsContainer).AddContainer(*cakesContainer);
    return c;
}

void LocalDatabase::FromCloud(const LocalDatabaseCloudContainer& cloud) {
    auto take = [](auto& local, auto fromCloud, auto count) {
        const bool lacking = !fromCloud.has_value();
        // A slot the copy lacks keeps the local container: replacing it with
        // nothing would lose it.
        if (!lacking) {
            local = std::move(*fromCloud);
            local.Tidy(local);
        }
        engine::Debug::Log(engine::Format("From cloud {0} {1} {2}", shared::ShortTypeName(typeid(local)), lacking,
                                          static_cast<long long>(count(local))));
    };
    take(*progressContainer, cloud.GetContainerSafe<Containers::ProgressContainer>(),
         [](const Containers::ProgressContainer& c) { return c.Records().size(); });
    take(*userDataContainer, cloud.GetContainerSafe<Containers::UserDataContainer>(),
         [](const Containers::UserDataContainer& c) { return c.timers.size(); });
    take(*skinsContainer, cloud.GetContainerSafe<Containers::SkinsContainer>(),
         [](const Containers::SkinsContainer& c) { return c.skins.size(); });
    take(*cakesContainer, cloud.GetContainerSafe<Containers::CakesContainer>(),
         [](const Containers::CakesContainer& c) { return c.cakeRecords.size(); });
    Save();
}

void LocalDatabase::SaveLog() const {
    const LocalDatabaseCloudContainer container = CloudContainer();
    for (const auto& text : container.Jsons()) engine::Debug::Log(text.value_or(std::string()));
}

void LocalDatabase::Migrate() {
    if (IsMigrationDone()) {
        GiveStartingValues(_startedAnew);
        return;
    }
    const bool read[kParts] = {WasRead(Found(Part::Progress)), WasRead(Found(Part::UserData)), WasRead(Found(Part::Skins)),
                               WasRead(Found(Part::Cakes))};
    if (read[0] || read[1] || read[2] || read[3]) {
        engine::Debug::LogWarning(
            "\"MIGRATIONDONE\" is not stored, but container files read: the migration ran before; they are kept and only "
            "the containers without a file that reads are migrated");
    }
    if (!read[0]) progressContainer->Migrate();
    if (!read[1]) userDataContainer->Migrate();
    if (!read[2]) skinsContainer->Migrate();
    if (!read[3]) cakesContainer->Migrate();
    // The containers and the "done" mark are one commit: a kill (or a failed
    // write) leaves the migration to run again, never a mark over files not written.
    {
        SaveCommit commit("migration");
        if (!read[0]) progressContainer->Save();
        if (!read[1]) userDataContainer->Save();
        if (!read[2]) skinsContainer->Save();
        if (!read[3]) cakesContainer->Save();
        MarkMigrationDone();
    }
    if (SaveCommit::HasUnsaved()) engine::Debug::LogError("The migration is not saved yet; it is tried with the next save, or runs again at the next start");
}

void LocalDatabase::GiveStartingValues(int parts) {
    if (!parts) return;
    _startedAnew = 0;
    // What a new installation starts with; a cloud copy to come still takes their place.
    SaveCommit commit("starting values");
    if (parts & Bit(Part::Progress)) progressContainer->Migrate(), progressContainer->Save();
    if (parts & Bit(Part::UserData)) userDataContainer->Migrate(), userDataContainer->Save();
    if (parts & Bit(Part::Skins)) skinsContainer->Migrate(), skinsContainer->Save();
    if (parts & Bit(Part::Cakes)) cakesContainer->Migrate(), cakesContainer->Save();
}

bool LocalDatabase::IsMigrationDone() { return platform::PlayerPrefs::GetInt(kMigrationDone, 0) > 0; }

void LocalDatabase::MarkMigrationDone() { platform::PlayerPrefs::SetInt(kMigrationDone, 1); }

// Removes the folder with its files, and nothing else: the containers in memory, the migration
// mark and the pending bits stay. A later save creates the folder again.
void LocalDatabase::ClearSave() {
    std::error_code ec;
    std::filesystem::remove_all(LocalDataContainer::DatabasePath(), ec);
    if (ec) engine::Debug::LogError("Cannot clear " + LocalDataContainer::DatabasePath() + ": " + ec.message());
}

bool LocalDatabase::IsDefaultProgress() const {
    int opened = 0;
    for (const auto& r : progressContainer->Records())
        if (r.isOpened) ++opened;
    // Both must hold: two opened packs, or 99 candies, already make the progress not default.
    return opened <= 1 && userDataContainer->GetCurrencyValue(Bank::Currency::Candies) == 100;
}

}  // namespace Scripts::Database
