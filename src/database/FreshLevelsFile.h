#pragma once
// What the levels beyond the packs keep, in a file of their own in the data
// folder ("freshlevels.json"), beside the containers and never inside them:
// the days whose daily puzzle was solved, on the day or late, the last day
// whose puzzle was opened, and the endless runs (one seed for all three
// difficulties, and the figures each run has given, in order).
//
// The file is JSON text of the game's own, kept as CheckedFile keeps a file
// (written whole, its previous copy as ".bak", a checksum beside it, a damaged
// one set aside). It is read strictly: the members of this version and no
// others, every date a real "YYYY-MM-DD", each list of days ascending with no
// day twice and none both on time and late, no run giving a figure twice.
// Anything else is a damaged file.
//
//   {"format": "quenby-freshlevels", "version": 1,
//    "daily": {"lastPlayed": "2026-12-22", "solved": ["2026-12-21", "2026-12-22"], "solvedLate": ["2026-12-19"]},
//    "endless": {"seed": "00c0ffee00c0ffee", "easy": ["9e3779b97f4a7c15"], "medium": [], "hard": []}}
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/CheckedFile.h"
#include "platform/Files.h"
#include "base/Result.h"

namespace Scripts::Database {

struct FreshLevelsRecord {
    // Days as day numbers (LevelGen::CalendarDate::DayNumber), ascending.
    std::vector<std::int64_t> solvedOnTheDay;
    std::vector<std::int64_t> solvedLate;  // each solved within the 7 days after it, and not on the day
    std::optional<std::int64_t> lastPlayed;  // the latest day whose puzzle was opened on that day
    std::optional<std::uint64_t> endlessSeed;  // drawn when the first endless level is asked for
    // By difficulty (LevelGen::Difficulty: easy, medium, hard): the fingerprints
    // of the levels solved, in the order the run gave them.
    std::array<std::vector<std::uint64_t>, 3> endlessSolved;

    bool operator==(const FreshLevelsRecord&) const = default;
};

class FreshLevelsFile {
public:
    static constexpr const char* FileName = "freshlevels.json";
    static constexpr const char* Format = "quenby-freshlevels";
    static constexpr int Version = 1;

    // In the data folder.
    static std::filesystem::path Path();

    static std::string ToText(const FreshLevelsRecord& record);
    // The record, or why the text is no sound file of this kind.
    static Result<FreshLevelsRecord> FromText(std::string_view text);
    // Empty when the bytes are a sound file, else why not (for CheckedFile).
    static std::string Check(std::span<const std::uint8_t> bytes);

    struct Loaded {
        LoadState state = LoadState::Missing;
        FreshLevelsRecord record;  // empty unless the file or its previous copy read
        std::vector<std::string> problems;
        std::vector<std::filesystem::path> setAside;
    };
    // The file, or else its previous copy (CheckedFile::Load).
    static Loaded Load(const std::filesystem::path& path, bool repair);
    // Replaces the file; inside an open SaveCommit, with the commit.
    static platform::FileStatus Save(const std::filesystem::path& path, const FreshLevelsRecord& record);
};

}  // namespace Scripts::Database
