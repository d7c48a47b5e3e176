// quenby-save check: each file of a data folder reported as the game would
// find it, and nothing on disk touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>

#include "SaveTool.h"
#include "database/FileSerializer.h"
#include "database/UserDataContainer.h"
#include "support/OddFiles.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

// Relative to the data folder, which is also how the report names the file, so the same string
// serves Put, Read and Line.
const char* kProgress = ".databases/_Scripts.Database.Containers.ProgressContainer.bytes";

class Check : public testing::Test {
protected:
    // Each test starts from its own folder holding only the fresh container files; lootbox and
    // legacy files are absent unless the test copies them in.
    void SetUp() override {
        fs::create_directories(dir / ".databases");
        for (const auto& e : fs::directory_iterator(testsupport::FixturesDir() / "nrbf/fresh"))
            fs::copy_file(e.path(), dir / ".databases" / e.path().filename());
    }
    int Run() {
        // A test may run the check twice; without the reset, Line would find the first run's
        // entry.
        out.str("");
        err.str("");
        return savetool::Run({"check", dir.path().string()}, out, err);
    }
    void Put(const std::string& name, const std::string& bytes) { std::ofstream(dir / name, std::ios::binary) << bytes; }
    std::string Read(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Gives what follows "name: " on the first line that starts with it, so "rewards.bin: good"
    // yields "good". The colon in the prefix keeps a file's name from matching its ".bak"
    // neighbour.
    std::string Line(const std::string& name) {
        std::istringstream lines(out.str());
        for (std::string l; std::getline(lines, l);)
            if (l.starts_with(name + ": ")) return l.substr(name.size() + 2);
        return "<not reported>";
    }

    testsupport::TempDir dir;
    std::ostringstream out, err;
};

TEST_F(Check, AGoodFolder) {
    fs::copy_file(testsupport::FixturesDir() / "nrbf/lootbox/rewards.bin", dir / "rewards.bin");
    fs::copy_file(testsupport::FixturesDir() / "nrbf/lootbox/rewardspack.bin", dir / "rewardspack.bin");
    fs::copy_file(testsupport::FixturesDir() / "nrbf/legacy/userdata.pso", dir / "userdata.pso");
    EXPECT_EQ(Run(), 0) << out.str();
    for (const char* c : {"Progress", "UserData", "Skins", "Cakes"})
        EXPECT_EQ(Line(std::string(".databases/_Scripts.Database.Containers.") + c + "Container.bytes"), "good");
    EXPECT_EQ(Line("rewards.bin"), "good");
    EXPECT_EQ(Line("rewardspack.bin"), "good");
    EXPECT_EQ(Line("userdata.pso"), "good");
}

TEST_F(Check, MissingLootboxFilesAreNoFault) {
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Line("rewards.bin"), "missing");
}

TEST_F(Check, ADamagedFileWithAGoodPreviousCopyIsRecovered) {
    const std::string good = Read(kProgress);
    Put(std::string(kProgress) + ".bak", good);
    // Losing its last five bytes leaves a file that starts properly but ends too soon, while the
    // copy beside it stays whole.
    Put(kProgress, good.substr(0, good.size() - 5));
    EXPECT_EQ(Run(), 3) << out.str();
    EXPECT_EQ(Line(kProgress), "recovered from its previous copy");
    // The report still says why the file itself failed, even though its copy is usable.
    EXPECT_NE(out.str().find("Cannot read"), std::string::npos);
    EXPECT_EQ(Read(kProgress), good.substr(0, good.size() - 5)) << "check changes nothing";
    // Four containers plus the one .bak: a fifth container-side file such as a set-aside copy
    // would make it six.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / ".databases"), fs::directory_iterator()), 5);
}

TEST_F(Check, ADamagedFileWithoutAGoodCopyIsDamaged) {
    Put(kProgress, "not a stream");
    // An empty previous copy counts as unreadable, so the result is 1 and not the 3 of a
    // recoverable file.
    Put(std::string(kProgress) + ".bak", "");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Line(kProgress), "damaged");
    // These bytes form a readable container, but of another type, so being readable is not enough
    // for a copy to count.
    Put(std::string(kProgress) + ".bak", Read(".databases/_Scripts.Database.Containers.SkinsContainer.bytes"));
    EXPECT_EQ(Run(), 1) << "a copy of another container is no copy of this one";
}

