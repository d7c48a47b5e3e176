// quenby-save on the fresh levels' file: dump prints it as the game reads it
// (or says why it does not read), check reports it with the other files of a
// data folder, as the game would find it, and changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SaveTool.h"
#include "database/FreshLevelsFile.h"
#include "platform/Application.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;
using Scripts::Database::FreshLevelsFile;

namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary | std::ios::trunc) << text; }

class FreshLevelsTool : public testing::Test {
protected:
    void SetUp() override {
        fixture = Read(testsupport::FixturesDir() / "freshlevels/version1.json");
        platform::Application::SetPersistentDataPath(dir.path());
        file = FreshLevelsFile::Path();
    }
    void TearDown() override { platform::Application::SetPersistentDataPath({}); }
    int Run(const std::string& command, const fs::path& path) {
        out.str("");
        err.str("");
        return savetool::Run({command, path.string()}, out, err);
    }
    // The line check writes for the file, without its name.
    std::string Reported() {
        std::istringstream lines(out.str());
        for (std::string l; std::getline(lines, l);)
            if (l.starts_with("freshlevels.json: ")) return l.substr(18);
        return "<not reported>";
    }

    testsupport::TempDir dir;
    fs::path file;
    std::string fixture;
    std::ostringstream out, err;
};

TEST_F(FreshLevelsTool, DumpPrintsTheFileAsTheGameReadsIt) {
    Put(file, fixture);
    EXPECT_EQ(Run("dump", file), 0) << err.str();
    EXPECT_EQ(out.str(), fixture);
    // Its copies by their names, whatever they begin with.
    Put(dir / "freshlevels.json.bak", "  " + fixture);
    EXPECT_EQ(Run("dump", dir / "freshlevels.json.bak"), 0) << err.str();
    EXPECT_EQ(out.str(), fixture);

    struct Case {
        const char* name;
        std::string text;
        const char* says;
    } refused[] = {
        {"freshlevels.json", fixture.substr(0, 40), "the file is not JSON text"},
        {"freshlevels.json.damaged-20261222T120000Z", "", "the file is not JSON text"},
        {"elsewhere.json", "{\"format\": \"quenby-freshlevels\", \"version\": 7}", "this game reads version 1"},
    };
    for (const Case& c : refused) {
        Put(dir / c.name, c.text);
        EXPECT_EQ(Run("dump", dir / c.name), 1) << c.name;
        EXPECT_TRUE(out.str().empty());
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
}

TEST_F(FreshLevelsTool, CheckReportsItAsTheGameWouldFindIt) {
    EXPECT_EQ(Run("check", dir.path()), 0) << out.str();
    EXPECT_EQ(Reported(), "missing") << "a player who never played one";

    ASSERT_TRUE(FreshLevelsFile::Save(file, *FreshLevelsFile::FromText(fixture)));
    EXPECT_EQ(Run("check", dir.path()), 0) << out.str();
    EXPECT_EQ(Reported(), "good");

    // The next save keeps this one as the previous copy; then the file is cut.
    ASSERT_TRUE(FreshLevelsFile::Save(file, Scripts::Database::FreshLevelsRecord{}));
    fs::resize_file(file, 30);
    const std::string cut = Read(file);
    EXPECT_EQ(Run("check", dir.path()), 3) << out.str();
    EXPECT_EQ(Reported(), "recovered from its previous copy");
    EXPECT_NE(out.str().find("freshlevels.json: the file is not JSON text"), std::string::npos) << out.str();
    EXPECT_EQ(Read(file), cut) << "check changes nothing";
    EXPECT_TRUE(Scripts::Database::CheckedFile::SetAsideCopies(file).empty());

    // Values no game writes, in the previous copy too.
    const std::string impossible = Read(testsupport::FixturesDir() / "freshlevels/impossible.json");
    Put(dir / "freshlevels.json.bak", impossible);
    EXPECT_EQ(Run("check", dir.path()), 1) << out.str();
    EXPECT_EQ(Reported(), "damaged");
    EXPECT_NE(out.str().find("a day is solved both on the day and late: 2026-12-21"), std::string::npos) << out.str();

    fs::remove(dir / "freshlevels.json.bak");
    fs::rename(file, dir / "freshlevels.json.damaged-20261222T120000Z");
    EXPECT_EQ(Run("check", dir.path()), 1) << out.str();
    EXPECT_EQ(Reported(), "damaged") << "gone, but the game set a damaged copy aside";
    EXPECT_NE(out.str().find("set aside earlier: freshlevels.json.damaged-20261222T120000Z"), std::string::npos) << out.str();
}

}  // namespace
