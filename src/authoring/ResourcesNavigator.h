#pragma once
// The maps folder on disk: the one the "maps" setting names, else the game's
// own assets/Maps when it can be written (a checkout), else Maps under the
// player's data folder. The game reads the "maps" folder before its own maps.
#include <filesystem>

#include "authoring/INavigator.h"

namespace Scripts::Generator {

class ResourcesNavigator : public INavigator {
public:
    // root: the maps folder written to; shipped: the game's own maps folder.
    ResourcesNavigator(std::filesystem::path root, std::filesystem::path shipped);
    // The folders the rules above pick.
    ResourcesNavigator();

    static std::filesystem::path DefaultRoot();
    static std::filesystem::path ShippedRoot();  // <assets>/Maps

    // One plain segment: letters, digits, '_' and '-', at most 32 of them.
    static bool IsPlainName(const std::string& name);

    bool IsPackFolderExist(const std::string& folderName) const override;
    bool IsFileExistAt(const std::string& fileName, const std::string& folderName) const override;
    Status CreateFolder(const std::string& folderName) override;
    Status CreateAsset(const std::string& asset, const std::string& folder, const std::string& file) override;
    std::optional<std::string> ReadAsset(const std::string& folder, const std::string& file) const override;
    Status RemoveAsset(const std::string& folder, const std::string& file) override;
    bool IsShippedFolder() const override;
    std::string Where() const override { return _root.string(); }

    const std::filesystem::path& root() const { return _root; }

private:
    // root/folder/file.json, or nothing for a name that is not plain.
    std::optional<std::filesystem::path> FileOf(const std::filesystem::path& base, const std::string& folder,
                                                const std::string& file) const;
    std::filesystem::path _root;
    std::filesystem::path _shipped;
};

}  // namespace Scripts::Generator
