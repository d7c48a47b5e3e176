#include "database/LocalDatabase.h"

#include <filesystem>
#include <system_error>

#include "database/LocalDatabaseCloudContainer.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "platform/PlayerPrefs.h"
#include "shared/TypeName.h"

namespace Scripts::Database {

using Tools::Services::ServiceLocator;

namespace {
const char* kMigrationDone = "MIGRATIONDONE";
}

LocalDatabase::LocalDatabase()
    : progressContainer(std::make_unique<Containers::ProgressContainer>()),
      userDataContainer(std::make_unique<Containers::UserDataContainer>()),
      skinsContainer(std::make_unique<Containers::SkinsContainer>()),
      cakesContainer(std::make_unique<Containers::CakesContainer>()) {}

LocalDatabase::~LocalDatabase() = default;

void LocalDatabase::Register() { ServiceLocator::Register<LocalDatabase>(this); }

void LocalDatabase::Awake() {
    Register();
    Load();
}

void LocalDatabase::Load() {
    *progressContainer = progressContainer->Load();
    *userDataContainer = userDataContainer->Load();
    *skinsContainer = skinsContainer->Load();
    *cakesContainer = cakesContainer->Load();
}

void LocalDatabase::Save() {
    progressContainer->Save();
    userDataContainer->Save();
    skinsContainer->Save();
    cakesContainer->Save();
}

LocalDatabaseCloudContainer LocalDatabase::CloudContainer() const {
    LocalDatabaseCloudContainer c;
    c.AddContainer(*progressContainer).AddContainer(*userDataContainer).AddContainer(*skinsContainer).AddContainer(*cakesContainer);
    return c;
}

void LocalDatabase::FromCloud(const LocalDatabaseCloudContainer& cloud) {
    auto take = [](auto& local, auto fromCloud, auto count) {
        const bool lacking = !fromCloud.has_value();
        // A slot the copy lacks keeps the local container: replacing it with
        // nothing would lose it.
        if (!lacking) local = std::move(*fromCloud);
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
    if (IsMigrationDone()) return;
    progressContainer->Migrate();
    userDataContainer->Migrate();
    skinsContainer->Migrate();
    cakesContainer->Migrate();
    // Saved first: a kill (or a failed write) between the two must leave the
    // migration to run again, not a "done" mark over files never written.
    bool written = progressContainer->TrySave();
    written = userDataContainer->TrySave() && written;
    written = skinsContainer->TrySave() && written;
    written = cakesContainer->TrySave() && written;
    if (written) MarkMigrationDone();
    else engine::Debug::LogError("Migration saved only in part; it runs again at the next start");
}

bool LocalDatabase::IsMigrationDone() { return platform::PlayerPrefs::GetInt(kMigrationDone, 0) > 0; }

void LocalDatabase::MarkMigrationDone() { platform::PlayerPrefs::SetInt(kMigrationDone, 1); }

void LocalDatabase::ClearSave() {
    std::error_code ec;
    std::filesystem::remove_all(LocalDataContainer::DatabasePath(), ec);
    if (ec) engine::Debug::LogError("Cannot clear " + LocalDataContainer::DatabasePath() + ": " + ec.message());
}

bool LocalDatabase::IsDefaultProgress() const {
    int opened = 0;
    for (const auto& r : progressContainer->Records())
        if (r.isOpened) ++opened;
    return opened <= 1 && userDataContainer->GetCurrencyValue(Bank::Currency::Candies) == 100;
}

}  // namespace Scripts::Database
