// The game's player data from an empty data folder: the first start migrates
// the starting values and writes the four files, a second start changes
// nothing, and quenby-save check finds them good.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>

#include "SaveTool.h"
#include "app/PlayerDataScene.h"
#include "database/FileSerializer.h"
#include "database/LocalDatabase.h"
#include "database/ProgressContainer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "frame/EventManager.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"
#include "platform/SqlitePreferences.h"
#include "shared/ServiceLocator.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;
using platform::PlayerPrefs;

namespace {

// A file that cannot be opened reads as an empty string, so comparing it with a non-empty fixture
// fails.
std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every file under a folder with what would show a write: content, inode, change time.
struct Seen {
    // Each field catches a different write: the bytes show changed content, the inode a file
    // replaced by a new one, and the change time a rewrite with identical bytes.
    std::string bytes;
    ino_t inode;
    long long ctimeNs;
    bool operator==(const Seen&) const = default;
};
// Keys are paths relative to the folder and the map is sorted, so two snapshots compare equal
// whatever order the directory is listed in.
std::map<std::string, Seen> Snapshot(const fs::path& dir) {
    std::map<std::string, Seen> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        struct stat st {};
        ::stat(e.path().c_str(), &st);
        // Seconds and nanoseconds join into one number: 2 s and 5 ns become 2000000005. A folder
        // gets empty bytes but keeps its inode and time.
        files[fs::relative(e.path(), dir).string()] =
            Seen{e.is_regular_file() ? Bytes(e.path()) : "", st.st_ino, st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
    }
    return files;
}

// One run of the game's start: its own engine, preferences from the data folder's SQLite file.
void StartTheGame(const fs::path& data, int frames) {
    // Services, data path and preferences are process-wide, so leftovers from an earlier start are
    // cleared and the new ones set before the engine exists.
    Scripts::Tools::Services::ServiceLocator::Clear();
    platform::Application::SetPersistentDataPath(data);
    PlayerPrefs::Install(std::make_unique<platform::SqlitePreferences>(data / "prefs.sqlite"));
    {
        // The inner scope destroys the engine while preferences and data path are still in place,
        // so teardown code can still use them.
        engine::Engine e;
        e.scenes().RegisterScene("index", [](engine::Scene&) {
            engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
            app::AddPlayerData();
        });
        e.scenes().LoadScene("index");
        e.Steps(frames);
    }
    // With the shared state undone, the next start can know only what this one left in the data
    // folder, as a new process would.
    PlayerPrefs::Uninstall();
    platform::Application::SetPersistentDataPath({});
    Scripts::Tools::Services::ServiceLocator::Clear();
}

TEST(PlayerDataStart, EmptyFolderFirstStartThenSecondStart) {
    testsupport::TempDir data;
    ::unsetenv("QUENBY_CLOUD_DIR");
    StartTheGame(data.path(), 30);

    const fs::path db = data / ".databases";
    for (const char* c : {"Progress", "UserData", "Skins", "Cakes"}) {
        const std::string file = std::string("_Scripts.Database.Containers.") + c + "Container.bytes";
        EXPECT_EQ(Bytes(db / file), Bytes(testsupport::FixturesDir() / "nrbf/fresh" / file)) << file;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(db), fs::directory_iterator()), 8)
        << "written once, each with its checksum: no previous copies";
    PlayerPrefs::Install(std::make_unique<platform::SqlitePreferences>(data / "prefs.sqlite"));
    EXPECT_EQ(PlayerPrefs::GetInt("MIGRATIONDONE"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("deviceID")) << "a player who never signed in";
    PlayerPrefs::Uninstall();

    const auto before = Snapshot(db);
    StartTheGame(data.path(), 30);
    EXPECT_EQ(Snapshot(db), before) << "the second start wrote a player-data file";

    std::ostringstream out, err;
    EXPECT_EQ(savetool::Run({"check", data.path().string()}, out, err), 0) << out.str() << err.str();
    EXPECT_EQ(out.str().find(": damaged"), std::string::npos);
}

TEST(PlayerDataStart, ADamagedFileIsSetAsideAtTheNextStart) {
    testsupport::TempDir data;
    StartTheGame(data.path(), 2);
    const fs::path skins = data / ".databases/_Scripts.Database.Containers.SkinsContainer.bytes";
    const std::string good = Bytes(skins);
    std::ofstream(skins, std::ios::binary | std::ios::trunc) << good.substr(0, 40);

    std::ostringstream out, err;
    EXPECT_EQ(savetool::Run({"check", data.path().string()}, out, err), 1) << out.str();
    StartTheGame(data.path(), 2);
    EXPECT_EQ(Bytes(skins), Bytes(testsupport::FixturesDir() / "nrbf/fresh" / skins.filename()))
        << "that container starts over with the starting values";
    out.str("");
    EXPECT_EQ(savetool::Run({"check", data.path().string()}, out, err), 0);
    EXPECT_NE(out.str().find("set aside earlier: _Scripts.Database.Containers.SkinsContainer.bytes.damaged-"), std::string::npos)
        << out.str();
}

// However the preferences file is lost, readable container files mean the
// migration ran before: a start keeps every completed level, twice over.
TEST(PlayerDataStart, LostPreferencesKeepTheCompletedLevels) {
    using Lose = void (*)(const fs::path&);
    // Each way must also work in the second round, on whatever the start after the first loss left
    // there. fs::remove takes a file or an empty folder, and create_directory needs the path free.
    const std::pair<const char*, Lose> ways[] = {
        {"deleted", [](const fs::path& prefs) { fs::remove(prefs); }},
        {"damaged", [](const fs::path& prefs) { std::ofstream(prefs, std::ios::binary | std::ios::trunc) << "not a database"; }},
        {"a folder", [](const fs::path& prefs) {
             fs::remove(prefs);
             fs::create_directory(prefs);
         }},
    };
    for (const auto& [how, lose] : ways) {
        SCOPED_TRACE(how);
        testsupport::TempDir data;
        ::unsetenv("QUENBY_CLOUD_DIR");
        fs::create_directories(data / ".databases");
        for (const auto& e : fs::directory_iterator(testsupport::FixturesDir() / "nrbf/midgame"))
            fs::copy_file(e.path(), data / ".databases" / e.path().filename());
        PlayerPrefs::Install(std::make_unique<platform::SqlitePreferences>(data / "prefs.sqlite"));
        // The saved levels come with a finished migration, so losing the preferences really takes
        // this mark away.
        PlayerPrefs::SetInt("MIGRATIONDONE", 1);
        PlayerPrefs::Uninstall();
        // One undisturbed start comes first, so the losses strike a folder the game has already
        // used.
        StartTheGame(data.path(), 3);

        const fs::path progress = data / ".databases/_Scripts.Database.Containers.ProgressContainer.bytes";
        for (int loss = 0; loss < 2; ++loss) {
            // SQLite may roll a leftover journal back into a new database of the same name, which
            // would blur what was lost.
            fs::remove_all(data / "prefs.sqlite-journal");
            lose(data / "prefs.sqlite");
            StartTheGame(data.path(), 3);
            auto levels = Scripts::Database::FileSerializer::ReadFromBinaryFile<Scripts::Database::Containers::ProgressContainer>(progress);
            // Both are needed: the read must succeed and must yield a container. The assertion
            // stops before a null one is used.
            ASSERT_TRUE(levels && levels.Get()) << levels.Reason();
            // The midgame fixture holds 230 completed levels; a migration run again over it would
            // show as another number or as changed bytes below.
            EXPECT_EQ(levels.Get()->GetCompletedLevelAmount(), 230) << "after loss " << loss;
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing both binary files.
            EXPECT_TRUE(Bytes(progress) == Bytes(testsupport::FixturesDir() / "nrbf/midgame/_Scripts.Database.Containers.ProgressContainer.bytes"))
                << "after loss " << loss;
            EXPECT_FALSE(fs::exists(fs::path(progress.string() + ".bak"))) << "nothing was written over it";
        }
    }
}

}  // namespace
