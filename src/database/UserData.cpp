#include "database/UserData.h"

#include <stdexcept>

#include "database/FileSerializer.h"
#include "database/LocalDatabase.h"
#include "database/PlayerDataNotice.h"
#include "database/RecordRules.h"
#include "engine/Debug.h"
#include "platform/Application.h"
#include "shared/ServiceLocator.h"

using Scripts::Database::FileSerializer;
using Scripts::Database::LocalDatabase;
using Scripts::Tools::Services::ServiceLocator;

const SOUserData& UserData::InstanceData() {
    UserData* loader = Instance();
    if (!loader) throw std::logic_error("No legacy-data loader (UserData) was initialised");
    return loader->data;
}

std::string UserData::FilePath() { return platform::Application::persistentDataPath() + "/userdata.pso"; }

void UserData::Init() {
    // Set before LoadData, because InstanceData throws while no instance is set and the migration
    // needs it.
    if (!s_instance) s_instance = this;
    LoadData();
}

void UserData::LoadData() {
    using Scripts::Database::CheckedFile;
    const CheckedFile::Copy copy = CheckedFile::Read(FilePath(), &FileSerializer::Check<Scripts::Database::StringFile>);
    if (copy.status == CheckedFile::Copy::Status::Busy) {
        // It may well be good: the migration waits for a start that reads it.
        engine::Debug::LogError("The legacy save cannot be read just now (" + copy.error + "); the migration waits");
        return;
    }
    std::string damage = copy.error;
    // Taken only whole: a record read in part is the starting values no more.
    SOUserData read = data;
    if (copy.status == CheckedFile::Copy::Status::Ok) {
        auto file = FileSerializer::ReadFromBinaryFile<Scripts::Database::StringFile>(FilePath());
        if (Status json = file && file.Get() ? read.OverwriteFromJson(file.Get()->text) : Status(Error(file.Reason())); !json) {
            damage = "its record does not read: " + json.Reason();
        } else if (auto wrong = Scripts::Database::RecordRules::Impossible(read)) {
            damage = "its record is refused: " + *wrong;
        }
    }
    if (copy.status != CheckedFile::Copy::Status::Missing && !damage.empty() && !LocalDatabase::IsMigrationDone()) {
        // Set aside (never migrated later), and the player starts with the starting values.
        std::string why;
        auto moved = CheckedFile::MoveAside(FilePath(), why);
        engine::Debug::LogError("The legacy save " + FilePath() + " is damaged (" + damage + "); " +
                                (moved ? "it was set aside as " + moved->filename().string() : "it cannot be set aside: " + why));
        Scripts::Database::PlayerDataNotice::Tell({{"data_legacyDamaged", {}}, {"data_kept", {}}});
    } else if (damage.empty()) {
        data = std::move(read);
    }
    ServiceLocator::Resolve<LocalDatabase>()->Migrate();
}
