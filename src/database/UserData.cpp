/*
 * Loads the legacy save over the starting record, then starts the migration, which can read the
 * record back through InstanceData. Either read failure ends LoadData before Migrate, so a record
 * that did not load is not migrated.
 */
#include "database/UserData.h"

#include <stdexcept>

#include "database/FileSerializer.h"
#include "database/LocalDatabase.h"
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
    auto file = FileSerializer::ReadFromBinaryFile<Scripts::Database::StringFile>(FilePath());
    if (!file) {
        // Migrating the starting values now would bury the player's legacy
        // data; the file stays where it is for a later start.
        engine::Debug::LogError("The legacy save does not read (" + file.Reason() + "); the migration waits");
        return;
    }
    // A successful read can still hold null; the starting values then stay in the record and are
    // migrated.
    if (file.Get()) {
        Status read = data.OverwriteFromJson(file.Get()->text);
        if (!read) {
            engine::Debug::LogError("Cannot read the legacy record in " + FilePath() + ": " + read.Reason());
            return;
        }
    }
    ServiceLocator::Resolve<LocalDatabase>()->Migrate();
}
