// The operations of the four containers: what they change, when they save,
// what they announce, and the faults they raise.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "database/CakesContainer.h"
#include "database/FileSerializer.h"
#include "database/LocalDatabase.h"
#include "database/LocalDatabaseCloudContainer.h"
#include "database/LootboxFiles.h"
#include "database/nrbf/RecordCodec.h"
#include "database/PlayerDataHarness.h"
#include "database/ProgressContainer.h"
#include "database/SkinsContainer.h"
#include "database/UserDataContainer.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "frame/Events.h"
#include "platform/Application.h"
#include "shared/ServiceLocator.h"

namespace fs = std::filesystem;
using namespace Scripts::Database::Containers;
using Scripts::Database::TimeRewardType;
using Currency = Bank::Currency;
using Prize = Reward::Prize;

namespace {

// Which write a file came from: every write makes a new file.
ino_t Inode(const fs::path& p) {
    // A missing file gives 0, so a caller has to rule out 0 before it takes two equal results as
    // proof that nothing was written.
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

class ContainerRules : public testing::Test {
protected:
    void SetUp() override {
        Scripts::Tools::Services::ServiceLocator::Clear();
        platform::Application::SetPersistentDataPath(dir.path());
        auto* go = engine::GameObject::Create("bus");
        go->AddComponent<EventManager>();
        events = go->AddComponent<datatest::EventCounter>();
        events->Listen(events::UpdateAmount::name);
    }
    void TearDown() override { platform::Application::SetPersistentDataPath({}); }

    // Members are destroyed in reverse order, so the directory outlives the engine declared after
    // it.
    testsupport::TempDir dir;
    engine::Engine engine;
    engine::Handle<datatest::EventCounter> events;
};

TEST_F(ContainerRules, OpenPackAppendsAndSavesOnlyTheFirstTime) {
    ProgressContainer progress;
    progress.OpenPack("b3", true);
    ASSERT_EQ(progress.Records().size(), 1u);
    EXPECT_EQ(progress.Records()[0], ProgressContainer::ProgressRecord("b3", true, 0, true));
    const ino_t first = Inode(progress.GetFilePath());
    // Without this check, the inode comparisons below would also pass if no file had ever been
    // made, as 0 equals 0.
    ASSERT_NE(first, 0u);

    progress.OpenPack("b3", true);
    EXPECT_EQ(progress.Records().size(), 1u);
    EXPECT_EQ(Inode(progress.GetFilePath()), first) << "a second open writes nothing";

    // A closed record is opened in memory only.
    progress.Records()[0].isOpened = false;
    progress.OpenPack("b3", true);
    EXPECT_TRUE(progress.Records()[0].isOpened);
    EXPECT_EQ(Inode(progress.GetFilePath()), first);
    // The false set by hand never reached the disk. The true read here comes from the first save,
    // not from the third call.
    EXPECT_TRUE(ProgressContainer().Load().Records().at(0).isOpened) << "the file has the record as it was first saved";
}

// A lookup has three results: null for no match, a pointer for one, and std::logic_error when two
// records share the id.
TEST_F(ContainerRules, GetByIdFindsOneRecordAndFaultsOnTwo) {
    ProgressContainer progress;
    progress.Records() = {{"1", true, 40, false}, {"2", true, 7, false}};
    ASSERT_NE(progress.GetByID("2"), nullptr);
    EXPECT_EQ(progress.GetByID("2")->completed, 7);
    EXPECT_EQ(progress.GetByID("3"), nullptr);
    // The sum runs over both records: 40 + 7 = 47.
    EXPECT_EQ(progress.GetCompletedLevelAmount(), 47);
    progress.Records().emplace_back("2", true, 1, false);
    EXPECT_THROW(progress.GetByID("2"), std::logic_error);
    // The fault belongs to the id asked for: two records with id 2 do not stop the lookup of 1.
    EXPECT_NE(progress.GetByID("1"), nullptr);
}

TEST_F(ContainerRules, WalletTable) {
    struct Step {
        const char* what;
        std::function<void(UserDataContainer&)> act;
        Currency currency;
        int expected;
        int events;  // UPDATE_AMOUNT raised by the step
    };
    const std::vector<Step> steps = {
        {"no hint item reads 0", [](auto&) {}, Currency::Hint, 0, 0},
        {"adding creates the item", [](auto& u) { u.AddCurrencyValue(Currency::Hint, 3); }, Currency::Hint, 3, 1},
        {"adding to it", [](auto& u) { u.AddCurrencyValue(Currency::Hint, 2); }, Currency::Hint, 5, 1},
        {"no lower bound", [](auto& u) { u.AddCurrencyValue(Currency::Hint, -9); }, Currency::Hint, -4, 1},
        {"a candy prize", [](auto& u) { u.AddCurrencyValue(Prize::Candie, 30); }, Currency::Candies, 30, 1},
        {"a skin prize is a NONE item", [](auto& u) { u.AddCurrencyValue(Prize::Rope, 1); }, Currency::NONE, 1, 1},
        {"set is an add of the difference", [](auto& u) { u.SetCurrencyValue(Currency::Candies, 100); }, Currency::Candies, 100, 1},
        {"set to the same still announces", [](auto& u) { u.SetCurrencyValue(Currency::Candies, 100); }, Currency::Candies, 100, 1},
        {"a bundle announces four times", [](auto& u) { u.UseBundle(Bundle(1, 100, 10)); }, Currency::Candies, 200, 4},
        {"the bundle's cake", [](auto&) {}, Currency::Cake, 1, 0},
        {"the bundle's hints", [](auto&) {}, Currency::Hint, 6, 0},
        {"a negative bundle takes away", [](auto& u) { u.UseBundle(Bundle(0, -150, 0)); }, Currency::Candies, 50, 4},
    };
    UserDataContainer user;
    for (const Step& s : steps) {
        const int before = events->Count(events::UpdateAmount::name);
        s.act(user);
        EXPECT_EQ(user.GetCurrencyValue(s.currency), s.expected) << s.what;
        EXPECT_EQ(events->Count(events::UpdateAmount::name) - before, s.events) << s.what;
    }
    // Items keep the order they were made in; the file holds what memory holds.
    const std::vector<UserDataContainer::CurrencyItem> items = {
        {Currency::Hint, 6}, {Currency::Candies, 50}, {Currency::NONE, 1}, {Currency::Cake, 1}};
    EXPECT_EQ(user.currencyItems, items);
    EXPECT_EQ(UserDataContainer().Load().currencyItems, items);
}

// Rope, Point and None all map to NONE, so a currency of NONE does not tell which prize it came
// from.
TEST_F(ContainerRules, ConvertMapsPrizesToCurrencies) {
    const std::pair<Prize, Currency> table[] = {{Prize::Candie, Currency::Candies}, {Prize::Cake, Currency::Cake},
                                                {Prize::Hint, Currency::Hint},     {Prize::Rope, Currency::NONE},
                                                {Prize::Point, Currency::NONE},    {Prize::None, Currency::NONE}};
    for (auto [prize, currency] : table) EXPECT_EQ(UserDataContainer::Convert(prize), currency) << Reward::ToString(prize);
}

TEST_F(ContainerRules, TimersAreSetInPlaceAndSavedWithoutAnEvent) {
    UserDataContainer user;
    EXPECT_EQ(user.GetNextTimer(TimeRewardType::Lootbox), "");
    user.SetNextTimer(TimeRewardType::Lootbox, "21.12.2026 08:00:00");
    user.SetNextTimer(TimeRewardType::Furnace, "22.12.2026 09:30:00");
    user.SetNextTimer(TimeRewardType::Lootbox, "23.12.2026 08:00:00");
    EXPECT_EQ(user.timers.size(), 2u);
    EXPECT_EQ(user.GetNextTimer(TimeRewardType::Lootbox), "23.12.2026 08:00:00");
    EXPECT_EQ(events->Count(events::UpdateAmount::name), 0);
    EXPECT_EQ(UserDataContainer().Load().GetNextTimer(TimeRewardType::Furnace), "22.12.2026 09:30:00");
}

TEST_F(ContainerRules, SkinRecordsAreRopeOrPointOnly) {
    for (Prize bad : {Prize::Candie, Prize::Cake, Prize::Hint, Prize::None}) {
        // A try block is used instead of EXPECT_THROW because the message is compared too, and it
        // names the refused type.
        try {
            SkinsContainer::SkinRecord(bad, "1");
            ADD_FAILURE() << "no fault for " << Reward::ToString(bad);
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "Cant create skin record for type " + Reward::ToString(bad));
        }
        // A new container holds no skins, so the fault comes from the type itself and not from a
        // record that is already there.
        EXPECT_THROW(SkinsContainer().GetOpenedSkins(bad), std::invalid_argument);
        EXPECT_THROW(SkinsContainer().OpenSkin(bad, 1), std::invalid_argument);
    }
}

TEST_F(ContainerRules, OpeningASkinTwiceLogsAndAppendsAgain) {
    SkinsContainer skins;
    skins.OpenSkin(Prize::Point, 4);
    skins.OpenSkin(Prize::Rope, 4);
    // The capture starts after the first two opens, so the message has to come from the repeated
    // one. Rope 4 and Point 4 are different skins.
    engine::LogCapture log;
    skins.OpenSkin(Prize::Point, 4);
    EXPECT_TRUE(log.Contains("Skin with type Point and id 4 ALREADY OPENED"));
    EXPECT_EQ(skins.skins.size(), 3u);
    EXPECT_TRUE(skins.IsOpened(Prize::Point, "4"));
    EXPECT_FALSE(skins.IsOpened(Prize::Point, "5"));
    // The repeat is kept, so one skin counts twice here. The size of this list is not the number
    // of different skins.
    EXPECT_EQ(skins.GetOpenedSkins(Prize::Point).size(), 2u);
    EXPECT_EQ(SkinsContainer().Load().skins.size(), 3u);
}

// The arguments of CreateCake are the id, the total of layers and the layers already opened.
TEST_F(ContainerRules, CakeTable) {
    CakesContainer cakes;
    cakes.CreateCake("0", 4, 4);
    cakes.CreateCake("1", 5, 0);
    EXPECT_FALSE(fs::exists(cakes.GetFilePath())) << "creating does not save";
    EXPECT_TRUE(cakes.IsFullyOpenedCake("0"));
    EXPECT_FALSE(cakes.IsFullyOpenedCake("1"));
    // An unknown id is simply not fully opened; GetCake and AddCakeLayer throw for one.
    EXPECT_FALSE(cakes.IsFullyOpenedCake("9"));

    cakes.AddCakeLayer("0");  // past its total
    EXPECT_EQ(cakes.GetCake("0").openedLayers, 5);
    // Five layers of four still count as full, so the test for a full cake cannot be plain
    // equality.
    EXPECT_TRUE(cakes.IsFullyOpenedCake("0"));
    // Adding a layer saves, and that save also brings the cake to disk, since creating it wrote
    // nothing.
    EXPECT_EQ(CakesContainer().Load().GetCake("0").openedLayers, 5);

    try {
        // The id alone decides: a different total does not make it another cake.
        cakes.CreateCake("1", 3, 0);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Cake with id 1 already exist");
    }
    try {
        cakes.AddCakeLayer("7");
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "No cake record with id 7");
    }
    engine::LogCapture log;
    try {
        cakes.GetCake("7");
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cant find cake record with id 7");
    }
    EXPECT_TRUE(log.Contains("Cake records count 2"));
    // The ids 0 and 1 are written one after the other with no separator.
    EXPECT_TRUE(log.Contains("Cakes 01"));
    EXPECT_EQ(cakes.cakeRecords.size(), 2u) << "faults change nothing";
}

