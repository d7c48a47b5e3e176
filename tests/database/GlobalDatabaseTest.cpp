// The catalog and the progression questions it answers from the progress records.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "database/BonusPacksData.h"
#include "database/DatabaseBridge.h"
#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "database/PlayerDataHarness.h"
#include "engine/Debug.h"

namespace fs = std::filesystem;
using Scripts::Database::DatabaseBridge;
using Scripts::Database::GlobalDatabase;
using Scripts::Database::LevelData;
using Scripts::Database::PackType;
using Record = Scripts::Database::Containers::ProgressContainer::ProgressRecord;

namespace {

// The second argument is true here; a test that needs false, as MinimumOpenedTable does,
// constructs its Record directly. The last argument follows the first letter of the id, so "b1"
// gives a bonus record and "19" a regular one.
std::vector<Record> Packs(std::initializer_list<std::pair<const char*, int>> done) {
    std::vector<Record> records;
    for (auto [id, completed] : done) records.emplace_back(id, true, completed, id[0] == 'b');
    return records;
}

// The harness is declared first, so it is constructed before the bridge and the catalog handle and
// destroyed after them.
class Catalog : public testing::Test {
protected:
    void SetUp() override {
        h.Start();
        global = bridge.GlobalDatabase();
    }
    // Hands out the live vector, so assigning to it swaps the records the catalog answers from
    // without writing a file.
    std::vector<Record>& Records() { return bridge.LocalDatabase()->ProgressContainer().Records(); }
    // Every write replaces the file, so a changed inode means a write.
    ino_t Inode(const std::string& container) {
        struct stat st {};
        // A missing file gives 0, so a first save also shows as a changed number.
        return ::stat(h.ContainerFile(container).c_str(), &st) == 0 ? st.st_ino : 0;
    }

