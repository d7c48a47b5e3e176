// The fresh levels' file: its text read back as written, a file of version 1
// as a player has it, every impossible value refused, and the damage handling
// of the containers' files (a flipped bit, a cut file, a missing one, the
// previous copy) with what the player is told.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "database/FreshLevelsFile.h"
#include "database/FreshLevelsStore.h"
#include "database/PlayerDataHarness.h"
#include "database/SaveCommit.h"
#include "platform/Application.h"
#include "puzzle/FreshLevels.h"
#include "support/FaultyFileDevice.h"
#include "support/OddFiles.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;
using Scripts::Database::CheckedFile;
using Scripts::Database::FreshLevelsFile;
using Scripts::Database::FreshLevelsRecord;
using Scripts::Database::FreshLevelsStore;
using Scripts::Database::LoadState;

namespace {

std::int64_t Day(const char* text) { return LevelGen::CalendarDate::Parse(text)->DayNumber(); }

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary | std::ios::trunc) << text; }

// What tests/fixtures/freshlevels/version1.json holds.
FreshLevelsRecord Version1() {
    FreshLevelsRecord r;
    r.solvedOnTheDay = {Day("2026-12-01"), Day("2026-12-20"), Day("2026-12-21"), Day("2026-12-22")};
    r.solvedLate = {Day("2026-12-18")};
    r.lastPlayed = Day("2026-12-22");
    r.endlessSeed = 0x00c0ffee00c0ffeeULL;
    r.endlessSolved = {std::vector<std::uint64_t>{0x9e3779b97f4a7c15ULL, 0x0000000000000001ULL}, {}, {0xffffffffffffffffULL}};
    return r;
}

TEST(FreshLevelsFile, WhatIsWrittenReadsBackTheSame) {
    FreshLevelsRecord edges;
    edges.solvedOnTheDay = {Day("0001-01-01"), Day("2024-02-29"), Day("9999-12-31")};
    edges.lastPlayed = Day("9999-12-31");
    edges.solvedLate = {Day("1970-01-01")};
    edges.endlessSeed = 0;
    edges.endlessSolved[1] = {0, std::numeric_limits<std::uint64_t>::max()};
    FreshLevelsRecord playedOnlyEndless;
    playedOnlyEndless.endlessSeed = 42;
    FreshLevelsRecord many;
    many.endlessSeed = 7;
    for (std::uint64_t i = 0; i < 5000; ++i) many.endlessSolved[2].push_back(i * 0x9e3779b97f4a7c15ULL);
    for (const FreshLevelsRecord& r : {FreshLevelsRecord{}, Version1(), edges, playedOnlyEndless, many}) {
        auto back = FreshLevelsFile::FromText(FreshLevelsFile::ToText(r));
        ASSERT_TRUE(back) << back.Reason();
        EXPECT_EQ(*back, r);
    }
}

// A file a player has must read in every later version, and the game writes it so.
TEST(FreshLevelsFile, AFileOfVersionOneReadsAsItWasMeant) {
    const std::string fixture = ReadText(testsupport::FixturesDir() / "freshlevels/version1.json");
    auto read = FreshLevelsFile::FromText(fixture);
    ASSERT_TRUE(read) << read.Reason();
    EXPECT_EQ(*read, Version1());
    EXPECT_EQ(FreshLevelsFile::ToText(Version1()), fixture);
    // Blanks and the members' order are the writer's business, not the reader's.
    auto compact = FreshLevelsFile::FromText(
        R"({"endless":{"hard":[],"medium":[],"easy":[],"seed":null},"daily":{"solvedLate":[],"solved":[],"lastPlayed":null},)"
        R"("version":1,"format":"quenby-freshlevels"})");
    ASSERT_TRUE(compact) << compact.Reason();
    EXPECT_EQ(*compact, FreshLevelsRecord{});
}

