#include "database/CheckedFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "database/SaveCommit.h"
#include "engine/Debug.h"

namespace Scripts::Database {

namespace fs = std::filesystem;
using platform::FileDevice;

namespace {

const char* kDamagedMark = ".damaged-";
const char* kChecksumMark = "quenby-checksum 1";
constexpr std::size_t kMaxChecksumBytes = 256;

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

// "cannot read ..." as a log line begins.
std::string Line(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// Moves a file out of the way, under a name no other file has.
std::optional<fs::path> SetAside(const fs::path& file, std::string& error) {
    FileDevice& device = FileDevice::Current();
    const std::string base = file.string() + kDamagedMark + UtcStamp();
    for (int n = 0; n < 1000; ++n) {
        fs::path target = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
        std::error_code ec;
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        // link + unlink instead of rename: rename would silently replace a
        // file that appeared in between.
        if (device.Link(file, target) == 0) {
            device.Remove(file);
            return target;
        }
        if (errno == EEXIST) continue;
        // Folders, and file systems without hard links: a plain rename.
        if (device.Rename(file, target) == 0) return target;
        error = std::strerror(errno);
        return std::nullopt;
    }
    error = "too many set-aside copies";
    return std::nullopt;
}

// Makes `previous` another name of the current file (and its checksum),
// replacing an older copy. Each swap is atomic, so a kill leaves either the
// old or the new previous copy, and a checksum that belongs to it or to none.
bool KeepAsPrevious(const fs::path& current, const fs::path& previous, std::span<const std::uint8_t> bytes) {
    FileDevice& device = FileDevice::Current();
    std::error_code ec;
    // Something that is no file in the previous copy's place (a folder, say)
    // goes aside, so that a previous copy is kept again.
    const fs::file_status there = fs::symlink_status(previous, ec);
    if (fs::exists(there) && !fs::is_regular_file(there)) {
        std::string why;
        if (auto moved = SetAside(previous, why)) {
            engine::Debug::LogWarning(previous.string() + " was no file; it was set aside as " + moved->filename().string());
        } else {
            return false;
        }
    }
    auto linkOver = [&](const fs::path& from, const fs::path& to) {
        const fs::path temp = to.parent_path() / ("." + to.filename().string() + ".tmp");
        device.Remove(temp);
        if (device.Link(from, temp) != 0) return false;
        if (device.Rename(temp, to) == 0) return true;
        device.Remove(temp);
        return false;
    };
    if (linkOver(current, previous)) {
        const fs::path sum = CheckedFile::ChecksumPath(current);
        if (fs::exists(sum, ec)) linkOver(sum, CheckedFile::ChecksumPath(previous));
        return true;
    }
    // No hard links here: keep a copy instead (its checksum then no longer fits it).
    return static_cast<bool>(platform::WriteFileAtomic(previous, bytes));
}

// What interrupted saves leave behind: temporary files that never became the
// file. A save takes milliseconds, so one that has not been touched for a
// while is not being written by anyone.
void RemoveStaleTemporaries(const fs::path& path) {
    const std::string name = path.filename().string();
    const std::string prefixes[] = {"." + name + ".tmp-", "." + name + ".bak.tmp", "." + name + ".sum.tmp-",
                                    "." + name + ".bak.sum.tmp"};
    const auto stale = fs::file_time_type::clock::now() - std::chrono::seconds(10);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path.parent_path().empty() ? "." : path.parent_path(), ec)) {
        const std::string other = entry.path().filename().string();
        for (const std::string& prefix : prefixes) {
            if (!other.starts_with(prefix)) continue;
            std::error_code timeError;
            const auto written = fs::last_write_time(entry.path(), timeError);
            if (!timeError && written < stale) fs::remove(entry.path(), ec);
        }
    }
}

struct Checksum {
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::uint32_t crc = 0;
};

std::string Hex(std::uint32_t v) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", v);
    return text;
}