    datatest::PlayerDataHarness h;
    DatabaseBridge bridge;
    engine::Handle<GlobalDatabase> global;
};

TEST_F(Catalog, TablesHoldThePacksCakesSkinsAndPrices) {
    const auto& packs = GlobalDatabase::PacksData();
    // Fifteen regular packs at indexes 0 to 14 and eight bonus packs at 15 to 22 make 23.
    ASSERT_EQ(packs.size(), 23u);
    EXPECT_EQ(packs[0].NextPackID, "2");
    EXPECT_EQ(packs[14].PackID, "15");
    EXPECT_FALSE(packs[14].IsNextExist());
    EXPECT_EQ(packs[15].PackID, "b1");
    EXPECT_TRUE(packs[22].IsBonus);
    EXPECT_EQ(packs[22].TotalLevels, 8);
    EXPECT_EQ(GlobalDatabase::CakeDataList()[7], (std::pair<std::string, int>{"b8", 7}));
    EXPECT_EQ(GlobalDatabase::AllSkins().size(), 27u);
    // Rope ids "0" to "11" fill the first twelve places, then the point ids start again at "0"; 12
    // ropes and 15 points make the 27.
    EXPECT_EQ(GlobalDatabase::AllSkins()[11], (std::pair<Reward::Prize, std::string>{Reward::Prize::Rope, "11"}));
    EXPECT_EQ(GlobalDatabase::AllSkins()[12], (std::pair<Reward::Prize, std::string>{Reward::Prize::Point, "0"}));
    EXPECT_EQ(Scripts::Database::BonusPacksData::PackPrices().at("b6"), 13);
    EXPECT_THROW(GlobalDatabase::GetPackRecordById("19"), std::invalid_argument);
}

TEST_F(Catalog, TheBridgeHandsTheCatalogItsLocalDatabase) {
    EXPECT_EQ(global->LocalDatabase(), bridge.LocalDatabase());
    global->SetLocalDatabase(nullptr);
    EXPECT_EQ(bridge.GlobalDatabase()->LocalDatabase(), bridge.LocalDatabase());
}

TEST_F(Catalog, IncreaseCurrentTable) {
    struct Case {
        const char* what;
        std::vector<Record> before;
        const char* pack;
        int level;
        int completedAfter;  // -1: no record
        bool saved;
        bool alreadyLogged;
    };
    // Levels count from zero, so with 39 completed, level 39 is the fortieth and last. A level
    // below the count was done before and is just logged. A level at or above it adds one, up to
    // the pack's 40, so level 12 on a count of 5 gives 6, not 13.
    const Case cases[] = {
        {"the last level completes the pack", Packs({{"3", 39}}), "3", 39, 40, true, false},
        {"a replayed level does not count", Packs({{"3", 40}}), "3", 39, 40, false, true},
        {"a level ahead still counts one", Packs({{"3", 5}}), "3", 12, 6, true, false},
        {"a full pack stays full but saves", Packs({{"3", 40}}), "3", 40, 40, true, false},
        {"no record: nothing", Packs({{"2", 3}}), "3", 0, -1, false, false},
        {"a pack the catalog lacks: nothing", Packs({{"19", 1}}), "19", 1, 1, false, false},
    };
    for (const Case& c : cases) {
        Records() = c.before;
        // Taken after the records are swapped and right before the call, so that a difference
        // comes from IncreaseCurrent.
        const ino_t before = Inode("UserDataContainer");
        engine::LogCapture log;
        global->IncreaseCurrent(c.pack, c.level, 1);
        const auto* record = bridge.LocalDatabase()->ProgressContainer().GetByID(c.pack);
        EXPECT_EQ(record ? record->completed : -1, c.completedAfter) << c.what;
        // The changed record lives in the progress container, so a new inode on the user data file
        // shows that the save reached beyond it.
        EXPECT_EQ(Inode("UserDataContainer") != before, c.saved) << c.what << ": all four files are saved, or none";
        EXPECT_EQ(log.Contains("Already completed level"), c.alreadyLogged) << c.what;
    }
}

TEST_F(Catalog, MinimumOpenedTable) {
    struct Case {
        std::vector<Record> records;
        PackType type;
        int expected;
        bool logged;
    };
    // The answer is a zero-based place among the packs of the type asked for: pack 3 with 7 levels
    // done gives 2, and b2, the second bonus pack, gives 1. With no unfinished opened pack the
    // result is 0, and the absent log line is what tells this from a pack found at place 0.
    const Case cases[] = {
        {Packs({{"1", 40}, {"2", 40}, {"3", 7}}), PackType::Base, 2, true},
        {Packs({{"1", 40}, {"2", 40}}), PackType::Base, 0, false},
        {Packs({{"1", 40}, {"b1", 8}, {"b2", 3}}), PackType::Bonus, 1, true},
        {{}, PackType::Base, 0, false},
        {{Record("1", false, 3, false)}, PackType::Base, 0, false},
    };
    for (const Case& c : cases) {
        Records() = c.records;
        engine::LogCapture log;
        EXPECT_EQ(global->GetMinimumOpened(c.type), c.expected);
        EXPECT_EQ(log.Contains("Minimum is " + std::to_string(c.expected)), c.logged);
    }
}

TEST_F(Catalog, MaxLevelIsTheFurthestRegularPack) {
    // Pack 2 wins although pack 1 has more levels done: the position of the pack decides, not the
    // size of the count.
    Records() = Packs({{"1", 40}, {"2", 13}, {"b1", 2}});
    EXPECT_EQ(global->GetMaxLevel(), (LevelData{"2", 13}));
    EXPECT_EQ(global->GetMaxLevel().ToString(), "2_13");
    // Packs() marks "19" as regular, so it is passed over because the catalog lacks it, not as a
    // bonus pack. With nothing left, the answer falls back to pack 1 at level 0.
    Records() = Packs({{"b1", 2}, {"19", 4}});
    EXPECT_EQ(global->GetMaxLevel(), (LevelData{"1", 0}));
    Records().clear();
    EXPECT_EQ(global->GetMaxLevel(), (LevelData{"1", 0}));
}

TEST_F(Catalog, ClosedSkinsLeaveOutTheOpenedOnes) {
    auto& skins = bridge.LocalDatabase()->SkinsContainer();
    skins.skins.clear();
    skins.skins.emplace_back(Reward::Prize::Point, "0");
    skins.skins.emplace_back(Reward::Prize::Point, "3");
    skins.skins.emplace_back(Reward::Prize::Rope, "1");
    std::vector<std::string> expected = {"1", "2"};
    for (int i = 4; i <= 14; ++i) expected.push_back(std::to_string(i));
    EXPECT_EQ(global->GetClosedSkins(Reward::Prize::Point), expected);
    // Twelve ropes less the opened "1"; the opened point "3" does not count against the rope with
    // the same id.
    EXPECT_EQ(global->GetClosedSkins(Reward::Prize::Rope).size(), 11u);
    EXPECT_THROW(global->GetClosedSkins(Reward::Prize::Hint), std::invalid_argument);
    EXPECT_TRUE(GlobalDatabase::IsValidSkinType(Reward::Prize::Rope));
}

TEST_F(Catalog, CompletionQueries) {
    Records() = Packs({{"1", 40}, {"b4", 7}, {"19", 99}});
    EXPECT_TRUE(global->IsPackCompleted("1"));
    EXPECT_FALSE(global->IsPackCompleted("b4"));
    EXPECT_FALSE(global->IsPackCompleted("b5"));
    EXPECT_FALSE(global->IsPackCompleted("19")) << "a pack the catalog lacks is never complete, and no fault";
    EXPECT_TRUE(global->IsAllLevelsCompleted("1"));
    EXPECT_FALSE(global->IsAllLevelsCompleted("19"));
    Records().emplace_back("1", true, 0, false);
    EXPECT_THROW(global->IsPackCompleted("1"), std::logic_error) << "two records of one pack";
    EXPECT_TRUE(global->IsAllLevelsCompleted("1")) << "the first record decides";
}

TEST_F(Catalog, AllPacksCompleted) {
    std::vector<Record> all;
    for (const auto& p : GlobalDatabase::PacksData()) all.emplace_back(p.PackID, true, p.TotalLevels, p.IsBonus);

    Records() = all;
    EXPECT_TRUE(global->IsAllPacksCompleted());

    Records() = std::vector<Record>(all.begin(), all.end() - 1);
    engine::LogCapture quiet;
    EXPECT_FALSE(global->IsAllPacksCompleted());
    EXPECT_TRUE(quiet.Entries().empty()) << "22 records: false without a log";

    Records() = all;
    Records()[4].completed = 39;
    engine::LogCapture log;
    EXPECT_FALSE(global->IsAllPacksCompleted());
    EXPECT_TRUE(log.Contains("pack 5 is NOT completed 39:40"));

    // Migrated records the catalog lacks neither stand in for a missing pack nor block.
    Records() = std::vector<Record>(all.begin(), all.end() - 1);
    // This brings the count back to 23, so comparing sizes alone would pass; the missing b8 has to
    // be noticed by its id.
    Records().emplace_back("19", true, 0, true);
    EXPECT_FALSE(global->IsAllPacksCompleted());
    Records() = all;
    Records().emplace_back("20", true, 0, true);
    EXPECT_TRUE(global->IsAllPacksCompleted());
}

}  // namespace
