// The preferences file damaged under a game that ran here: the player is
// told in the info modal, and a bake the containers show under way is still
// baking (its claim is not lost, nor a finished one offered again).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "database/FileSerializer.h"
#include "database/UserDataContainer.h"
#include "economy/FurnaceControl.h"
#include "economy/TimeRewardExtension.h"
#include "platform/LocalTime.h"
#include "platform/PlayerPrefs.h"
#include "scenesupport/MainScene.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;
using namespace Scripts::Database;
using namespace Scripts::Database::Containers;

namespace {

TEST(LostPreferences, AreToldAndABakeUnderWayStillBakes) {
    struct Case {
        const char* what;
        std::chrono::minutes timerFromNow;
        int baking;
    } cases[] = {
        {"the furnace timer lies ahead", std::chrono::minutes(12), 1},
        {"the furnace timer is past (a claimed or finished bake)", std::chrono::minutes(-30), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        const fs::path db = dir / ".databases";
        fs::create_directories(db);
        for (const auto& e : fs::directory_iterator(testsupport::FixturesDir() / "nrbf/fresh")) fs::copy_file(e.path(), db / e.path().filename());
        UserDataContainer user = FileSerializer::ReadFromBinaryFile<UserDataContainer>(db / (UserDataContainer().FullClassName() + ".bytes")).Get().value();
        user.SetNextTimer(TimeRewardType::Furnace, TimeRewardExtension::ToNormalizeString(platform::LocalTime::Now() + c.timerFromNow));
        ASSERT_TRUE(FileSerializer::WriteToBinaryFile(db / (UserDataContainer().FullClassName() + ".bytes"), user));
        std::ofstream(dir / "prefs.sqlite", std::ios::binary) << "not a database, though it was one";

        testsupport::MainScene game(dir.path(), {.returningPlayer = true, .prefsFile = dir / "prefs.sqlite"});
        EXPECT_EQ(game.Run("wait 3\nexpect-text Your settings and the state of your furnace and lootbox could not be read and start over.\n"), "");
        EXPECT_EQ(platform::PlayerPrefs::GetInt(FurnaceControl::IS_BAKING, 0), c.baking);
        EXPECT_EQ(platform::PlayerPrefs::GetInt("MIGRATIONDONE", 0), 1) << "the containers that read are kept";
    }
}

}  // namespace
