#include "authoring/ResourcesNavigator.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Settings.h"

namespace Scripts::Generator {

namespace fs = std::filesystem;

namespace {

// Counts the name alone, without the ".json" added later: 32 characters pass, 33 are refused.
constexpr std::size_t MaxNameLength = 32;

// The error code overload makes a missing or unreadable folder count as not writable instead of
// throwing.
bool IsWritableFolder(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK) == 0;
}

}  // namespace

ResourcesNavigator::ResourcesNavigator(fs::path root, fs::path shipped)
    : _root(std::move(root)), _shipped(std::move(shipped)) {}

ResourcesNavigator::ResourcesNavigator() : ResourcesNavigator(DefaultRoot(), ShippedRoot()) {}

fs::path ResourcesNavigator::ShippedRoot() { return platform::Resources::AssetsFolder() / "Maps"; }

fs::path ResourcesNavigator::DefaultRoot() {
    // An empty setting counts as not set. A folder that is set is taken as it is, even if it does
    // not exist yet or cannot be written.
    if (auto set = platform::Settings::Current().Find(platform::Settings::Maps); set && !set->empty()) return *set;
    if (fs::path shipped = ShippedRoot(); IsWritableFolder(shipped)) return shipped;
    return fs::path(platform::Application::persistentDataPath()) / "Maps";
}

bool ResourcesNavigator::IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > MaxNameLength) return false;
    // The ranges are spelled out, so the current locale cannot let other letters in.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::optional<fs::path> ResourcesNavigator::FileOf(const fs::path& base, const std::string& folder,
                                                   const std::string& file) const {
    if (!IsPlainName(folder) || !IsPlainName(file)) return std::nullopt;
    // Folder "s_3" and file "map7" give root/s_3/map7.json; callers pass the name without its
    // extension.
    return base / folder / (file + ".json");
}

bool ResourcesNavigator::IsPackFolderExist(const std::string& folderName) const {
    std::error_code ec;
    return IsPlainName(folderName) && fs::is_directory(_root / folderName, ec);
}

// The file comes first and the folder second here, the reverse of CreateAsset, ReadAsset and
// RemoveAsset. Both are strings, so the compiler does not notice a swap.
bool ResourcesNavigator::IsFileExistAt(const std::string& fileName, const std::string& folderName) const {
    auto path = FileOf(_root, folderName, fileName);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

bool ResourcesNavigator::IsShippedFolder() const {
    std::error_code ec;
    // Compares what the paths lead to, not their text, so a link or another spelling of the same
    // folder matches. An error, such as a folder that does not exist, gives false.
    return fs::equivalent(_root, _shipped, ec);
}

Status ResourcesNavigator::CreateFolder(const std::string& folderName) {
    if (!IsPlainName(folderName)) return Error("refused folder name \"" + folderName + "\"");
    std::error_code ec;
    // Makes missing parents too, so the root itself need not exist before the first save.
    fs::create_directories(_root / folderName, ec);
    // The folder is looked up afterwards because create_directories also returns false when the
    // folder was already there, which is fine here.
    if (ec || !fs::is_directory(_root / folderName)) {
        return Error("cannot make the folder " + (_root / folderName).string() + ": " +
                     (ec ? ec.message() : std::string("something else is there")));
    }
    return Ok{};
}

Status ResourcesNavigator::CreateAsset(const std::string& asset, const std::string& folder, const std::string& file) {
    auto path = FileOf(_root, folder, file);
    if (!path) return Error("refused map name \"" + folder + "/" + file + "\"");
    if (platform::FileStatus written = platform::WriteFileAtomic(*path, asset); !written)
        return Error("cannot write " + path->string() + ": " + written.error);
    return Ok{};
}

std::optional<std::string> ResourcesNavigator::ReadAsset(const std::string& folder, const std::string& file) const {
    auto path = FileOf(_root, folder, file);
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec)) return std::nullopt;
    platform::FileBytes read = platform::ReadFile(*path, platform::kMaxMapBytes);
    if (!read) return std::nullopt;
    return std::string(read.bytes.begin(), read.bytes.end());
}

Status ResourcesNavigator::RemoveAsset(const std::string& folder, const std::string& file) {
    auto path = FileOf(_root, folder, file);
    if (!path) return Error("refused map name \"" + folder + "/" + file + "\"");
    std::error_code ec;
    // Removing a file that is not there sets no error, so it counts as done.
    fs::remove(*path, ec);
    if (ec) return Error("cannot remove " + path->string() + ": " + ec.message());
    return Ok{};
}

}  // namespace Scripts::Generator
