#include "database/CloudSave.h"

#include "database/AndroidAccountPreferences.h"
#include "database/AndroidServiceSave.h"
#include "database/CloudExtention.h"
#include "database/DatabaseMigrator.h"
#include "database/LocalDatabase.h"
#include "database/LocalDatabaseCloudContainer.h"
#include "database/PlayerDataNotice.h"
#include "database/UserData.h"
#include "database/iOSServiceSave.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "shared/Variables.h"

using Scripts::Database::DatabaseMigrator;
using Scripts::Database::LocalDatabase;
using Scripts::Tools::CloudSave::AndroidAccountPreferences;
using Scripts::Tools::Services::ServiceLocator;

AndroidServiceSave* CloudSave::AndroidCloud() const { return AndroidService.get(); }

void CloudSave::Register() { ServiceLocator::Register<CloudSave>(this); }

// Returns false for a second instance, which must then do no further set-up; the first one stays
// and survives scene changes.
bool CloudSave::Singleton() {
    CloudSave* live = s_instance.get();
    if (live && live != this) {
        engine::GameObject* go = gameObject();
        engine::Engine& engine = engine::Engine::Current();
        if (engine.inFrame()) {
            engine::Destroy(go);
        } else {
            // Outside a frame a destroy would free this object while it is
            // still waking; it goes quiet now and is destroyed next frame.
            go->SetActive(false);
            // The object may be gone by the next frame through another path, so a handle is kept
            // and checked before the destroy.
            engine::Handle<engine::GameObject> handle(go);
            engine.scheduler().AfterFrames(1, [handle] {
                if (handle) engine::Destroy(handle.get());
            });
        }
        return false;
    }
    s_instance = this;
    engine::DontDestroyOnLoad(gameObject());
    return true;
}

void CloudSave::Awake() {
    // A duplicate stops here, before it could replace the living object in the service locator.
    if (!Singleton()) return;
    Register();
    if (UserData* loader = userData.get()) loader->Init();
    else engine::Debug::LogError("CloudSave has no legacy-data loader; the migration does not run");
}

void CloudSave::Start() { StartRoutine(StartUp()); }

engine::Routine CloudSave::StartUp() {
    co_await engine::EndOfFrame();
    Init();
}

void CloudSave::Init() {
    if (iOSServiceSave* ios = iOSService.get()) ios->SetEnabled(false);
    // Only a player who has signed in before is signed in at start, so a new player gets no
    // sign-in from here. The null callback is fine, as the service tests it before calling.
    if (AndroidAccountPreferences::IsUserLogged() && AndroidService) AndroidService->Init(nullptr);
}

void CloudSave::WriteToCloud() {
    if (AndroidServiceSave* android = AndroidService.get()) android->SaveData();
}

bool CloudSave::RecoverDamaged(std::span<const std::uint8_t> data) {
    LocalDatabase* database = _database.LocalDatabase();
    std::optional<Scripts::Database::LocalDatabaseCloudContainer> cloud;
    if (std::optional<SOUserData> legacy = Extention::ToUserData(data)) {
        // The legacy form in the current one: the migration's conversions, as the conflict rule takes them.
        Scripts::Database::Containers::ProgressContainer progress;
        Scripts::Database::Containers::UserDataContainer user;
        Scripts::Database::Containers::SkinsContainer skins;
        Scripts::Database::Containers::CakesContainer cakes;
        progress.Migrate(*legacy);
        user.Migrate(*legacy);
        skins.Migrate(*legacy);
        cakes.Migrate(*legacy);
        cloud.emplace();
        cloud->AddContainer(progress).AddContainer(user).AddContainer(skins).AddContainer(cakes);
    } else {
        cloud = Extention::ToLocalDatabaseCloudContainer(data);
    }
    if (!cloud) return false;
    if (database->RecoverFromCloud(*cloud)) {
        Scripts::Database::PlayerDataNotice::Tell({{"data_cloudRestored", {}}});
        events::Publish<events::UpdateAmount>();
    }
    return true;
}

void CloudSave::AutoResolveProgress(std::span<const std::uint8_t> data) {
    LocalDatabase* database = _database.LocalDatabase();
    const long long local = database->ProgressContainer().GetCompletedLevelAmount();

    if (std::optional<SOUserData> legacy = Extention::ToUserData(data)) {
        long long cloud = 0;
        for (const PackData& p : legacy->packProgress)
            if (p.isOpened) cloud += p.currentLevel;
        if (cloud < local) {
            engine::Debug::Log(engine::Format("SAVE: Local {0} to cloud {1}", local, cloud));
            database->Save();
            return;
        }
        engine::Debug::Log(engine::Format("SAVE: Cloud {0} to local {1}", cloud, local));
        database->ProgressContainer().Merge(DatabaseMigrator::MigrateProgressRecords(*legacy));
        database->UserDataContainer().Merge(DatabaseMigrator::MigrateUserCurrencyItems(*legacy),
                                            DatabaseMigrator::MigrateUserTimes(*legacy));
        database->SkinsContainer().Merge(DatabaseMigrator::MigrateSkins(*legacy));
        database->CakesContainer().Merge(DatabaseMigrator::MigrateCakes(*legacy));
        database->Save();
        events::Publish<events::UpdateAmount>();
        return;
    }

    auto container = Extention::ToLocalDatabaseCloudContainer(data);
    engine::Debug::Log(engine::Format("Database is null {0}", !container.has_value()));
    if (!container) return;  // neither form: nothing to weigh, the local data stays
    engine::Debug::Log(engine::Format("Database Count {0}", container->Count()));
    engine::Debug::Log(engine::Format("Local database {0}", false));
    for (const auto& text : container->Jsons()) engine::Debug::Log(text.value_or("null"));
    auto cloudProgress = container->GetContainerSafe<Scripts::Database::Containers::ProgressContainer>();
    // Counted as the game would take it: a duplicated record counts once.
    if (cloudProgress) cloudProgress->Tidy(*cloudProgress);
    engine::Debug::Log(engine::Format("Global database {0}", !cloudProgress.has_value()));
    engine::Debug::Log("Local levels" + std::to_string(local));
    const long long cloud = cloudProgress ? cloudProgress->GetCompletedLevelAmount() : 0;
    if (cloud < local) {
        engine::Debug::Log(engine::Format("SAVE: Local {0} to cloud {1}", local, cloud));
        database->Save();
        return;
    }
    engine::Debug::Log(engine::Format("SAVE: Cloud {0} to local {1}", cloud, local));
    database->FromCloud(*container);
    events::Publish<events::UpdateAmount>();
}
