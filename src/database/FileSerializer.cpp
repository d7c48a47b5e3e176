#include "database/FileSerializer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>
#include <unistd.h>

#include "database/CakesContainer.h"
#include "database/LootboxFiles.h"
#include "database/ProgressContainer.h"
#include "database/SkinsContainer.h"
#include "database/UserDataContainer.h"
#include "database/nrbf/RecordCodec.h"
#include "engine/Debug.h"

namespace Scripts::Database {

namespace fs = std::filesystem;
using Nrbf::RecordCodec;

namespace {

const char* kDamagedMark = ".damaged-";

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

// Moves a file that does not read out of the way, under a name no other file has.
std::optional<fs::path> SetAside(const fs::path& file, std::string& error) {
    const std::string base = file.string() + kDamagedMark + UtcStamp();
    for (int n = 0; n < 1000; ++n) {
        fs::path target = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        std::error_code ec;
        if (fs::exists(target, ec)) continue;
        // link + unlink instead of rename: rename would silently replace a
        // file that appeared in between.
        if (::link(file.c_str(), target.c_str()) == 0) {
            ::unlink(file.c_str());
            return target;
        }
        if (errno == EEXIST) continue;
        // File systems without hard links: a plain rename.
        fs::rename(file, target, ec);
        if (!ec) return target;
        error = ec.message();
        return std::nullopt;
    }
    error = "too many set-aside copies";
    return std::nullopt;
}

// Makes `previous` another name of the current file, replacing an older copy.
// The swap is atomic, so a kill leaves either the old or the new previous copy.
bool KeepAsPrevious(const fs::path& current, const fs::path& previous, const std::vector<std::uint8_t>& bytes) {
    const fs::path temp = previous.parent_path() / ("." + previous.filename().string() + ".tmp");
    ::unlink(temp.c_str());
    if (::link(current.c_str(), temp.c_str()) == 0) {
        if (::rename(temp.c_str(), previous.c_str()) == 0) return true;
        ::unlink(temp.c_str());
        return false;
    }
    // No hard links here: keep a copy instead.
    return static_cast<bool>(platform::WriteFileAtomic(previous, bytes));
}

enum class ReadStatus {
    Ok,
    Missing,     // no such file
    Unreadable,  // the file exists but could not be read (permissions, I/O)
    Damaged,     // read, but it is not a stream holding a T
};

template <typename T>
struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::optional<T> value;
    std::string error;
};

// Only regular files within the size limit are read: anything else at a save
// path (a FIFO, a device, a folder, gigabytes) is no save and counts as damaged.
platform::FileBytes ReadBytes(const fs::path& filePath) { return platform::ReadFile(filePath, platform::kMaxDataFileBytes); }

template <typename T>
ReadResult<T> Decode(const fs::path& filePath, const platform::FileBytes& file) {
    ReadResult<T> result;
    switch (file.fault) {
        case platform::FileBytes::Fault::None: break;
        case platform::FileBytes::Fault::Missing: result.status = ReadStatus::Missing; break;
        case platform::FileBytes::Fault::Refused: result.status = ReadStatus::Damaged; break;
        case platform::FileBytes::Fault::Failed: result.status = ReadStatus::Unreadable; break;
    }
    if (!file) {
        result.error = file.error;
        return result;
    }
    auto data = RecordCodec::Read<T>(file.bytes);
    if (!data) {
        result.status = ReadStatus::Damaged;
        result.error = "cannot read " + filePath.string() + ": " +
                       (file.bytes.empty() ? std::string("the file is empty") : data.Error().ToString());
        return result;
    }
    result.status = ReadStatus::Ok;
    result.value = std::move(data).Get();
    return result;
}

template <typename T>
ReadResult<T> ReadOne(const fs::path& filePath) {
    return Decode<T>(filePath, ReadBytes(filePath));
}

// "cannot read ..." as a log line begins.
std::string Line(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

fs::path FileSerializer::PreviousCopyPath(const fs::path& filePath) { return fs::path(filePath.string() + ".bak"); }

std::vector<fs::path> FileSerializer::SetAsideCopies(const fs::path& filePath) {
    std::vector<fs::path> found;
    const std::string prefix = filePath.filename().string() + kDamagedMark;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(filePath.parent_path().empty() ? "." : filePath.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

template <typename T>
Result<std::optional<T>> FileSerializer::ReadFromBinaryFile(const fs::path& filePath) {
    ReadResult<T> read = ReadOne<T>(filePath);
    switch (read.status) {
        case ReadStatus::Ok: return std::move(read.value);
        case ReadStatus::Missing: return std::optional<T>();
        default: return Error(read.error);
    }
}

template <typename T>
platform::FileStatus FileSerializer::WriteToBinaryFile(const fs::path& filePath, const T& objectToWrite, bool append) {
    std::vector<std::uint8_t> bytes = RecordCodec::Write(objectToWrite);
    const platform::FileBytes current = ReadBytes(filePath);
    if (current.fault != platform::FileBytes::Fault::Missing) {
        ReadResult<T> read = Decode<T>(filePath, current);
        const bool reads = read.status == ReadStatus::Ok;
        if (reads) {
            // The copy that reads becomes the previous copy; a damaged file
            // must not push out a good one.
            if (!KeepAsPrevious(filePath, PreviousCopyPath(filePath), current.bytes)) {
                engine::Debug::LogWarning("Cannot keep the previous copy of " + filePath.string());
            }
        } else {
            // Nothing on disk is replaced unless it was read or first set aside.
            std::string why;
            std::optional<fs::path> kept = SetAside(filePath, why);
            if (!kept) {
                return {false, Line(read.error) + "; it cannot be set aside (" + why + "), so it is not written over", {}};
            }
            engine::Debug::LogWarning(Line(read.error) + "; it was kept as " + kept->filename().string() + " before the save");
        }
        if (append && reads) bytes.insert(bytes.begin(), current.bytes.begin(), current.bytes.end());
    }
    return platform::WriteFileAtomic(filePath, bytes);
}

namespace {

// What interrupted saves leave behind: temporary files that never became the
// file. A save takes milliseconds, so one that has not been touched for a
// while is not being written by anyone.
void RemoveStaleTemporaries(const fs::path& filePath) {
    const std::string name = filePath.filename().string();
    const std::string prefixes[] = {"." + name + ".tmp-", "." + name + ".bak.tmp"};
    const auto stale = fs::file_time_type::clock::now() - std::chrono::seconds(10);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(filePath.parent_path().empty() ? "." : filePath.parent_path(), ec)) {
        const std::string other = entry.path().filename().string();
        for (const std::string& prefix : prefixes) {
            if (!other.starts_with(prefix)) continue;
            std::error_code timeError;
            const auto written = fs::last_write_time(entry.path(), timeError);
            if (!timeError && written < stale) fs::remove(entry.path(), ec);
        }
    }
}

}  // namespace

template <typename T>
FileSerializer::Loaded<T> FileSerializer::Load(const fs::path& filePath, bool repair) {
    Loaded<T> loaded;
    if (repair) RemoveStaleTemporaries(filePath);
    auto note = [&](const std::string& line, bool error) {
        loaded.problems.push_back(line);
        if (!repair) return;
        if (error) engine::Debug::LogError(line);
        else engine::Debug::LogWarning(line);
    };
    auto setAside = [&](const fs::path& file) {
        if (!repair) return;
        std::string why;
        if (auto target = SetAside(file, why)) {
            loaded.setAside.push_back(*target);
            note(file.string() + " was set aside as " + target->filename().string(), false);
        } else {
            note(file.string() + " cannot be set aside: " + why, true);
        }
    };

    ReadResult<T> main = ReadOne<T>(filePath);
    if (main.status == ReadStatus::Ok) {
        loaded.state = LoadState::Good;
        loaded.value = std::move(main.value);
        return loaded;
    }
    if (main.status != ReadStatus::Missing) {
        note(Line(main.error), true);
        if (main.status == ReadStatus::Damaged) setAside(filePath);
    }

    const fs::path previousPath = PreviousCopyPath(filePath);
    ReadResult<T> previous = ReadOne<T>(previousPath);
    if (previous.status == ReadStatus::Ok) {
        loaded.state = LoadState::Recovered;
        loaded.value = std::move(previous.value);
        note(filePath.string() + " was restored from its previous copy", false);
        return loaded;
    }
    if (previous.status != ReadStatus::Missing) {
        note(Line(previous.error), true);
        if (previous.status == ReadStatus::Damaged) setAside(previousPath);
    }
    const bool nothingThere = main.status == ReadStatus::Missing && previous.status == ReadStatus::Missing;
    loaded.state = nothingThere ? LoadState::Missing : LoadState::Damaged;
    return loaded;
}

#define QUENBY_FILE_SERIALIZER(T)                                                                              \
    template platform::FileStatus FileSerializer::WriteToBinaryFile<T>(const fs::path&, const T&, bool);        \
    template Result<std::optional<T>> FileSerializer::ReadFromBinaryFile<T>(const fs::path&);                  \
    template FileSerializer::Loaded<T> FileSerializer::Load<T>(const fs::path&, bool);
QUENBY_FILE_SERIALIZER(Containers::ProgressContainer)
QUENBY_FILE_SERIALIZER(Containers::UserDataContainer)
QUENBY_FILE_SERIALIZER(Containers::SkinsContainer)
QUENBY_FILE_SERIALIZER(Containers::CakesContainer)
QUENBY_FILE_SERIALIZER(RewardPackFile)
QUENBY_FILE_SERIALIZER(RewardListFile)
QUENBY_FILE_SERIALIZER(StringFile)
#undef QUENBY_FILE_SERIALIZER

}  // namespace Scripts::Database
