// The legacy record: its JSON form, the starting values of a new installation,
// the conversion rules, and the one-time migration into the four containers.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "database/CheckedFile.h"
#include "database/DatabaseMigrator.h"
#include "database/LocalDatabase.h"
#include "database/LvlButton.h"
#include "database/LvlSelectorControl.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "database/MigrationRules.h"
#include "database/NrbfTestSupport.h"
#include "database/PlayerDataHarness.h"
#include "database/SOUserData.h"
#include "database/UserData.h"
#include "database/nrbf/RecordCodec.h"
#include "engine/Debug.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "shared/StaticData.h"
#include "support/FaultyFileDevice.h"
#include "support/OddFiles.h"

namespace fs = std::filesystem;
using namespace Scripts::Database;
using namespace Scripts::Database::Containers;
using Nrbf::RecordCodec;

namespace {

using Progress = ProgressContainer::ProgressRecord;
using Skin = SkinsContainer::SkinRecord;
using Cake = CakesContainer::CakeRecord;
using Item = UserDataContainer::CurrencyItem;
using Timer = UserDataContainer::Timer;

// Comparing the encoded bytes instead of the values also pins the order of the records and the way
// each container is written. The four containers migrate independently from the same legacy
// record.
TEST(Migration, StartingValuesAreExactlyTheFreshFixtures) {
    const SOUserData start = SOUserData::StartingValues();
    ProgressContainer progress;
    UserDataContainer user;
    SkinsContainer skins;
    CakesContainer cakes;
    progress.Migrate(start);
    user.Migrate(start);
    skins.Migrate(start);
    cakes.Migrate(start);
    const std::string fresh = "fresh/_Scripts.Database.Containers.";
    EXPECT_EQ(RecordCodec::Write(progress), nrbftest::LoadFixture(fresh + "ProgressContainer.bytes"));
    EXPECT_EQ(RecordCodec::Write(user), nrbftest::LoadFixture(fresh + "UserDataContainer.bytes"));
    EXPECT_EQ(RecordCodec::Write(skins), nrbftest::LoadFixture(fresh + "SkinsContainer.bytes"));
    EXPECT_EQ(RecordCodec::Write(cakes), nrbftest::LoadFixture(fresh + "CakesContainer.bytes"));
}

TEST(Migration, PackNumbersTable) {
    struct Case {
        int legacy;
        std::optional<std::string> id;
    };
    // Legacy numbers start at zero. Numbers 0 to 9 become the regular ids one higher, 10 to 17
    // become "b1" to "b8" (12 - 9 = 3 gives "b3"), and 18 and 19 become "19" and "20". A negative
    // number, or one from 20 up, has no id.
    const Case cases[] = {{0, "1"},  {9, "10"},  {10, "b1"}, {12, "b3"},        {17, "b8"},
                          {18, "19"}, {19, "20"}, {20, {}},  {-1, {}}};
    for (const Case& c : cases) EXPECT_EQ(MigrationRules::GetNewID(c.legacy), c.id) << c.legacy;
    EXPECT_EQ(MigrationRules::ids().size(), 28u);
}

TEST(Migration, RecordsFromTheLegacyRecord) {
    SOUserData d;
    d._candieAmount = 7;
    d.timeLootboxNext = "L";
    // A timer without text still yields a timer record, with a null text; it is not dropped.
    d.timeFurnaceNext.reset();
    // Each entry holds the opened flag, the legacy pack number, the pack's level total and the
    // levels completed. The entry for number 2 is not opened and yields no record. Number 44 has
    // no new id, yet its record is kept with a null id and its count of 2.
    d.packProgress = {{true, 12, 8, 5}, {false, 2, 40, 9}, {true, 9, 40, 3}, {true, 18, 8, 1}, {true, 44, 8, 2}};
    // Opened skins become records and the unopened rope 4 is left out. Ropes come before points in
    // the result, so the same id 3 appears once under each prize.
    d.ropeSkins = {{3, true}, {4, false}};
    d.pointSkins = {{3, true}};
    d.cakesProgress = {{0, 4, 0}};

    const std::vector<Progress> progress = {
        {"b3", true, 5, true}, {"10", true, 3, false}, {"19", true, 1, true}, {std::nullopt, true, 2, true}};
    EXPECT_EQ(DatabaseMigrator::MigrateProgressRecords(d), progress);
    // All three currencies get an item even when the amount is zero, so a later lookup finds an
    // entry for each.
    const std::vector<Item> items = {{Bank::Currency::Candies, 7}, {Bank::Currency::Cake, 0}, {Bank::Currency::Hint, 0}};
    EXPECT_EQ(DatabaseMigrator::MigrateUserCurrencyItems(d), items);
    const std::vector<Timer> timers = {{TimeRewardType::Lootbox, "L"}, {TimeRewardType::Furnace, std::nullopt}};
    EXPECT_EQ(DatabaseMigrator::MigrateUserTimes(d), timers);
    const std::vector<Skin> skins = {{Reward::Prize::Rope, "3"}, {Reward::Prize::Point, "3"}};
    EXPECT_EQ(DatabaseMigrator::MigrateSkins(d), skins);
    EXPECT_EQ(DatabaseMigrator::MigrateCakes(d), (std::vector<Cake>{{"0", 4, 0}}));
}

TEST(Migration, JsonOverwritesOnlyTheMembersItHas) {
    SOUserData d = SOUserData::StartingValues();
    // A list that is present replaces the old list whole: afterwards the ropes hold just id 5,
    // with none of the starting entries merged in. A member the record does not know is ignored
    // and does not fail the read.
    ASSERT_TRUE(d.OverwriteFromJson(R"({"_hintAmount":9,"ropeSkins":[{"id":5,"isOpened":true}],"unknown":1})"));
    EXPECT_EQ(d._hintAmount, 9);
    EXPECT_EQ(d._candieAmount, 100);
    EXPECT_EQ(d.ropeSkins, (std::vector<SkinData>{{5, true}}));
    EXPECT_EQ(d.cakesProgress.size(), 8u);

    const SOUserData before = d;
    // Valid JSON that is no object, text that is no JSON and empty text are all refused, and a
    // refusal must leave the record untouched, not half overwritten.
    for (const char* bad : {"[1]", "not json", ""}) {
        EXPECT_FALSE(d.OverwriteFromJson(bad)) << bad;
        EXPECT_EQ(d, before) << bad;
    }
}

// A member of the wrong kind is left as it was; the others present are taken.
TEST(Migration, JsonMembersOfTheWrongKindAreLeftAsTheyWere) {
    struct Case {
        const char* json;
        std::function<void(SOUserData&)> expect;  // what changes from the starting values
    };
    // The rule goes down into list elements. In the ropes case the id "4" is a string, so that
    // element keeps the default id 0 while its flag is taken, and the element with id 6 gets the
    // default false. A number too large for the member, 1e20, counts as the wrong kind, and a list
    // of plain numbers leaves the points as they were.
    const Case cases[] = {
        {R"({"_candieAmount":"many","_hintAmount":7})", [](SOUserData& d) { d._hintAmount = 7; }},
        {R"({"_cakeAmount":1e20,"timeLootboxNext":"L"})", [](SOUserData& d) { d.timeLootboxNext = "L"; }},
        {R"({"packProgress":{},"timeFurnaceNext":5,"_candieAmount":3})", [](SOUserData& d) { d._candieAmount = 3; }},
        {R"({"ropeSkins":[{"id":"4","isOpened":true},{"id":6}]})", [](SOUserData& d) { d.ropeSkins = {{0, true}, {6, false}}; }},
        {R"({"pointSkins":[1,2],"cakesProgress":[{"id":2,"partsAmount":true}]})",
         [](SOUserData& d) { d.cakesProgress = {{2, 0, 0}}; }},
    };
    for (const Case& c : cases) {
        SOUserData d = SOUserData::StartingValues();
        // The case's function changes a copy of the same starting values, and the whole records
        // are compared, so a change to a member the case does not name also fails.
        SOUserData expected = d;
        c.expect(expected);
        Status read = d.OverwriteFromJson(c.json);
        EXPECT_TRUE(read) << c.json << ": " << read.Reason();
        EXPECT_EQ(d, expected) << c.json;
    }
}

TEST(Migration, JsonFormRoundTrips) {
    SOUserData d = SOUserData::StartingValues();
    // The last three bytes are the UTF-8 form of the euro sign, which checks that text outside
    // ASCII survives both directions.
    d.timeLootboxNext = "21.12.2026 08:00:00 \xe2\x82\xac";
    // The copy starts from the default values, not the starting ones, so what it ends up with has
    // to come from the JSON.
    SOUserData copy;
    Status read = copy.OverwriteFromJson(d.ToJson());
    ASSERT_TRUE(read) << read.Reason();
    EXPECT_EQ(copy, d);
    EXPECT_TRUE(d.ToJson().starts_with(R"({"_candieAmount":100,"_cakeAmount":0,"_hintAmount":3,"timeFurnaceNext":"",)"));
}

// The migration runs inside the harness's Start(), so each test puts its legacy file, preferences
// and faults in place before that call.
class MigrationStart : public testing::Test {
protected:
    // The stream closes when the function returns, so the file is complete before Start() reads
    // it. Binary mode keeps the bytes from being translated.
    void PutLegacy(const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(h.folder / "userdata.pso", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    datatest::PlayerDataHarness h;
};

TEST_F(MigrationStart, LegacyFileFillsTheFourContainers) {
    PutLegacy(nrbftest::LoadFixture("legacy/userdata.pso"));
    h.Start();
    LocalDatabase* db = h.Local();
    // Legacy pack 18 ("19") is no pack of the game: its level is not taken.
    const std::vector<Progress> progress = {{"1", true, 40, false}, {"2", true, 12, false}, {"b3", true, 5, true}};
    EXPECT_EQ(db->ProgressContainer().Records(), progress);
    const std::vector<Item> items = {{Bank::Currency::Candies, 250}, {Bank::Currency::Cake, 3}, {Bank::Currency::Hint, 4}};
    EXPECT_EQ(db->UserDataContainer().currencyItems, items);
    EXPECT_EQ(db->UserDataContainer().GetNextTimer(TimeRewardType::Lootbox), "21.12.2026 08:00:00");
    EXPECT_EQ(db->UserDataContainer().GetNextTimer(TimeRewardType::Furnace), "");
    const std::vector<Skin> skins = {{Reward::Prize::Rope, "0"}, {Reward::Prize::Rope, "3"}, {Reward::Prize::Point, "0"},
                                     {Reward::Prize::Point, "3"}};
    EXPECT_EQ(db->SkinsContainer().skins, skins);
    EXPECT_EQ(db->CakesContainer().cakeRecords, (std::vector<Cake>{{"0", 4, 4}, {"1", 4, 0}}));
    EXPECT_EQ(platform::PlayerPrefs::GetInt("MIGRATIONDONE"), 1);

    // What was saved is what the next start reads.
    EXPECT_EQ(ProgressContainer().Load().Records(), progress);
    EXPECT_EQ(SkinsContainer().Load().skins, skins);
    EXPECT_TRUE(fs::exists(h.folder / "userdata.pso")) << "the legacy file stays";
}

TEST_F(MigrationStart, AlreadyMigratedLeavesTheFilesAlone) {
    h.CopyFixtures("midgame");
    // The marker alone has to stop the migration: there is no legacy file here, and running it
    // would put the starting values over the midgame files.
    platform::PlayerPrefs::SetInt("MIGRATIONDONE", 1);
    h.Start();
    EXPECT_EQ(h.Local()->ProgressContainer().Records().size(), 8u);
    std::ifstream in(h.ContainerFile("ProgressContainer"), std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
              nrbftest::LoadFixture("midgame/_Scripts.Database.Containers.ProgressContainer.bytes"));
    // Identical bytes could also come from a rewrite; the absence of a .bak copy shows that no
    // save replaced the file.
    EXPECT_FALSE(fs::exists(h.DatabaseDir() / "_Scripts.Database.Containers.ProgressContainer.bytes.bak"));
}

TEST_F(MigrationStart, ALegacyMemberOfTheWrongKindKeepsItsStartingValue) {
    // Unlike an array, this text is an object, so the read succeeds and the migration completes:
    // the candies keep their starting 100 and the hints become 9.
    PutLegacy(RecordCodec::Write(StringFile{R"({"_candieAmount":[],"_hintAmount":9})"}));
    h.Start();
    EXPECT_EQ(platform::PlayerPrefs::GetInt("MIGRATIONDONE"), 1);
    EXPECT_EQ(h.Local()->UserDataContainer().GetCurrencyValue(Bank::Currency::Candies), 100);
    EXPECT_EQ(h.Local()->UserDataContainer().GetCurrencyValue(Bank::Currency::Hint), 9);
}

// A legacy save that does not read, or holds what no game writes, is set
// aside (never migrated later) and the player starts with the starting
// values, and is told; a save that cannot be read just now waits.
TEST(MigrationDamage, ADamagedLegacySaveGivesTheStartingValuesAndIsSetAside) {
    struct Case {
        const char* what;
        std::function<bool(const fs::path&)> put;
    } cases[] = {
        {"cut short",
         [](const fs::path& p) {
             auto bytes = nrbftest::LoadFixture("legacy/userdata.pso");
             bytes.resize(bytes.size() - 20);
             std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
             return true;
         }},
        {"a string that is no record",
         [](const fs::path& p) {
             auto bytes = RecordCodec::Write(StringFile{"[\"not the record\"]"});
             std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
             return true;
         }},
        {"more levels than the pack has",
         [](const fs::path& p) {
             auto bytes = RecordCodec::Write(StringFile{
                 R"({"_candieAmount":250,"packProgress":[{"isOpened":true,"packId":0,"totalLevels":40,"currentLevel":41}]})"});
             std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
             return true;
         }},
        {"a negative amount",
         [](const fs::path& p) {
             auto bytes = RecordCodec::Write(StringFile{R"({"_candieAmount":-5})"});
             std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
             return true;
         }},
        {"a FIFO", testsupport::MakeFifo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        datatest::PlayerDataHarness h;
        ASSERT_TRUE(c.put(h.folder / "userdata.pso"));
        datatest::Notices notices;
        h.Start();
        EXPECT_EQ(platform::PlayerPrefs::GetInt("MIGRATIONDONE"), 1);
        EXPECT_EQ(h.Local()->UserDataContainer().GetCurrencyValue(Bank::Currency::Candies), 100);
        EXPECT_EQ(h.Local()->UserDataContainer().GetCurrencyValue(Bank::Currency::Hint), 3);
        EXPECT_EQ(UserDataContainer().Load().GetCurrencyValue(Bank::Currency::Candies), 100) << "and saved";
        EXPECT_FALSE(fs::exists(fs::symlink_status(h.folder / "userdata.pso"))) << "set aside";
        EXPECT_EQ(Scripts::Database::CheckedFile::SetAsideCopies(h.folder / "userdata.pso").size(), 1u);
        ASSERT_EQ(notices.told.size(), 1u);
        EXPECT_EQ(notices.told[0], "Your saved game from an earlier version could not be read, so you start with the starting candies "
                                   "and hints. The files that could not be read were kept.");
    }
}

TEST(MigrationDamage, ALegacySaveThatCannotBeReadJustNowWaits) {
    datatest::PlayerDataHarness h;
    {
        std::ofstream(h.folder / "userdata.pso", std::ios::binary) << "kept";
    }
    testsupport::FaultyFileDevice::Scope device;
    device->failOpenOf = "userdata.pso";
    engine::LogCapture log;
    h.Start();
    EXPECT_TRUE(log.ContainsPart("cannot be read just now"));
    EXPECT_EQ(platform::PlayerPrefs::GetInt("MIGRATIONDONE"), 0);
    EXPECT_TRUE(fs::exists(h.folder / "userdata.pso"));
}

// Saves whose files were replaced but whose folder could not be flushed are
// saves: the migration is marked done, and runs no more.
TEST_F(MigrationStart, SavesWithAFailingFolderFlushMarkItDone) {
    testsupport::FaultyFileDevice::Scope device;
    device->failFolderSync = true;
    engine::LogCapture log;
    h.Start();
    EXPECT_EQ(platform::PlayerPrefs::GetInt("MIGRATIONDONE"), 1);
    // There is no legacy file, so the saved progress is the single record of the starting values,
    // read back from disk.
    EXPECT_EQ(ProgressContainer().Load().Records().size(), 1u);
    EXPECT_TRUE(log.ContainsPart("cannot flush the folder of"));
}

TEST_F(MigrationStart, AFailedSaveIsNotMarkedDone) {
    std::ofstream(h.folder / ".databases") << "x";  // a file where the folder should be
    engine::LogCapture log;
    h.Start();
    // Held in memory with the unsaved containers, never stored without them.
    auto store = platform::PlayerPrefs::Uninstall();
    EXPECT_EQ(store->GetInt("MIGRATIONDONE", 0), 0);
    platform::PlayerPrefs::Install(std::move(store));
    EXPECT_TRUE(log.ContainsPart("runs again at the next start"));
    // The starting values are still in memory for this run.
    EXPECT_EQ(h.Local()->UserDataContainer().GetCurrencyValue(Bank::Currency::Candies), 100);
}

TEST(LegacyLevelGrid, LastCompletedPerLegacyPack) {
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
    StaticData::currentPack = 3;
    EXPECT_EQ(LvlSelectorControl::GetLastCompletedInCurrentPack(), -1);
    LvlSelectorControl::SaveLastCompleted(4);
    engine::LogCapture log;
    // Level 2 lies below the stored 4, so it is logged and the stored value stays. The pack number
    // is part of the preference key, which is why pack 4 still answers -1 further down.
    LvlSelectorControl::SaveLastCompleted(2);
    EXPECT_TRUE(log.Contains("already completed level"));
    EXPECT_EQ(platform::PlayerPrefs::GetInt("pack_3_lastCompleted", -1), 4);
    StaticData::currentPack = 4;
    EXPECT_EQ(LvlSelectorControl::GetLastCompletedInCurrentPack(), -1);
    // StaticData outlives the test, so the pack number is put back to keep later tests from
    // starting in pack 4.
    StaticData::currentPack = 0;
    platform::PlayerPrefs::Uninstall();
}

// The grid of pack 3 with ten levels, the last completed at index 4: buttons
// 1 to 5 tinted and pressable, 6 pressable, 7 on not; gone when disabled.
TEST(LegacyLevelGrid, ButtonsLockedUnlockedAndTinted) {
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
    engine::Engine engine;
    StaticData::currentPack = 3;
    // Pack numbers start at one and the array at zero, so pack 3 takes the third entry and gets
    // ten buttons.
    StaticData::LvlsAmountArray = {40, 40, 10};
    platform::PlayerPrefs::SetInt("pack_3_lastCompleted", 4);
    const engine::Color plain = engine::Color::Hex(0xEEEEEE);

    engine::GameObject* screen = engine::GameObject::Create("levels");
    // The screen is inactive while the control is added and its grid and prefab are set; the
    // buttons are built when it is activated in the loop, and by then both are in place.
    screen->SetActive(false);
    engine::GameObject* grid = engine::GameObject::Create("grid", &screen->transform());
    auto* control = screen->AddComponent<LvlSelectorControl>();
    control->grid = grid;
    control->levelButton = engine::Prefab("level", [plain](engine::GameObject& b) {
        b.AddComponent<engine::Image>()->color = plain;
        b.AddComponent<engine::Button>();
        engine::GameObject::Create("label", &b.transform())->AddComponent<engine::Text>();
    });
    // The second round shows that hiding the screen clears the grid: buttons left from the first
    // round would bring the count to 20.
    for (int round = 0; round < 2; ++round) {
        screen->SetActive(true);
        ASSERT_EQ(grid->transform().childCount(), 10) << "round " << round;
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* b = grid->transform().GetChild(i)->gameObject();
            EXPECT_EQ(b->GetComponent<LvlButton>()->number, i + 1);
            EXPECT_EQ(b->GetComponentInChildren<engine::Text>()->text, std::to_string(i + 1));
            // Indexes 0 to 4 are completed and index 5 is the next level to play, so six buttons
            // can be pressed but just five carry the tint.
            EXPECT_EQ(b->GetComponent<engine::Button>()->interactable, i <= 5) << "button " << i + 1;
            EXPECT_EQ(b->GetComponent<engine::Image>()->color, i <= 4 ? LvlSelectorControl::CompletedTint : plain) << "button " << i + 1;
        }
        screen->SetActive(false);
        EXPECT_EQ(grid->transform().childCount(), 0);
    }
    StaticData::currentPack = 0;
    StaticData::LvlsAmountArray.clear();
    platform::PlayerPrefs::Uninstall();
}

}  // namespace
