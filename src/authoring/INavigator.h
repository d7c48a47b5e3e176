#pragma once
// Where the authoring tools keep the maps they write: folders and files named
// relative to one maps folder (the one holding "{pack}/map{n}" and
// "s_{pack}/map{n}"). Names are single plain segments; anything else is refused.
#include <optional>
#include <string>

#include "base/Result.h"

namespace Scripts::Generator {

class INavigator {
public:
    virtual ~INavigator() = default;
    virtual bool IsPackFolderExist(const std::string& folderName) const = 0;
    virtual bool IsFileExistAt(const std::string& fileName, const std::string& folderName) const = 0;
    virtual Status CreateFolder(const std::string& folderName) = 0;
    // Writes the map text as folder/file, whole or not at all.
    virtual Status CreateAsset(const std::string& asset, const std::string& folder, const std::string& file) = 0;
    // The map as stored now, if there is one (to put it back when a pair of writes fails half way).
    virtual std::optional<std::string> ReadAsset(const std::string& folder, const std::string& file) const = 0;
    virtual Status RemoveAsset(const std::string& folder, const std::string& file) = 0;
    // The folder is the game's own maps: writing a file there replaces a level of the game.
    virtual bool IsShippedFolder() const = 0;
    // For messages: where the maps go.
    virtual std::string Where() const = 0;
};

}  // namespace Scripts::Generator
