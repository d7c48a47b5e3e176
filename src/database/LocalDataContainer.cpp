#include "database/LocalDataContainer.h"

#include <filesystem>
#include <system_error>

#include "database/CloudSave.h"
#include "database/FileSerializer.h"
#include "database/nrbf/ContainerData.h"
#include "engine/Debug.h"
#include "platform/Application.h"
#include "shared/ServiceLocator.h"

namespace Scripts::Database {

namespace fs = std::filesystem;
using Scripts::Tools::Services::ServiceLocator;

std::string LocalDataContainer::DatabasePath() { return platform::Application::persistentDataPath() + "/.databases"; }

bool LocalDataContainer::IsDatabaseDirectoryExist() const {
    std::error_code ec;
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

template <typename Data>
bool LocalDataContainer::SaveData(const Data& data) const {
    if (!IsDatabaseDirectoryExist()) CreateDatabaseDirectory();
    platform::FileStatus written = FileSerializer::WriteToBinaryFile(GetFilePath(), data);
    if (!written) engine::Debug::LogError("Cannot save " + FullClassName() + ": " + written.error);
    // Without a cloud save service (tools, tests of one container) there is nothing to ask.
    if (ServiceLocator::IsRegistered<CloudSave>()) ServiceLocator::Resolve<CloudSave>()->WriteToCloud();
    return written.ok;
}

template <typename Data>
std::optional<Data> LocalDataContainer::LoadData() const {
    if (!IsDatabaseDirectoryExist()) return std::nullopt;
    auto loaded = FileSerializer::Load<Data>(GetFilePath(), true);
    if (loaded.value) return std::move(loaded.value);
    engine::Debug::LogError("new " + FullClassName());
    return std::nullopt;
}

#define QUENBY_CONTAINER_DATA(T)                                   \
    template bool LocalDataContainer::SaveData<T>(const T&) const; \
    template std::optional<T> LocalDataContainer::LoadData<T>() const;
QUENBY_CONTAINER_DATA(Nrbf::ProgressContainerData)
QUENBY_CONTAINER_DATA(Nrbf::UserDataContainerData)
QUENBY_CONTAINER_DATA(Nrbf::SkinsContainerData)
QUENBY_CONTAINER_DATA(Nrbf::CakesContainerData)
#undef QUENBY_CONTAINER_DATA

}  // namespace Scripts::Database
