// Records that repeat, and values no game writes, from a saved file, a legacy
// save or a cloud copy: a start never fails on them, duplicates are merged
// soundly, and impossible values are never taken.
#include <gtest/gtest.h>

#include <fstream>

#include "database/CloudExtention.h"
#include "database/DatabaseBridge.h"
#include "database/FileSerializer.h"
#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "database/LocalDatabaseCloudContainer.h"
#include "database/PlayerDataHarness.h"
#include "database/nrbf/RecordCodec.h"
#include "engine/Debug.h"
#include "platform/PlayerPrefs.h"

namespace fs = std::filesystem;
using namespace Scripts::Database;
using namespace Scripts::Database::Containers;
using Progress = ProgressContainer::ProgressRecord;

namespace {

// Each container with a record that repeats, written as the file of a start.
TEST(RecordRules, DuplicatesInASavedFileAreMergedAtTheStartAndReported) {
    datatest::PlayerDataHarness h;
    h.CopyFixtures("fresh");
    platform::PlayerPrefs::SetInt("MIGRATIONDONE", 1);
    ProgressContainer progress;
    progress.Records() = {{"1", true, 12, false}, {"2", true, 3, false}, {"1", true, 40, false}, {"1", true, 7, false}};
    ASSERT_TRUE(FileSerializer::WriteToBinaryFile(h.ContainerFile("ProgressContainer"), progress));
    UserDataContainer user;
    user.currencyItems = {{Bank::Currency::Candies, 250}, {Bank::Currency::Hint, 2}, {Bank::Currency::Candies, 9000}};
    user.timers = {{TimeRewardType::Furnace, "01.01.2027 10:00:00"}, {TimeRewardType::Furnace, ""}};
    ASSERT_TRUE(FileSerializer::WriteToBinaryFile(h.ContainerFile("UserDataContainer"), user));
    CakesContainer cakes;
    cakes.cakeRecords = {{"0", 4, 1}, {"0", 4, 4}};
    ASSERT_TRUE(FileSerializer::WriteToBinaryFile(h.ContainerFile("CakesContainer"), cakes));
    SkinsContainer skins;
    skins.skins = {{Reward::Prize::Rope, "3"}, {Reward::Prize::Rope, "3"}};
    ASSERT_TRUE(FileSerializer::WriteToBinaryFile(h.ContainerFile("SkinsContainer"), skins));

    // What quenby-save check reports for each file.
    auto said = [](const fs::path& file, const std::string& line) {
        for (const std::string& p : FileSerializer::Load<ProgressContainer>(file, false).problems)
            if (p.find(line) != std::string::npos) return true;
        for (const std::string& p : FileSerializer::Load<UserDataContainer>(file, false).problems)
            if (p.find(line) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(said(h.ContainerFile("ProgressContainer"), "pack \"1\" had two progress records (12 and 40 completed levels); the one with more stays"));
    EXPECT_TRUE(said(h.ContainerFile("UserDataContainer"), "currency 0 had two records (250 and 9000); the first stays"));

    h.Start();
    auto* db = h.Local();
    EXPECT_EQ(db->ProgressContainer().Records(), (std::vector<Progress>{{"1", true, 40, false}, {"2", true, 3, false}}));
    ASSERT_NE(db->ProgressContainer().GetByID("1"), nullptr) << "no lookup fails";
    EXPECT_TRUE(DatabaseBridge().GlobalDatabase()->IsPackCompleted("1"));
    EXPECT_EQ(db->UserDataContainer().currencyItems, (std::vector<UserDataContainer::CurrencyItem>{{Bank::Currency::Candies, 250}, {Bank::Currency::Hint, 2}}));
    EXPECT_EQ(db->UserDataContainer().GetNextTimer(TimeRewardType::Furnace), "01.01.2027 10:00:00");
    EXPECT_EQ(db->UserDataContainer().timers.size(), 1u);
    EXPECT_EQ(db->CakesContainer().cakeRecords, (std::vector<CakesContainer::CakeRecord>{{"0", 4, 1}}));
    EXPECT_EQ(db->SkinsContainer().skins.size(), 2u) << "a skin opened twice stays twice, as opening makes it";
}

// Legacy pack 0 twice becomes pack "1" twice: the migration keeps the one
// with more levels.
TEST(RecordRules, ALegacySaveWithAPackTwiceMigratesOnce) {
    datatest::PlayerDataHarness h;
    const auto bytes = Nrbf::RecordCodec::Write(StringFile{
        R"({"_candieAmount":250,"packProgress":[{"isOpened":true,"packId":0,"totalLevels":40,"currentLevel":9},)"
        R"({"isOpened":true,"packId":1,"totalLevels":40,"currentLevel":2},{"isOpened":true,"packId":0,"totalLevels":40,"currentLevel":30}]})"});
    std::ofstream(h.folder / "userdata.pso", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    h.Start();
    EXPECT_EQ(h.Local()->ProgressContainer().Records(), (std::vector<Progress>{{"1", true, 30, false}, {"2", true, 2, false}}));
    EXPECT_EQ(h.Local()->UserDataContainer().GetCurrencyValue(Bank::Currency::Candies), 250);
}

// A cloud copy holding what no game writes is refused whole: it is neither
// compared nor taken, and the local data stays.
TEST(RecordRules, ACloudCopyWithImpossibleValuesIsRefused) {
    struct Case {
        const char* what;
        const char* progress;
        const char* user;
        const char* reason;
    } cases[] = {
        {"more levels than the pack has", R"({"Records":[{"packID":"1","isBonus":false,"isOpened":true,"completed":41}]})",
         R"({"currencyItems":[{"currency":0,"amount":100}],"timers":[]})", "pack \"1\" has 41 completed levels of its 40"},
        {"a negative amount", R"({"Records":[{"packID":"1","isBonus":false,"isOpened":true,"completed":4}]})",
         R"({"currencyItems":[{"currency":0,"amount":-1}],"timers":[]})", "is outside 0 to 1000000000"},
        {"an amount over a billion", R"({"Records":[{"packID":"1","isBonus":false,"isOpened":true,"completed":4}]})",
         R"({"currencyItems":[{"currency":2,"amount":1000000001}],"timers":[]})", "1000000001 is outside 0 to 1000000000"},
        {"a legacy copy with more levels than the pack has", nullptr, nullptr, "pack \"1\" has 99 completed levels of its 40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> bytes;
        if (c.progress) {
            LocalDatabaseCloudContainer cloud;
            cloud.jsons = {std::string(c.progress), std::string(c.user), std::string(R"({"skins":[]})"), std::string(R"({"cakeRecords":[]})")};
            bytes = Extention::ToByteArray(cloud);
        } else {
            const std::string legacy = R"({"_candieAmount":5,"packProgress":[{"isOpened":true,"packId":0,"totalLevels":40,"currentLevel":99}]})";
            bytes.assign(legacy.begin(), legacy.end());
        }
        engine::LogCapture log;
        EXPECT_FALSE(Extention::ToLocalDatabaseCloudContainer(bytes));
        EXPECT_FALSE(Extention::ToUserData(bytes));
        EXPECT_TRUE(log.ContainsPart(std::string("The cloud copy is refused: ")));
        EXPECT_TRUE(log.ContainsPart(c.reason)) << c.reason;
    }
}

// Levels of a pack the game lacks come from older versions; a cloud copy with
// them is taken without them.
TEST(RecordRules, LevelsOfAPackTheGameLacksAreNotTakenFromACloudCopy) {
    ProgressContainer p;
    p.Records() = {{"1", true, 40, false}, {"19", true, 7, true}, {std::nullopt, true, 2, true}, {"20", true, 0, true}};
    ProgressContainer::Tidy(p);
    EXPECT_EQ(p.Records(), (std::vector<Progress>{{"1", true, 40, false}, {"20", true, 0, true}}));
}

}  // namespace