// A file whose bytes changed after the game saved it reads as a good stream,
// but its checksum says otherwise.
TEST_F(Check, AChecksumMismatchIsReported) {
    Scripts::Database::Containers::UserDataContainer wallet;
    wallet.currencyItems = {{Bank::Currency::Candies, 1400}};
    const fs::path file = dir / ".databases/_Scripts.Database.Containers.UserDataContainer.bytes";
    ASSERT_TRUE(Scripts::Database::FileSerializer::WriteToBinaryFile(file, wallet));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    std::string bytes = Read(".databases/_Scripts.Database.Containers.UserDataContainer.bytes");
    const std::size_t at = bytes.find(std::string("\x78\x05\0\0", 4));
    ASSERT_NE(at, std::string::npos);
    bytes[at + 1] = '\x07';
    std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

    // The file it replaced (the fresh fixture) is its previous copy.
    EXPECT_EQ(Run(), 3) << out.str();
    EXPECT_EQ(Line(".databases/_Scripts.Database.Containers.UserDataContainer.bytes"), "recovered from its previous copy");
    EXPECT_NE(out.str().find("checksum mismatch"), std::string::npos) << out.str();
}

TEST_F(Check, AFileTheGameHasSetAsideIsReported) {
    // After the rename nothing stands at the file's own place. The set-aside neighbour is what
    // makes this "damaged" and not "missing".
    fs::rename(dir / kProgress, dir / (std::string(kProgress) + ".damaged-20260101T000000Z"));
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Line(kProgress), "damaged");
    EXPECT_NE(out.str().find("set aside earlier: _Scripts.Database.Containers.ProgressContainer.bytes.damaged-"), std::string::npos);
}

TEST_F(Check, ADatabaseFolderThatIsAFileIsDamage) {
    // The folder has to go first, because Put cannot open a file where a folder stands.
    fs::remove_all(dir / ".databases");
    Put(".databases", "x");
    EXPECT_EQ(Run(), 1) << out.str();
    EXPECT_NE(out.str().find(".databases: not a folder"), std::string::npos) << out.str();
}

// Whatever stands at a file's place, the tool answers, and at once.
TEST_F(Check, OddThingsInTheDataFolderAreReportedNotWaitedFor) {
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
    // plain open would hang the test.
    ASSERT_TRUE(testsupport::MakeFifo(dir / "rewards.bin"));
    EXPECT_EQ(Run(), 1) << out.str();
    EXPECT_EQ(Line("rewards.bin"), "damaged");
    EXPECT_NE(out.str().find("it is a FIFO"), std::string::npos) << out.str();
}

TEST(Dump, WhatIsNotOneFileIsToldAndNeverWaitedFor) {
    testsupport::TempDir dir;
    ASSERT_TRUE(testsupport::MakeFifo(dir / "fifo"));
    struct Case {
        std::string path;
        int status;
        const char* says;
    };
    // A folder is a usage mistake and gives 2, while a path that cannot be read gives 1. In each
    // case the explanation goes to the error stream.
    const Case cases[] = {
        {dir.path().string(), 2, "is a folder; dump reads one file (check reads a data folder)"},
        {(dir / "fifo").string(), 1, "it is a FIFO"},
        {(dir / "missing").string(), 1, "No such file"},
    };
    for (const Case& c : cases) {
        std::ostringstream o, e;
        EXPECT_EQ(savetool::Run({"dump", c.path}, o, e), c.status) << c.path;
        EXPECT_NE(e.str().find(c.says), std::string::npos) << e.str();
    }
}

TEST_F(Check, NotAFolder) {
    std::ostringstream o, e;
    // A path that does not exist is a failed read, status 1; leaving the path out altogether is
    // bad usage, status 2.
    EXPECT_EQ(savetool::Run({"check", (dir / "nothing").string()}, o, e), 1);
    EXPECT_NE(e.str().find("not a folder"), std::string::npos);
    EXPECT_EQ(savetool::Run({"check"}, o, e), 2);
}

}  // namespace