TEST_F(ContainerRules, MergeReplacesTheListsWithoutSaving) {
    ProgressContainer progress;
    progress.Records() = {{"1", true, 3, false}};
    // Record 1 is not in the new list and is dropped: two records remain, not three.
    progress.Merge({{"4", true, 9, false}, {"b2", true, 1, true}});
    EXPECT_EQ(progress.Records().size(), 2u);
    UserDataContainer user;
    user.Merge({{Currency::Candies, 5}}, {{TimeRewardType::Furnace, "x"}});
    EXPECT_EQ(user.GetCurrencyValue(Currency::Candies), 5);
    EXPECT_EQ(user.GetNextTimer(TimeRewardType::Furnace), "x");
    // Saves go under this directory, so its absence shows that neither Merge wrote a file. A
    // caller that wants the result kept has to save it.
    EXPECT_FALSE(fs::exists(dir.path() / ".databases"));
}

}  // namespace

namespace {

class LocalDatabaseRules : public ContainerRules {
protected:
    void SetUp() override {
        // The base step comes first because it sets the data path and clears the services before
        // the database component is made.
        ContainerRules::SetUp();
        db = engine::GameObject::Create("db")->AddComponent<Scripts::Database::LocalDatabase>();
    }
    engine::Handle<Scripts::Database::LocalDatabase> db;
};

TEST_F(LocalDatabaseRules, DefaultProgressTable) {
    struct Case {
        int openedPacks, closedPacks, candies;
        bool expected;
    };
    // Up to one open pack and exactly 100 candies count as default. Closed packs do not matter,
    // while 101 candies, 0 candies or a second open pack each give false.
    const Case cases[] = {{0, 0, 100, true}, {1, 0, 100, true}, {1, 3, 100, true}, {1, 0, 101, false}, {2, 0, 100, false}, {0, 0, 0, false}};
    for (const Case& c : cases) {
        auto& records = db->ProgressContainer().Records();
        // One database serves all the cases, so the records of the case before have to go first.
        records.clear();
        for (int i = 0; i < c.openedPacks; ++i) records.emplace_back(std::to_string(i + 1), true, 0, false);
        for (int i = 0; i < c.closedPacks; ++i) records.emplace_back("b" + std::to_string(i + 1), false, 0, true);
        db->UserDataContainer().currencyItems = {{Currency::Candies, c.candies}};
        EXPECT_EQ(db->IsDefaultProgress(), c.expected) << c.openedPacks << " open, " << c.candies << " candies";
    }
}

TEST_F(LocalDatabaseRules, FromCloudTakesWhatTheCopyHasAndKeepsWhatItLacks) {
    ProgressContainer& progress = db->ProgressContainer();  // references stay good across a restore
    progress.Records() = {{"1", true, 3, false}};
    db->SkinsContainer().skins = {{Prize::Rope, "0"}};

    ProgressContainer cloudProgress;
    cloudProgress.Records() = {{"1", true, 40, false}, {"2", true, 5, false}};
    UserDataContainer cloudUser;
    cloudUser.currencyItems = {{Currency::Candies, 900}};
    cloudUser.timers = {{TimeRewardType::Lootbox, "x"}};
    Scripts::Database::LocalDatabaseCloudContainer cloud;
    cloud.AddContainer(cloudProgress).AddContainer(cloudUser);  // no skins, no cakes

    engine::LogCapture log;
    db->FromCloud(cloud);
    // The cloud list replaces the local one: 40 + 5 = 45, without the 3 levels held before.
    EXPECT_EQ(progress.GetCompletedLevelAmount(), 45);
    EXPECT_EQ(db->UserDataContainer().GetCurrencyValue(Currency::Candies), 900);
    EXPECT_EQ(db->SkinsContainer().skins.size(), 1u);
    // The flag is True for a container the copy lacks. The number fits what is held afterwards: 2
    // progress records, the 1 skin kept and 0 cakes.
    EXPECT_TRUE(log.Contains("From cloud ProgressContainer False 2"));
    EXPECT_TRUE(log.Contains("From cloud UserDataContainer False 1"));
    EXPECT_TRUE(log.Contains("From cloud SkinsContainer True 1"));
    EXPECT_TRUE(log.Contains("From cloud CakesContainer True 0"));
    // And everything was saved.
    EXPECT_EQ(ProgressContainer().Load().GetCompletedLevelAmount(), 45);
    EXPECT_EQ(SkinsContainer().Load().skins.size(), 1u);
    // Even the empty cakes container, which the copy lacks, gets its file.
    EXPECT_TRUE(fs::exists(CakesContainer().GetFilePath()));
}

TEST_F(LocalDatabaseRules, CloudContainerAndClearSave) {
    db->ProgressContainer().Records() = {{"1", true, 3, false}};
    const auto cloud = db->CloudContainer();
    ASSERT_EQ(cloud.Count(), 4);
    // The order is fixed, with progress first and cakes last.
    EXPECT_EQ(cloud.Jsons()[0], db->ProgressContainer().ToJson());
    EXPECT_EQ(cloud.Jsons()[3], db->CakesContainer().ToJson());
    db->Save();
    // This makes the check after ClearSave mean something: the directory was there to be removed.
    EXPECT_TRUE(fs::exists(dir.path() / ".databases"));
    db->ClearSave();
    EXPECT_FALSE(fs::exists(dir.path() / ".databases"));
}

TEST_F(LocalDatabaseRules, AppendedObjectsFollowTheFirst) {
    using Scripts::Database::FileSerializer;
    using Scripts::Database::RewardListFile;
    const fs::path file = dir.path() / "rewards.bin";
    const RewardListFile none{{{Reward::Prize::None, 0, 0}}};
    ASSERT_TRUE(FileSerializer::WriteToBinaryFile(file, none));
    ASSERT_TRUE(FileSerializer::WriteToBinaryFile(file, RewardListFile{{{Reward::Prize::Cake, 1, 2}}}, true));
    auto first = FileSerializer::ReadFromBinaryFile<RewardListFile>(file);
    ASSERT_TRUE(first && first.Get()) << first.Reason();
    EXPECT_EQ(first.Get()->items.at(0).prize, Reward::Prize::None);
    // Reading gives the first object whether or not the second was written. Only a file larger
    // than the first object alone shows that the append took place.
    EXPECT_GT(fs::file_size(file), Scripts::Database::Nrbf::RecordCodec::Write(none).size());
}

}  // namespace
