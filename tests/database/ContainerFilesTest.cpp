// The four containers on disk: real fixture files read and written back byte
// for byte through the container classes, and the saves that lose nothing:
// the previous good copy kept, a damaged file set aside, the copy used.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "database/CakesContainer.h"
#include "database/FileSerializer.h"
#include "database/SaveCommit.h"
#include "database/ProgressContainer.h"
#include "database/SkinsContainer.h"
#include "database/UserDataContainer.h"
#include "database/NrbfTestSupport.h"
#include "engine/Debug.h"
#include "platform/Application.h"
#include "shared/ServiceLocator.h"
#include "support/FaultyFileDevice.h"
#include "support/OddFiles.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;
using namespace Scripts::Database::Containers;
using Scripts::Database::CheckedFile;
using Scripts::Database::FileSerializer;
using testsupport::FaultyFileDevice;

namespace {

// Puts container files into a temporary data folder, loads and saves them through the container
// classes and FileSerializer, and checks the bytes, records, log lines and files left behind. The
// containers find their files through the global persistent data path, so the DataFolder fixture
// points that path at its own folder before a test asks for a file name. Damage is written
// straight to disk, past the serializer, so that each test decides exactly what the current file
// and its previous copy hold. SaveCandies then gives copies that can be told apart by one number.
std::vector<std::uint8_t> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the content directly, with no previous copy kept and no temporary file. It does not
// make the parent folder, so a test creates Db() first or has had a save do it.
void Put(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path().filename());
    // A directory iterator gives no fixed order, so the names are sorted to make the lists
    // comparable.
    std::sort(files.begin(), files.end());
    return files;
}

class DataFolder : public testing::Test {
protected:
    void SetUp() override {
        Scripts::Tools::Services::ServiceLocator::Clear();
        platform::Application::SetPersistentDataPath(dir.path());
    }
    void TearDown() override {
        platform::Application::SetPersistentDataPath({});
        Scripts::Database::SaveCommit::Reset();
    }
    fs::path Db() const { return dir.path() / ".databases"; }
    template <typename C>
    fs::path FileOf() const {
        return C().GetFilePath();
    }

    testsupport::TempDir dir;
};

// Which container each fixture is a file of.
enum class Kind { Progress, UserData, Skins, Cakes };
struct FixtureCase {
    const char* file;
    Kind kind;
};

// Each entry becomes a test of its own. The edge files cover an empty list, null and empty
// strings, many records and text outside ASCII.
const FixtureCase kFixtures[] = {
    {"fresh/_Scripts.Database.Containers.ProgressContainer.bytes", Kind::Progress},
    {"fresh/_Scripts.Database.Containers.UserDataContainer.bytes", Kind::UserData},
    {"fresh/_Scripts.Database.Containers.SkinsContainer.bytes", Kind::Skins},
    {"fresh/_Scripts.Database.Containers.CakesContainer.bytes", Kind::Cakes},
    {"midgame/_Scripts.Database.Containers.ProgressContainer.bytes", Kind::Progress},
    {"midgame/_Scripts.Database.Containers.UserDataContainer.bytes", Kind::UserData},
    {"midgame/_Scripts.Database.Containers.SkinsContainer.bytes", Kind::Skins},
    {"midgame/_Scripts.Database.Containers.CakesContainer.bytes", Kind::Cakes},
    {"edge/empty-progress.bytes", Kind::Progress},
    {"edge/null-and-empty-strings.bytes", Kind::Progress},
    {"edge/many-records.bytes", Kind::Progress},
    {"edge/unicode-timer.bytes", Kind::UserData},
};

// The second base adds just the parameter, since DataFolder already brings the testing::Test part.
class ContainerFixture : public DataFolder, public testing::WithParamInterface<FixtureCase> {
protected:
    // Puts the fixture where the container looks, loads it, and saves it into a second folder.
    template <typename C>
    std::vector<std::uint8_t> LoadAndSave(const std::vector<std::uint8_t>& fixture) {
        // The direct write below needs the folder to exist.
        fs::create_directories(Db());
        Put(C().GetFilePath(), fixture);
        C loaded = C().Load();
        // Saving into a second folder proves that the bytes come from Save. In the first folder a
        // save that did nothing would leave the fixture there and the comparison would pass; here
        // it leaves no file, which reads as zero bytes.
        testsupport::TempDir other;
        platform::Application::SetPersistentDataPath(other.path());
        loaded.Save();
        auto written = Bytes(C().GetFilePath());
        // Has to happen before other goes out of scope and deletes its folder.
        platform::Application::SetPersistentDataPath(dir.path());
        return written;
    }
};