TEST(FreshLevelsFile, ImpossibleValuesAndStrangeShapesAreRefusedWithTheReason) {
    const std::string good = FreshLevelsFile::ToText(Version1());
    // The good file with one piece replaced.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "not JSON"},
        {good.substr(0, good.size() / 2), "not JSON"},
        {good + "x", "not JSON"},
        {"[1, 2]", "the file is not an object"},
        {with("quenby-freshlevels", "quenby-save"), "no \"quenby-freshlevels\" file"},
        {with("\"version\": 1", "\"version\": 2"), "version 2, this game reads version 1"},
        {with("\"version\": 1", "\"version\": \"1\""), "version \"1\""},
        {with("\"version\": 1", "\"version\": 1.0"), "version 1.0"},
        {with("\"version\": 1", "\"versioN\": 1"), "the file is of version null"},
        {with("\"version\": 1", "\"version\": 1, \"versioN\": 1"), "the file has a member this version does not know: \"versioN\""},
        {with("\"format\": \"quenby-freshlevels\",", ""), "no \"quenby-freshlevels\" file"},
        {with("\"solvedLate\"", "\"solvedLatf\""), "does not know: \"solvedLatf\""},
        {with("\"medium\": []", "\"medium\": [], \"extreme\": []"), "\"endless\" has a member this version does not know: \"extreme\""},
        {with("\"seed\"", "\"sed\""), "\"endless\" has a member"},
        {with("\"daily\": {", "\"daily\": 3, \"x\": {"), "the file has a member this version does not know: \"x\""},
        {R"({"format": "quenby-freshlevels", "version": 1, "endless": {"seed": null, "easy": [], "medium": [], "hard": []}})",
         "the file lacks \"daily\""},
        {R"({"format": "quenby-freshlevels", "version": 1, "daily": [], "endless": {}})", "\"daily\" is not an object"},
        {R"({"format": "quenby-freshlevels", "version": 1, "daily": {"solved": [], "solvedLate": []}, "endless": {}})",
         "\"daily\" lacks \"lastPlayed\""},
        {with("\"2026-12-20\"", "\"2026-02-30\""), "\"solved\"[1]: the month has no day 30"},
        {with("\"2026-12-20\"", "\"2026-12-2\""), "a date is written YYYY-MM-DD"},
        {with("\"2026-12-20\"", "20261220"), "\"solved\"[1] is not a date"},
        {with("\"2026-12-20\"", "\"2026-11-20\""), "\"solved\" is not in order of the days, each once: 2026-11-20"},
        {with("\"2026-12-20\"", "\"2026-12-21\""), "each once: 2026-12-21"},
        {with("\"2026-12-18\"", "\"2026-12-21\""), "a day is solved both on the day and late: 2026-12-21"},
        {with("\"lastPlayed\": \"2026-12-22\"", "\"lastPlayed\": \"2026-12-21\""), "\"lastPlayed\" lies before the last day solved"},
        {with("\"lastPlayed\": \"2026-12-22\"", "\"lastPlayed\": null"), "\"lastPlayed\" lies before the last day solved"},
        {with("\"lastPlayed\": \"2026-12-22\"", "\"lastPlayed\": false"), "\"lastPlayed\" is not a date"},
        {R"({"format": "quenby-freshlevels", "version": 1, "daily": {"lastPlayed": null, "solved": [], "solvedLate": {"a": 1}},)"
         R"( "endless": {"seed": null, "easy": [], "medium": [], "hard": []}})",
         "\"solvedLate\" is not a list"},
        {with("00c0ffee00c0ffee", "00C0FFEE00C0FFEE"), "\"seed\" is not 16 hexadecimal digits"},
        {with("00c0ffee00c0ffee", "0c0ffee00c0ffee"), "\"seed\" is not 16 hexadecimal digits"},
        {with("\"00c0ffee00c0ffee\"", "54210361003139310"), "\"seed\" is not 16 hexadecimal digits"},
        {with("\"00c0ffee00c0ffee\"", "null"), "\"easy\" holds levels of a run without a seed"},
        {with("\"0000000000000001\"", "\"9e3779b97f4a7c15\""), "\"easy\" holds a level twice: 9e3779b97f4a7c15"},
        {with("\"ffffffffffffffff\"", "\"fffffffffffffffg\""), "\"hard\"[0] is not 16 hexadecimal digits"},
        {with("\"medium\": []", "\"medium\": null"), "\"medium\" is not a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = FreshLevelsFile::FromText(c.text);
        ASSERT_FALSE(read);
        EXPECT_NE(read.Reason().find(c.reason), std::string::npos) << read.Reason();
        EXPECT_FALSE(FreshLevelsFile::Check({reinterpret_cast<const std::uint8_t*>(c.text.data()), c.text.size()}).empty());
    }
}

// The file in a real data folder, read as the game reads it at start.
class FreshLevelsOnDisk : public testing::Test {
protected:
    void SetUp() override {
        platform::Application::SetPersistentDataPath(dir.path());
        file = FreshLevelsFile::Path();
    }
    void TearDown() override {
        CheckedFile::LeaveAlone(file, false);
        Scripts::Database::SaveCommit::Reset();
        platform::Application::SetPersistentDataPath({});
    }
    // Two saves: the file holds `now`, its previous copy `before`.
    void Saved(const FreshLevelsRecord& before, const FreshLevelsRecord& now) {
        ASSERT_TRUE(FreshLevelsFile::Save(file, before));
        ASSERT_TRUE(FreshLevelsFile::Save(file, now));
    }

    testsupport::TempDir dir;
    fs::path file;
};

TEST_F(FreshLevelsOnDisk, ItLivesInTheDataFolderBesideTheContainers) {
    EXPECT_EQ(file, dir.path() / "freshlevels.json");
    FreshLevelsStore store;
    store.Load();
    store.Record() = Version1();
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadText(file), FreshLevelsFile::ToText(Version1()));
    EXPECT_TRUE(fs::exists(CheckedFile::ChecksumPath(file)));
    EXPECT_FALSE(fs::exists(dir / ".databases")) << "nothing of it goes into the containers' folder";
}

