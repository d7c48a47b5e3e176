#pragma once
// Base of the four player-data containers: where their files live, and the
// save every container does after a change (write the file, then ask the
// cloud save for a write). StoredContainer gives each container its file,
// its cloud text and both readings back from its record description.
#include <string>
#include <string_view>

#include "database/FileSerializer.h"
#include "base/Result.h"

namespace Scripts::Database {

// A container can tell whether its file is there and where it is.
class IContainerExist {
public:
    virtual ~IContainerExist() = default;
    virtual bool IsDatabaseContainerExist() const = 0;
    virtual std::string GetFilePath() const = 0;
};

// A container saves itself, and loads the copy to use from its file.
template <typename T>
class ILocalSave {
public:
    virtual ~ILocalSave() = default;
    virtual void Save() = 0;
    virtual T Load() const = 0;
};

class LocalDataContainer : public IContainerExist {
public:
    // "<persistent data path>/.databases"
    static std::string DatabasePath();
    static std::string DatabaseExtension() { return ".bytes"; }

    bool IsDatabaseDirectoryExist() const;
    void CreateDatabaseDirectory() const;

    // The class name the file is named after and the stream carries,
    // "_Scripts.Database.Containers.ProgressContainer" and so on.
    virtual const std::string& FullClassName() const = 0;
    // The text form the cloud copy carries.
    virtual std::string ToJson() const = 0;

    // Save() that tells whether the file was written.
    virtual bool TrySave() = 0;

    std::string GetFilePath() const override;
    bool IsDatabaseContainerExist() const override;
};

// What every container does through its description (StoredRecord<C>).
// Instantiated for the four containers in LocalDataContainer.cpp.
template <typename C>
class StoredContainer : public LocalDataContainer, public ILocalSave<C> {
public:
    const std::string& FullClassName() const override;
    std::string ToJson() const override;
    // A cloud text read back: members taken by name, absent ones left empty;
    // a member of the wrong kind fails it.
    static Result<C> FromJson(std::string_view json);
    // Merges duplicate records and leaves out levels of packs the game lacks
    // (RecordRules), logging each change: what the game takes from a cloud
    // copy or a legacy save goes through it.
    static void Tidy(C& container);

    void Save() override { TrySave(); }
    // Creates the folder, writes the file, then requests a cloud write. A
    // failed write is logged and not thrown: the data stays in memory and the
    // next save writes it (the cloud write still carries it).
    bool TrySave() override;
    // The file's contents, its previous copy's when the file does not read,
    // or a new empty container: silently when there is no folder yet, with
    // the error line "new <class>" otherwise.
    C Load() const override;
    // Load() with where the contents were found (Missing when there is no folder).
    FileSerializer::Loaded<C> LoadReport() const;
};

}  // namespace Scripts::Database