TEST_P(ContainerFixture, ReadsAndWritesBackByteForByte) {
    const auto fixture = nrbftest::LoadFixture(GetParam().file);
    std::vector<std::uint8_t> written;
    // The container type has to be known when the template is compiled, so the runtime kind is
    // mapped to it here.
    switch (GetParam().kind) {
        case Kind::Progress: written = LoadAndSave<ProgressContainer>(fixture); break;
        case Kind::UserData: written = LoadAndSave<UserDataContainer>(fixture); break;
        case Kind::Skins: written = LoadAndSave<SkinsContainer>(fixture); break;
        case Kind::Cakes: written = LoadAndSave<CakesContainer>(fixture); break;
    }
    // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not every byte.
    EXPECT_TRUE(written == fixture) << "sizes " << written.size() << " and " << fixture.size();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ContainerFixture, testing::ValuesIn(kFixtures), [](const auto& info) {
    std::string name = info.param.file;
    // Test names may hold just letters, digits and underscores: "edge/empty-progress.bytes"
    // becomes "edge_empty_progress_bytes". The cast is needed because isalnum is undefined for
    // negative char values.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// The byte comparison alone would not notice a field read into the wrong place and written back
// from there, so this test checks the values by name.
TEST_F(DataFolder, FixtureContentsReachTheRecords) {
    fs::create_directories(Db());
    for (const char* name : {"ProgressContainer", "UserDataContainer", "SkinsContainer", "CakesContainer"}) {
        const std::string file = std::string("_Scripts.Database.Containers.") + name + ".bytes";
        fs::copy_file(testsupport::FixturesDir() / "nrbf/midgame" / file, Db() / file);
    }
    ProgressContainer progress = ProgressContainer().Load();
    ASSERT_EQ(progress.Records().size(), 8u);
    EXPECT_EQ(progress.Records()[6], ProgressContainer::ProgressRecord("b3", true, 5, true));
    // One figure for each of the 8 records: five with 40, then 17, 5 and 8, which makes 230.
    EXPECT_EQ(progress.GetCompletedLevelAmount(), 5 * 40 + 17 + 5 + 8);

    UserDataContainer user = UserDataContainer().Load();
    EXPECT_EQ(user.GetCurrencyValue(Bank::Currency::Candies), 1375);
    // A negative amount must come back with its sign.
    EXPECT_EQ(user.GetCurrencyValue(Bank::Currency::NONE), -4);
    EXPECT_EQ(user.GetNextTimer(Scripts::Database::TimeRewardType::Lootbox), "23.12.2026 08:00:00");

    SkinsContainer skins = SkinsContainer().Load();
    EXPECT_EQ(skins.GetOpenedSkins(Reward::Prize::Point).size(), 3u);
    EXPECT_TRUE(skins.IsOpened(Reward::Prize::Rope, "7"));

    CakesContainer cakes = CakesContainer().Load();
    EXPECT_TRUE(cakes.IsFullyOpenedCake("0"));
    EXPECT_EQ(cakes.GetCake("2").openedLayers, 3);
}

// No folder is the normal state of a first start, so nothing is logged and loading does not create
// the folder.
TEST_F(DataFolder, NoFolderMeansEmptyContainersAndNoLog) {
    engine::LogCapture log;
    EXPECT_TRUE(ProgressContainer().Load().Records().empty());
    EXPECT_TRUE(UserDataContainer().Load().currencyItems.empty());
    EXPECT_TRUE(SkinsContainer().Load().skins.empty());
    EXPECT_TRUE(CakesContainer().Load().cakeRecords.empty());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(fs::exists(Db()));
}

TEST_F(DataFolder, MissingFileInTheFolderIsANewContainer) {
    fs::create_directories(Db());
    // One neighbour is present, so the folder exists and the absent skins file is reported.
    fs::copy_file(testsupport::FixturesDir() / "nrbf/fresh/_Scripts.Database.Containers.CakesContainer.bytes",
                  Db() / "_Scripts.Database.Containers.CakesContainer.bytes");
    engine::LogCapture log;
    EXPECT_TRUE(SkinsContainer().Load().skins.empty());
    EXPECT_EQ(CakesContainer().Load().cakeRecords.size(), 8u);
    // Exactly one entry, so the load of the cakes file that is there logged nothing.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].text, "new _Scripts.Database.Containers.SkinsContainer");
}

// Three saves of growing candies; the file holds the last, its previous copy the one before.
UserDataContainer SaveCandies(std::initializer_list<int> amounts) {
    UserDataContainer c;
    // One record is made up front and just its amount changes, so CandiesIn can look at index 0 in
    // each copy.
    c.currencyItems.emplace_back(Bank::Currency::Candies, 0);
    for (int a : amounts) {
        c.currencyItems[0].amount = a;
        // Each save moves the readable current file to the previous copy before the new one takes
        // its place.
        c.Save();
    }
    return c;
}

int CandiesIn(const fs::path& file) {
    // Reads the given file alone, so a test can check the current file and the previous copy
    // separately.
    auto r = FileSerializer::ReadFromBinaryFile<UserDataContainer>(file);
    EXPECT_TRUE(r && r.Get()) << r.Reason();
    // Returns -1 for an unreadable file and does not touch the absent container, so the caller's
    // comparison fails as well.
    return r && r.Get() ? r.Get()->currencyItems.at(0).amount : -1;
}

// A file that does not read just as a commit begins (a passing error) is
// still the commit's to replace: a commit cut short after its journal is
// finished at the next start, not dropped with half of it in place.
TEST_F(DataFolder, ACommitOverAFileThatDidNotReadJustThenIsFinishedAtTheNextStart) {
    UserDataContainer user = SaveCandies({100});
    ProgressContainer progress;
    progress.Save();
    {
        testsupport::FaultyFileDevice::Scope device;
        device->failOpenOf = FileOf<UserDataContainer>().filename().string();
        device->openFailures = 2;  // the read and its one retry
        // The journal goes in place; every rename after it fails, as a kill there would leave it.
        int renames = 0;
        FaultyFileDevice* faults = device.operator->();
        device->before = [&renames, faults](FaultyFileDevice::Call call, int) {
            if (call == FaultyFileDevice::Call::Rename && ++renames > 1) faults->failRename = true;
        };
        Scripts::Database::SaveCommit commit("level completed");
        user.currencyItems[0].amount = 125;
        user.Save();
        progress.Save();
    }
    ASSERT_TRUE(fs::exists(Scripts::Database::SaveCommit::JournalPath(dir.path())));
    EXPECT_EQ(CandiesIn(FileOf<UserDataContainer>()), 100) << "nothing was in place yet";

    Scripts::Database::SaveCommit::Reset();  // the next start
    EXPECT_EQ(Scripts::Database::SaveCommit::Recover(dir.path()), Scripts::Database::SaveCommit::Recovery::Applied);
    EXPECT_EQ(CandiesIn(FileOf<UserDataContainer>()), 125);
    EXPECT_FALSE(fs::exists(Scripts::Database::SaveCommit::JournalPath(dir.path())));
}

TEST_F(DataFolder, EverySaveKeepsThePreviousCopy) {
    const fs::path file = FileOf<UserDataContainer>();
    SaveCandies({100});
    EXPECT_FALSE(fs::exists(FileSerializer::PreviousCopyPath(file)));
    SaveCandies({100, 200, 300});
    EXPECT_EQ(CandiesIn(file), 300);
    EXPECT_EQ(CandiesIn(FileSerializer::PreviousCopyPath(file)), 200);
    // Nothing else is left in the folder but their checksums: no temporary files.
    const fs::path previous = FileSerializer::PreviousCopyPath(file);
    EXPECT_EQ(FilesIn(Db()), (std::vector<fs::path>{file.filename(), previous.filename(), CheckedFile::ChecksumPath(previous).filename(),
                                                     CheckedFile::ChecksumPath(file).filename()}));
}

TEST_F(DataFolder, TruncatedFileIsSetAsideAndThePreviousCopyUsed) {
    const fs::path file = FileOf<UserDataContainer>();
    SaveCandies({200, 300});
    auto bytes = Bytes(file);
    // Half a file, as an interrupted write could leave; its start still looks right.
    bytes.resize(bytes.size() / 2);
    Put(file, bytes);

    engine::LogCapture log;
    UserDataContainer loaded = UserDataContainer().Load();
    EXPECT_EQ(loaded.GetCurrencyValue(Bank::Currency::Candies), 200);
    // Loading moves the damaged file away but does not write a new one; that is left to the next
    // save.
    EXPECT_FALSE(fs::exists(file));
    auto aside = FileSerializer::SetAsideCopies(file);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Bytes(aside[0]), bytes) << "the damaged file is kept as it was";
    EXPECT_TRUE(log.ContainsPart("Cannot read " + file.string()));
    EXPECT_TRUE(log.ContainsPart("was set aside as " + aside[0].filename().string()));
    EXPECT_TRUE(log.ContainsPart("restored from its previous copy"));
    // That line is for a container that starts empty, and this one got its values from the
    // previous copy.
    EXPECT_FALSE(log.ContainsPart("new _Scripts"));

    // The next save writes the file again and keeps the good previous copy.
    loaded.currencyItems[0].amount = 250;
    // There is no current file to keep at this point, so the copy with 200 stays as it is.
    loaded.Save();
    EXPECT_EQ(CandiesIn(file), 250);
    EXPECT_EQ(CandiesIn(FileSerializer::PreviousCopyPath(file)), 200);
    EXPECT_EQ(FileSerializer::SetAsideCopies(file).size(), 1u);
}

// A save checks the current file before it keeps it. Without that check the three damaged bytes
// would replace the copy with 200, and no good older state would be left.
TEST_F(DataFolder, DamagedFileNeverPushesOutTheGoodPreviousCopy) {
    const fs::path file = FileOf<UserDataContainer>();
    SaveCandies({200, 300});
    Put(file, {0x00, 0x01, 0x02});
    SaveCandies({400});
    EXPECT_EQ(CandiesIn(file), 400);
    EXPECT_EQ(CandiesIn(FileSerializer::PreviousCopyPath(file)), 200);
}

TEST_F(DataFolder, NeitherCopyReadsSoTheContainerStartsEmpty) {
    const fs::path file = FileOf<SkinsContainer>();
    fs::create_directories(Db());
    Put(file, {1, 2, 3});
    // An empty file is damage of its own kind, with its own reason in the log.
    Put(FileSerializer::PreviousCopyPath(file), {});
    engine::LogCapture log;
    EXPECT_TRUE(SkinsContainer().Load().skins.empty());
    EXPECT_TRUE(log.Contains("new _Scripts.Database.Containers.SkinsContainer"));
    EXPECT_TRUE(log.ContainsPart("the file is empty"));
    // Both are set aside, neither deleted.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(FileSerializer::PreviousCopyPath(file)));
    // Each set-aside name follows from the path it came from, so the two files are listed
    // separately.
    EXPECT_EQ(FileSerializer::SetAsideCopies(file).size(), 1u);
    EXPECT_EQ(FileSerializer::SetAsideCopies(FileSerializer::PreviousCopyPath(file)).size(), 1u);
}

TEST_F(DataFolder, OnlyThePreviousCopyLeftIsUsed) {
    const fs::path file = FileOf<UserDataContainer>();
    SaveCandies({200, 300});
    fs::remove(file);
    // With true the load may move files aside; with false it just looks. Here there is nothing to
    // move.
    auto loaded = FileSerializer::Load<UserDataContainer>(file, true);
    EXPECT_EQ(loaded.state, FileSerializer::LoadState::Recovered);
    // A second load gives the same 200, so using the previous copy does not use it up.
    EXPECT_EQ(UserDataContainer().Load().GetCurrencyValue(Bank::Currency::Candies), 200);
}

// A file the player's account may not open (mode 000; the device honours it
// even when the tests run as root) is set aside before a save takes its
// place, never written over.
TEST_F(DataFolder, AFileThatCannotBeOpenedIsNeverWrittenOver) {
    // Has to stay in scope for the whole test, since the checks after the load rely on it too.
    testsupport::FaultyFileDevice::Scope device;
    const fs::path file = FileOf<UserDataContainer>();
    SaveCandies({200, 300});
    // Mode 000, set after both copies were written.
    fs::permissions(file, fs::perms::none);

    engine::LogCapture log;
    UserDataContainer loaded = UserDataContainer().Load();
    EXPECT_EQ(loaded.GetCurrencyValue(Bank::Currency::Candies), 200) << "the previous copy";
    EXPECT_TRUE(fs::exists(file)) << "it may only be locked for now: left where it is";
    EXPECT_TRUE(FileSerializer::SetAsideCopies(file).empty());

    loaded.currencyItems[0].amount = 250;
    // The save needs the path, so the locked file is moved aside now and not during the load.
    ASSERT_TRUE(loaded.TrySave());
    EXPECT_EQ(CandiesIn(file), 250);
    auto aside = FileSerializer::SetAsideCopies(file);
    ASSERT_EQ(aside.size(), 1u) << "the 300 candies are kept";
    // The moved file keeps its mode of 000, so reading it back needs the permission first.
    fs::permissions(aside[0], fs::perms::owner_read);
    EXPECT_EQ(CandiesIn(aside[0]), 300);
    EXPECT_TRUE(log.ContainsPart("kept as " + aside[0].filename().string()));
}

// What may stand at a save path instead of a file: none of it blocks or floods
// the load, and each is set aside like a damaged file so that saves go on.
TEST_F(DataFolder, OnlyRegularFilesOfASaneSizeAreRead) {
    using Make = bool (*)(const fs::path&);
    // The sparse file claims 3 × 2^30 = 3,221,225,472 bytes but takes hardly any disk space. The
    // shift is done in 64 bits because the result does not fit into a 32-bit int.
    const std::pair<const char*, Make> odd[] = {
        {"a FIFO", testsupport::MakeFifo},
        {"a link to /dev/zero", testsupport::LinkToDevZero},
        {"a 3 GB file", [](const fs::path& p) { return testsupport::MakeSparseFile(p, std::int64_t{3} << 30); }},
        {"a folder", [](const fs::path& p) { return fs::create_directory(p); }},
    };
    for (const auto& [what, make] : odd) {
        SCOPED_TRACE(what);
        const fs::path file = FileOf<UserDataContainer>();
        SaveCandies({200, 300});
        // Clears the path for the odd entry and leaves the previous copy with 200 beside it.
        fs::remove(file);
        ASSERT_TRUE(make(file));
        engine::LogCapture log;
        UserDataContainer loaded = UserDataContainer().Load();
        EXPECT_EQ(loaded.GetCurrencyValue(Bank::Currency::Candies), 200) << "the previous copy";
        // symlink_status looks at the entry itself and does not follow a link to its target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << "set aside";
        ASSERT_EQ(FileSerializer::SetAsideCopies(file).size(), 1u);
        EXPECT_TRUE(log.ContainsPart("Cannot read " + file.string() + ": it is"));
        for (const auto& line : log.Entries()) {
            // Checks that no line gives the reason twice. The search leaves out the first letter
            // to match both "Cannot" and "cannot". For a line without the words, npos + 1 wraps to
            // 0 and the second search fails again, which passes.
            EXPECT_EQ(line.text.find("annot read", line.text.find("annot read") + 1), std::string::npos) << line.text;
        }
        loaded.currencyItems[0].amount = 250;
        ASSERT_TRUE(loaded.TrySave());
        EXPECT_EQ(CandiesIn(file), 250);
        // The next kind needs an empty folder, or its count of one set-aside file would include
        // this one.
        fs::remove_all(Db());
    }
}

// The rename put the new file in place; only the folder's flush failed. That
// is a save (the migration may count on it), with a warning in the log.
TEST_F(DataFolder, ASaveWhoseFolderFlushFailedIsASave) {
    testsupport::FaultyFileDevice::Scope device;
    // Fails just the step after the rename, when the new file already has its final name.
    device->failFolderSync = true;
    UserDataContainer c;
    c.currencyItems.emplace_back(Bank::Currency::Candies, 7);
    engine::LogCapture log;
    EXPECT_TRUE(c.TrySave());
    // The file is there and reads, so reporting a failure would make the caller believe that the
    // old state still stands.
    EXPECT_EQ(CandiesIn(FileOf<UserDataContainer>()), 7);
    EXPECT_TRUE(log.ContainsPart("cannot flush the folder of"));
}

TEST_F(DataFolder, SetAsideCopiesNeverOverwriteEachOther) {
    const fs::path file = FileOf<ProgressContainer>();
    fs::create_directories(Db());
    for (int i = 0; i < 3; ++i) {
        // A different byte in each round, so that the kept files can be told apart. There is no
        // previous copy, so each load ends with an empty container.
        Put(file, {static_cast<std::uint8_t>(i)});
        (void)ProgressContainer().Load();
    }
    auto aside = FileSerializer::SetAsideCopies(file);
    ASSERT_EQ(aside.size(), 3u);
    std::set<std::vector<std::uint8_t>> contents;
    for (const auto& p : aside) contents.insert(Bytes(p));
    // A set drops equal contents, so 3 means that each of the damaged files survived under its own
    // name.
    EXPECT_EQ(contents.size(), 3u);
}

// With a file in its place the folder cannot be made, and the save has to answer false without
// throwing.
TEST_F(DataFolder, AFailedSaveIsLoggedNotThrown) {
    Put(dir.path() / ".databases", {1});  // a file where the folder should be
    ProgressContainer progress;
    progress.Records().emplace_back("1", true, 3, false);
    engine::LogCapture log;
    EXPECT_FALSE(progress.TrySave());
    EXPECT_TRUE(log.ContainsPart("Cannot save _Scripts.Database.Containers.ProgressContainer"));
    // The records stay in memory, so a later save can try again.
    EXPECT_EQ(progress.Records().size(), 1u);
}

TEST_F(DataFolder, InspectingChangesNothingOnDisk) {
    const fs::path file = FileOf<UserDataContainer>();
    SaveCandies({200, 300});
    Put(file, {9, 9});
    // The same fallback to the previous copy as in a normal load, but with false nothing may be
    // moved.
    auto seen = FileSerializer::Load<UserDataContainer>(file, false);
    EXPECT_EQ(seen.state, FileSerializer::LoadState::Recovered);
    EXPECT_EQ(seen.problems.size(), 2u);
    // The damaged bytes are still at their path, and the check below shows that no copy of them
    // was made.
    EXPECT_EQ(Bytes(file), (std::vector<std::uint8_t>{9, 9}));
    EXPECT_TRUE(FileSerializer::SetAsideCopies(file).empty());
}

}  // namespace