TEST_F(FreshLevelsOnDisk, DamageFallsBackOnThePreviousCopyAndThePlayerIsTold) {
    FreshLevelsRecord before = Version1();
    before.solvedOnTheDay.pop_back();
    const FreshLevelsRecord now = Version1();
    const std::string recovered = "Your progress in daily puzzles and endless levels could not be read, so the save before it was used.";
    const std::string startsOver = "Your progress in daily puzzles and endless levels could not be read and starts over.";
    const std::string kept = " The files that could not be read were kept.";
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> harm;
        LoadState state;
        FreshLevelsRecord record;
        std::string told;  // empty: nothing
        int setAside;
    } cases[] = {
        {"untouched", [](const fs::path&) {}, LoadState::Good, now, "", 0},
        // A bit flipped on the disk (the file's time stays): the text still
        // reads, 2026-12-01 as 2026-12-03, but the checksum catches it.
        {"a flipped bit",
         [](const fs::path& f) {
             struct stat st {};
             ASSERT_EQ(::stat(f.c_str(), &st), 0);
             std::string text = ReadText(f);
             const std::size_t at = text.find("2026-12-01");
             text[at + 9] ^= 0x02;
             std::fstream(f, std::ios::binary | std::ios::in | std::ios::out).write(text.data(), static_cast<std::streamsize>(text.size()));
             const struct timespec times[2] = {st.st_atim, st.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), times, 0), 0);
             ASSERT_TRUE(FreshLevelsFile::FromText(ReadText(f)));
         },
         LoadState::Recovered, before, recovered + kept, 1},
        {"a cut file", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, LoadState::Recovered, before, recovered + kept, 1},
        {"an empty file", [](const fs::path& f) { fs::resize_file(f, 0); }, LoadState::Recovered, before, recovered + kept, 1},
        {"a missing file", [](const fs::path& f) { fs::remove(f); }, LoadState::Recovered, before, recovered, 0},
        {"impossible values, checksum and all",
         [](const fs::path& f) {
             FreshLevelsRecord bad = Version1();
             bad.lastPlayed.reset();
             const std::string text = FreshLevelsFile::ToText(bad);
             ASSERT_TRUE(CheckedFile::WriteNow(f, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, nullptr));
         },
         LoadState::Recovered, now, recovered + kept, 1},
        {"a cut file and a damaged previous copy",
         [](const fs::path& f) {
             fs::resize_file(f, 10);
             Put(CheckedFile::PreviousCopyPath(f), "{}");
         },
         LoadState::Damaged, {}, startsOver + kept, 2},
        {"a FIFO and no previous copy",
         [](const fs::path& f) {
             fs::remove(f);
             fs::remove(CheckedFile::PreviousCopyPath(f));
             ASSERT_TRUE(testsupport::MakeFifo(f));
         },
         LoadState::Damaged, {}, startsOver + kept, 1},
        {"nothing at all",
         [](const fs::path& f) {
             fs::remove(f);
             fs::remove(CheckedFile::PreviousCopyPath(f));
         },
         LoadState::Missing, {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
        Saved(before, now);
        c.harm(file);
        datatest::Notices notices;
        FreshLevelsStore store;
        store.Load();
        EXPECT_EQ(store.Found(), c.state);
        EXPECT_EQ(store.Record(), c.record);
        EXPECT_EQ(notices.told, c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
        EXPECT_EQ(static_cast<int>(CheckedFile::SetAsideCopies(file).size() + CheckedFile::SetAsideCopies(CheckedFile::PreviousCopyPath(file)).size()),
                  c.setAside);
        // The next save keeps the copy that read as the previous one.
        store.Record().solvedLate.push_back(Day("2026-12-19"));
        ASSERT_TRUE(store.Save());
        FreshLevelsStore again;
        again.Load();
        EXPECT_EQ(again.Found(), LoadState::Good);
        EXPECT_EQ(again.Record(), store.Record());
    }
}

// A file that cannot be read just now (too many open files) may well be
// good: it is left as it is, and nothing of this run is written over it.
TEST_F(FreshLevelsOnDisk, AFileNotReadJustNowIsLeftAloneForTheRun) {
    Saved(FreshLevelsRecord{}, Version1());
    const std::string onDisk = ReadText(file);
    datatest::Notices notices;
    FreshLevelsStore store;
    {
        testsupport::FaultyFileDevice::Scope device;
        device->failOpenOf = FreshLevelsFile::FileName;
        device->openErrno = EMFILE;
        store.Load();
    }
    EXPECT_EQ(store.Found(), LoadState::NotReadNow);
    EXPECT_FALSE(store.Usable());
    EXPECT_EQ(store.Record(), FreshLevelsRecord{});
    ASSERT_EQ(notices.told.size(), 1u);
    EXPECT_NE(notices.told[0].find("could not be read just now"), std::string::npos) << notices.told[0];
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadText(file), onDisk);
    EXPECT_TRUE(CheckedFile::SetAsideCopies(file).empty());
}

}  // namespace