// "quenby-checksum 1 <inode> <size> <mtime ns> <crc> <crc of the line so far>\n"
std::string FormatChecksum(const Checksum& c) {
    std::string line = std::string(kChecksumMark) + " " + std::to_string(c.inode) + " " + std::to_string(c.size) + " " +
                       std::to_string(c.modified) + " " + Hex(c.crc);
    const auto* data = reinterpret_cast<const std::uint8_t*>(line.data());
    return line + " " + Hex(platform::Crc32({data, line.size()})) + "\n";
}

// Nothing when the text is not a whole checksum line (a damaged checksum is no checksum).
std::optional<Checksum> ParseChecksum(std::span<const std::uint8_t> bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!text.starts_with(kChecksumMark) || !text.ends_with("\n")) return std::nullopt;
    const std::size_t lastSpace = text.rfind(' ');
    if (lastSpace == std::string_view::npos) return std::nullopt;
    const std::string_view body = text.substr(0, lastSpace);
    const std::string_view own = text.substr(lastSpace + 1, text.size() - lastSpace - 2);
    std::uint32_t ownCrc = 0;
    if (std::from_chars(own.data(), own.data() + own.size(), ownCrc, 16).ec != std::errc{}) return std::nullopt;
    if (platform::Crc32({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}) != ownCrc) return std::nullopt;
    Checksum c;
    const char* p = body.data() + std::strlen(kChecksumMark);
    const char* end = body.data() + body.size();
    auto field = [&](auto& out, int base) {
        while (p < end && *p == ' ') ++p;
        auto [next, ec] = std::from_chars(p, end, out, base);
        p = next;
        return ec == std::errc{};
    };
    if (!field(c.inode, 10) || !field(c.size, 10) || !field(c.modified, 10) || !field(c.crc, 16) || p != end) return std::nullopt;
    return c;
}

std::vector<fs::path>& LeftAlone() {
    static std::vector<fs::path> paths;
    return paths;
}

}  // namespace

std::optional<fs::path> CheckedFile::MoveAside(const fs::path& path, std::string& why) { return SetAside(path, why); }

void CheckedFile::LeaveAlone(const fs::path& path, bool leave) {
    auto& paths = LeftAlone();
    std::erase(paths, path);
    if (leave) paths.push_back(path);
}

fs::path CheckedFile::PreviousCopyPath(const fs::path& path) { return fs::path(path.string() + ".bak"); }

fs::path CheckedFile::ChecksumPath(const fs::path& path) { return fs::path(path.string() + ".sum"); }

