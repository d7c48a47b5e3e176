#include "database/LocalDataContainer.h"

#include <filesystem>
#include <system_error>

#include "database/CakesContainer.h"
#include "database/CloudSave.h"
#include "database/FileSerializer.h"
#include "database/ProgressContainer.h"
#include "database/RecordJson.h"
#include "database/SkinsContainer.h"
#include "database/UserDataContainer.h"
#include "database/RecordRules.h"
#include "engine/Debug.h"
#include "platform/Application.h"
#include "shared/ServiceLocator.h"

namespace Scripts::Database {

namespace fs = std::filesystem;
using Scripts::Tools::Services::ServiceLocator;

std::string LocalDataContainer::DatabasePath() { return platform::Application::persistentDataPath() + "/.databases"; }

bool LocalDataContainer::IsDatabaseDirectoryExist() const {
    std::error_code ec;
    // With an error code the check does not throw: a path that cannot be examined counts as no
    // directory.
    return fs::is_directory(DatabasePath(), ec);
}

void LocalDataContainer::CreateDatabaseDirectory() const {
    std::error_code ec;
    fs::create_directories(DatabasePath(), ec);
    if (ec) engine::Debug::LogError("Cannot create " + DatabasePath() + ": " + ec.message());
}

std::string LocalDataContainer::GetFilePath() const { return DatabasePath() + "/" + FullClassName() + DatabaseExtension(); }

bool LocalDataContainer::IsDatabaseContainerExist() const {
    std::error_code ec;
    return IsDatabaseDirectoryExist() && fs::is_regular_file(GetFilePath(), ec);
}

// The static is one string per container type, so the returned reference stays valid after the
// call.
template <typename C>
const std::string& StoredContainer<C>::FullClassName() const {
    static const std::string name = StoredRecord<C>::description.className;
    return name;
}

template <typename C>
std::string StoredContainer<C>::ToJson() const {
    // The cast is right only while C derives from StoredContainer<C>; it hands the writer the type
    // that has the record description.
    return RecordJson::Write(static_cast<const C&>(*this));
}

template <typename C>
Result<C> StoredContainer<C>::FromJson(std::string_view json) {
    C container;
    Status read = RecordJson::Read(json, container, RecordJson::Mode::Strict);
    if (!read) return read.Error();
    return container;
}

template <typename C>
void StoredContainer<C>::Tidy(C& container) {
    std::vector<std::string> lines = RecordRules::MergeDuplicates(container);
    if constexpr (std::is_same_v<C, Containers::ProgressContainer>) {
        auto left = RecordRules::LeaveOutUnknownPacks(container);
        lines.insert(lines.end(), left.begin(), left.end());
    }
    for (const std::string& line : lines) engine::Debug::LogWarning(container.FullClassName() + ": " + line);
}

template <typename C>
bool StoredContainer<C>::TrySave() {
    if (!IsDatabaseDirectoryExist()) CreateDatabaseDirectory();
    platform::FileStatus written = FileSerializer::WriteToBinaryFile(GetFilePath(), static_cast<const C&>(*this));
    if (!written) engine::Debug::LogError("Cannot save " + FullClassName() + ": " + written.error);
    else if (!written.warning.empty()) engine::Debug::LogWarning("Saved " + FullClassName() + ", but " + written.warning);
    // Without a cloud save service (tools, tests of one container) there is nothing to ask.
    if (ServiceLocator::IsRegistered<CloudSave>()) ServiceLocator::Resolve<CloudSave>()->WriteToCloud();
    // Tells of the file alone: the cloud request above is made after a failed write too and does
    // not change the result. LocalDatabase::Migrate relies on this to decide whether it is done.
    return written.ok;
}

template <typename C>
FileSerializer::Loaded<C> StoredContainer<C>::LoadReport() const {
    if (!IsDatabaseDirectoryExist()) return {};
    auto loaded = FileSerializer::Load<C>(GetFilePath(), true);
    if (!loaded.value) engine::Debug::LogError("new " + FullClassName());
    return loaded;
}

template <typename C>
C StoredContainer<C>::Load() const {
    auto loaded = LoadReport();
    return loaded.value ? std::move(*loaded.value) : C();
}

// The template bodies are in this source file, so a further container type needs its own line here
// or its users will not link.
template class StoredContainer<Containers::ProgressContainer>;
template class StoredContainer<Containers::UserDataContainer>;
template class StoredContainer<Containers::SkinsContainer>;
template class StoredContainer<Containers::CakesContainer>;

}  // namespace Scripts::Database