namespace {

// An open that fails for a passing reason is tried once more; when it fails
// again the file is left as it is (no older copy over it, no save over it)
// and its container counts as not read now, never as damaged.
TEST_F(DataFolder, APassingErrorOnOpenIsNoDamage) {
    const int passing[] = {EMFILE, ENFILE, ENOMEM, EINTR, EAGAIN, EIO};
    for (int err : passing) {
        for (int failures : {1, -1}) {
            SCOPED_TRACE(std::string(std::strerror(err)) + (failures == 1 ? ", once" : ", every time"));
            const fs::path file = FileOf<UserDataContainer>();
            SaveCandies({200, 300});
            testsupport::FaultyFileDevice::Scope device;
            device->failOpenOf = file.filename().string();
            device->openErrno = err;
            device->openFailures = failures;
            auto loaded = FileSerializer::Load<UserDataContainer>(file, true);
            if (failures == 1) {
                ASSERT_EQ(loaded.state, FileSerializer::LoadState::Good);
                EXPECT_EQ(loaded.value->GetCurrencyValue(Bank::Currency::Candies), 300);
                continue;
            }
            EXPECT_EQ(loaded.state, FileSerializer::LoadState::NotReadNow);
            EXPECT_FALSE(loaded.value) << "not its previous copy either";
            EXPECT_TRUE(FileSerializer::SetAsideCopies(file).empty());
            UserDataContainer other;
            other.currencyItems = {{Bank::Currency::Candies, 1}};
            EXPECT_FALSE(other.TrySave()) << "not written over before it was read";
            device->failOpenOf.clear();
            EXPECT_EQ(CandiesIn(file), 300);
            fs::remove_all(Db());
        }
    }
}

// Something that is no file where the previous copy goes (a folder) is set
// aside, so the previous copy is kept again.
TEST_F(DataFolder, APreviousCopyThatIsAFolderIsSetAsideAndKeptAgain) {
    const fs::path file = FileOf<UserDataContainer>();
    SaveCandies({100});
    fs::create_directories(FileSerializer::PreviousCopyPath(file) / "inside");
    SaveCandies({200, 300});
    EXPECT_EQ(CandiesIn(FileSerializer::PreviousCopyPath(file)), 200);
    const auto aside = FileSerializer::SetAsideCopies(FileSerializer::PreviousCopyPath(file));
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::is_directory(aside[0] / "inside")) << "kept, not deleted";
}

}  // namespace