std::vector<fs::path> CheckedFile::SetAsideCopies(const fs::path& path) {
    std::vector<fs::path> found;
    const std::string prefix = path.filename().string() + kDamagedMark;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path.parent_path().empty() ? "." : path.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

CheckedFile::Copy CheckedFile::Read(const fs::path& path, const Check& check) {
    Copy copy;
    // Only regular files within the size limit are read: anything else at a
    // save's path (a FIFO, a device, a folder, gigabytes) is no save and counts as damaged.
    platform::FileBytes file = platform::ReadFile(path, platform::kMaxDataFileBytes);
    switch (file.fault) {
        case platform::FileBytes::Fault::None: break;
        case platform::FileBytes::Fault::Missing: copy.status = Copy::Status::Missing; break;
        case platform::FileBytes::Fault::Refused: copy.status = Copy::Status::Damaged; break;
        case platform::FileBytes::Fault::Failed:
            copy.status = file.passing ? Copy::Status::Busy : Copy::Status::Unreadable;
            break;
    }
    if (!file) {
        copy.error = file.error;
        return copy;
    }
    if (platform::FileBytes sum = platform::ReadFile(ChecksumPath(path), kMaxChecksumBytes)) {
        const std::optional<Checksum> c = ParseChecksum(sum.bytes);
        if (c && c->inode == file.inode && c->size == file.bytes.size() && c->modified == file.modified) {
            if (c->crc != platform::Crc32(file.bytes)) {
                copy.status = Copy::Status::Damaged;
                copy.error = "cannot read " + path.string() + ": checksum mismatch (its bytes changed after it was written)";
                return copy;
            }
            copy.checksummed = true;
        }
    }
    if (check) {
        if (std::string why = check(file.bytes); !why.empty()) {
            copy.status = Copy::Status::Damaged;
            copy.error = "cannot read " + path.string() + ": " + why;
            return copy;
        }
    }
    copy.status = Copy::Status::Ok;
    copy.bytes = std::move(file.bytes);
    return copy;
}

CheckedFile::Loaded CheckedFile::Load(const fs::path& path, const Check& check, bool repair) {
    Loaded loaded;
    if (repair) RemoveStaleTemporaries(path);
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

    Copy main = Read(path, check);
    if (main.status == Copy::Status::Ok) {
        loaded.state = LoadState::Good;
        loaded.bytes = std::move(main.bytes);
        return loaded;
    }
    if (main.status != Copy::Status::Missing) note(Line(main.error), true);
    // A file that could not be read just now may well be good: it stays as
    // it is, and no older copy is taken in its place.
    if (main.status == Copy::Status::Busy) {
        loaded.state = LoadState::NotReadNow;
        return loaded;
    }
    if (main.status == Copy::Status::Damaged) setAside(path);

    const fs::path previousPath = PreviousCopyPath(path);
    Copy previous = Read(previousPath, check);
    if (previous.status == Copy::Status::Ok) {
        loaded.state = LoadState::Recovered;
        loaded.bytes = std::move(previous.bytes);
        note(path.string() + " was restored from its previous copy", false);
        return loaded;
    }
    if (previous.status != Copy::Status::Missing) {
        note(Line(previous.error), true);
        if (previous.status == Copy::Status::Damaged) setAside(previousPath);
    }
    const bool nothingThere = main.status == Copy::Status::Missing && previous.status == Copy::Status::Missing;
    loaded.state = nothingThere ? LoadState::Missing : LoadState::Damaged;
    return loaded;
}

platform::FileStatus CheckedFile::Save(const fs::path& path, std::vector<std::uint8_t> bytes, Check check) {
    const bool joined = SaveCommit::IsOpen();
    {
        // A save of its own is a commit of one file (with whatever earlier saves left unwritten).
        SaveCommit commit("save of " + path.filename().string());
        SaveCommit::Stage(path, std::move(bytes), std::move(check));
    }
    if (joined) return {true, {}, {}};
    for (const fs::path& unsaved : SaveCommit::UnsavedFiles())
        if (unsaved == path) return {false, SaveCommit::LastError(), {}};
    return {true, {}, {}};
}

platform::FileStatus CheckedFile::WriteNow(const fs::path& path, std::span<const std::uint8_t> bytes, const Check& check) {
    if (std::find(LeftAlone().begin(), LeftAlone().end(), path) != LeftAlone().end())
        return {false, "cannot save " + path.string() + ": it could not be read at start, so it is kept as it is", {}};
    const Copy current = Read(path, check);
    if (current.status == Copy::Status::Ok) {
        // The copy that reads becomes the previous copy; a damaged file must
        // not push out a good one.
        if (!KeepAsPrevious(path, PreviousCopyPath(path), current.bytes))
            engine::Debug::LogWarning("Cannot keep the previous copy of " + path.string());
    } else if (current.status == Copy::Status::Busy) {
        return {false, Line(current.error) + "; it is not written over until it was read", {}};
    } else if (current.status != Copy::Status::Missing) {
        // Nothing on disk is replaced unless it was read or first set aside.
        std::string why;
        std::optional<fs::path> kept = SetAside(path, why);
        if (!kept) return {false, Line(current.error) + "; it cannot be set aside (" + why + "), so it is not written over", {}};
        engine::Debug::LogWarning(Line(current.error) + "; it was kept as " + kept->filename().string() + " before the save");
    }
    platform::WrittenFile written;
    platform::FileStatus status = platform::WriteFileAtomic(path, bytes, written);
    if (!status) return status;
    // The checksum follows the file: until it is in place the old one names
    // another file (another inode), so the new file reads unchecked, never damaged.
    const std::string sum = FormatChecksum({written.inode, written.size, written.modified, platform::Crc32(bytes)});
    if (platform::FileStatus summed = platform::WriteFileAtomic(ChecksumPath(path), sum); !summed)
        engine::Debug::LogWarning("Saved " + path.string() + " without its checksum: " + summed.error);
    return status;
}

}  // namespace Scripts::Database
