#include "database/FileSerializer.h"

#include "database/CakesContainer.h"
#include "database/LootboxFiles.h"
#include "database/ProgressContainer.h"
#include "database/SkinsContainer.h"
#include "database/UserDataContainer.h"
#include "database/nrbf/RecordCodec.h"
#include "engine/Debug.h"
#include "database/RecordRules.h"

namespace Scripts::Database {

namespace fs = std::filesystem;
using Nrbf::RecordCodec;

template <typename T>
std::string FileSerializer::Check(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return "the file is empty";
    auto data = RecordCodec::Read<T>(bytes);
    return data ? std::string() : data.Error().ToString();
}

template <typename T>
Result<std::optional<T>> FileSerializer::ReadFromBinaryFile(const fs::path& filePath) {
    CheckedFile::Copy copy = CheckedFile::Read(filePath, &Check<T>);
    switch (copy.status) {
        case CheckedFile::Copy::Status::Ok: break;
        case CheckedFile::Copy::Status::Missing: return std::optional<T>();
        default: return Error(copy.error);
    }
    auto data = RecordCodec::Read<T>(copy.bytes);
    if (!data) return Error(data.Error().ToString());
    return std::optional<T>(std::move(data).Get());
}

template <typename T>
platform::FileStatus FileSerializer::WriteToBinaryFile(const fs::path& filePath, const T& objectToWrite, bool append) {
    std::vector<std::uint8_t> bytes = RecordCodec::Write(objectToWrite);
    if (append) {
        CheckedFile::Copy current = CheckedFile::Read(filePath, &Check<T>);
        if (current.status == CheckedFile::Copy::Status::Ok) bytes.insert(bytes.begin(), current.bytes.begin(), current.bytes.end());
    }
    return CheckedFile::Save(filePath, std::move(bytes), &Check<T>);
}

template <typename T>
FileSerializer::Loaded<T> FileSerializer::Load(const fs::path& filePath, bool repair) {
    CheckedFile::Loaded file = CheckedFile::Load(filePath, &Check<T>, repair);
    Loaded<T> loaded;
    loaded.state = file.state;
    loaded.problems = std::move(file.problems);
    loaded.setAside = std::move(file.setAside);
    if (file.state == LoadState::Good || file.state == LoadState::Recovered) {
        if (auto data = RecordCodec::Read<T>(file.bytes)) loaded.value = std::move(data).Get();
    }
    if constexpr (requires(T& t) { RecordRules::MergeDuplicates(t); }) {
        if (loaded.value) {
            for (std::string& line : RecordRules::MergeDuplicates(*loaded.value)) {
                line = filePath.filename().string() + ": " + line;
                if (repair) engine::Debug::LogWarning(line);
                loaded.problems.push_back(std::move(line));
            }
        }
    }
    return loaded;
}

#define QUENBY_FILE_SERIALIZER(T)                                                                              \
    template platform::FileStatus FileSerializer::WriteToBinaryFile<T>(const fs::path&, const T&, bool);        \
    template Result<std::optional<T>> FileSerializer::ReadFromBinaryFile<T>(const fs::path&);                  \
    template FileSerializer::Loaded<T> FileSerializer::Load<T>(const fs::path&, bool);                        \
    template std::string FileSerializer::Check<T>(std::span<const std::uint8_t>);
QUENBY_FILE_SERIALIZER(Containers::ProgressContainer)
QUENBY_FILE_SERIALIZER(Containers::UserDataContainer)
QUENBY_FILE_SERIALIZER(Containers::SkinsContainer)
QUENBY_FILE_SERIALIZER(Containers::CakesContainer)
QUENBY_FILE_SERIALIZER(RewardPackFile)
QUENBY_FILE_SERIALIZER(RewardListFile)
QUENBY_FILE_SERIALIZER(StringFile)
#undef QUENBY_FILE_SERIALIZER

}  // namespace Scripts::Database
