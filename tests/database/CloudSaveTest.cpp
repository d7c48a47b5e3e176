// The cloud save against a scripted games platform: the start-up read and its
// 8 s time-out, the candy comparison, the conflict rule, and the writes that
// are dropped, not queued.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "database/AndroidServiceSave.h"
#include "database/CloudExtention.h"
#include "database/CloudSave.h"
#include "database/LocalDatabase.h"
#include "database/LocalDatabaseCloudContainer.h"
#include "database/PlayerDataHarness.h"
#include "database/iOSServiceSave.h"
#include "engine/Debug.h"
#include "engine/Find.h"
#include "frame/Events.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "shared/ServiceLocator.h"
#include "support/OddFiles.h"

using namespace Scripts::Database;
using namespace Scripts::Database::Containers;
using datatest::FakeGamesPlatform;
using platform::PlayerPrefs;
using platform::SavedGameStatus;

namespace {

// Drives the cloud save through whole game starts against a scripted platform and judges it by
// what the platform was asked, the events raised, the log lines and the local data afterwards. A
// test first sets the preferences and a configureCloud script, then calls Start, then moves the
// engine on by frames or seconds. The order matters because the script has to be in place when the
// platform is built, and the sign-in waits for the end of the first frame, which leaves time to
// put local data in after Start. Tests of one scenario share the CloudStart fixture, while the
// table tests build a new harness for each row.
const char* kThisDevice = "11111111-2222-4333-8444-555555555555";

// Regular packs "1", "2", ... done in turn up to that many completed levels.
std::vector<ProgressContainer::ProgressRecord> PacksUpTo(int levels) {
    std::vector<ProgressContainer::ProgressRecord> records;
    for (int pack = 1; levels > 0 || pack == 1; ++pack, levels -= 40)
        records.emplace_back(std::to_string(pack), true, std::min(levels, 40), false);
    return records;
}

// A current-form copy with the levels in the regular packs and the candies given.
std::vector<std::uint8_t> CloudCopy(int levels, int candies) {
    ProgressContainer p;
    p.Records() = PacksUpTo(levels);
    p.Records().emplace_back("b2", true, 0, true);
    UserDataContainer u;
    u.currencyItems = {{Bank::Currency::Candies, candies}, {Bank::Currency::Hint, 42}};
    SkinsContainer s;
    s.skins.emplace_back(Reward::Prize::Rope, "9");
    CakesContainer c;
    c.cakeRecords.emplace_back("0", 4, 1);
    LocalDatabaseCloudContainer cloud;
    cloud.AddContainer(p).AddContainer(u).AddContainer(s).AddContainer(c);
    return Extention::ToByteArray(cloud);
}

class CloudStart : public testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::SetString("deviceID", kThisDevice);
        PlayerPrefs::SetInt("isUserLogged", 1);
    }
    // Starts with this many completed levels and candies on this device.
    void StartWithLocal(int levels, int candies) {
        h.Start();
        LocalDatabase* db = h.Local();
        db->ProgressContainer().Records() = PacksUpTo(levels);
        db->UserDataContainer().currencyItems = {{Bank::Currency::Candies, candies}};
        db->Save();
    }
    FakeGamesPlatform& Cloud() { return *h.Platform(); }
    AndroidServiceSave& Android() { return *h.Android(); }
    int Granted() { return h.events->Count(events::AccesGranted::name); }
    int Candies() { return h.Local()->UserDataContainer().GetCurrencyValue(Bank::Currency::Candies); }
    std::int64_t Levels() { return h.Local()->ProgressContainer().GetCompletedLevelAmount(); }
    // The candies in the payload of a cloud write.
    int CommittedCandies(std::size_t i) {
        auto cloud = Extention::ToLocalDatabaseCloudContainer(
            std::vector<std::uint8_t>(Cloud().commits.at(i).payload.begin(), Cloud().commits.at(i).payload.end()));
        return cloud->GetContainerSafe<UserDataContainer>()->GetCurrencyValue(Bank::Currency::Candies);
    }
    void Seconds(float s) { h.engine.RunSeconds(s); }

    datatest::PlayerDataHarness h;
};

// With neither key present the start must ask the platform for nothing. The 10 s go past the
// time-out, so zero grants also show that the wait routine was not started.
TEST_F(CloudStart, APlayerWhoNeverSignedInIsLeftAlone) {
    PlayerPrefs::DeleteKey("isUserLogged");
    PlayerPrefs::DeleteKey("deviceID");
    h.Start();
    Seconds(10);
    EXPECT_EQ(Cloud().signIns, 0);
    EXPECT_EQ(Granted(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("deviceID"));
    // A local change still saves locally, but it must not open the cloud save either.
    h.Local()->UserDataContainer().AddCurrencyValue(Bank::Currency::Candies, 1);
    h.Frames(3);
    EXPECT_EQ(Cloud().opens, 0);
}

TEST_F(CloudStart, ACopyThisDeviceWroteIsNotReadAndWritesFollow) {
    // The description of a saved game carries the ID of the device that wrote it. Equal IDs mean
    // the payload has nothing new, so it is opened but not read.
    h.configureCloud = [](FakeGamesPlatform& f) { f.description = kThisDevice; };
    // Opened before the start so that it also catches what the start logs.
    engine::LogCapture log;
    StartWithLocal(10, 100);
    EXPECT_EQ(Cloud().signIns, 0) << "the sign-in waits for the end of the first frame";
    h.Frames(1);
    EXPECT_EQ(Cloud().signIns, 1);
    // Runs past 8 s, so that the check for no TIME OUT line below means something.
    Seconds(10);
    EXPECT_EQ(Cloud().opens, 1);
    EXPECT_EQ(Cloud().openedName, "quenbySave");
    EXPECT_EQ(Cloud().openedSource, platform::DataSource::ReadNetworkOnly);
    EXPECT_EQ(Cloud().openedStrategy, platform::ConflictResolutionStrategy::UseMostRecentlySaved);
    // The open answered and its description was enough; the payload was not asked for.
    EXPECT_EQ(Cloud().reads, 0);
    EXPECT_TRUE(log.Contains("game description is null"));
    EXPECT_TRUE(log.Contains("FileLoaded"));
    EXPECT_FALSE(log.Contains("TIME OUT"));
    EXPECT_TRUE(Android().isSynchronized());
    EXPECT_EQ(Granted(), 2) << "once by the confirmation, once by the wait routine";
    EXPECT_FALSE(h.Cloud()->iOSService->enabled());

    // After the confirmation a local change leads to a cloud write: 100 + 5 = 105 candies in the
    // payload.
    h.Local()->UserDataContainer().AddCurrencyValue(Bank::Currency::Candies, 5);
    h.Frames(2);
    ASSERT_EQ(Cloud().commits.size(), 1u);
    EXPECT_EQ(Cloud().commits[0].description, kThisDevice);
    // Serialised again from the live database, so nothing may change locally between the commit
    // and this line.
    const auto payload = Extention::ToByteArray(h.Local()->CloudContainer());
    EXPECT_EQ(Cloud().commits[0].payload, std::string(payload.begin(), payload.end()));
    EXPECT_EQ(CommittedCandies(0), 105);
}

// The progress file is damaged and has no good previous copy; the only good
// copy is the cloud copy this device wrote. It is read although this device
// wrote it, the damaged container takes its records (whatever the candies
// say), the sound containers keep theirs, and the first write carries it all.
TEST_F(CloudStart, ADamagedFileIsRecoveredFromThisDevicesCloudCopy) {
    h.configureCloud = [](FakeGamesPlatform& f) {
        f.description = kThisDevice;
        f.data = CloudCopy(230, 1375);
    };
    h.CopyFixtures("midgame");
    PlayerPrefs::SetInt("MIGRATIONDONE", 1);
    std::filesystem::resize_file(h.ContainerFile("ProgressContainer"), 200);
    datatest::Notices notices;
    h.Start();
    EXPECT_EQ(Levels(), 0) << "started anew";
    ASSERT_EQ(notices.told.size(), 1u);
    EXPECT_EQ(notices.told[0], "Your level progress could not be read and starts over. It comes back from your cloud save when "
                               "the game next reaches it. The files that could not be read were kept.");
    Seconds(1);
    EXPECT_EQ(Cloud().reads, 1);
    EXPECT_EQ(Levels(), 230);
    EXPECT_EQ(h.Local()->ProgressContainer().Records().size(), PacksUpTo(230).size() + 1) << "the cloud copy's records";
    EXPECT_EQ(ProgressContainer().Load().GetCompletedLevelAmount(), 230) << "and saved";
    EXPECT_EQ(h.Local()->SkinsContainer().skins.size(), 5u) << "the local skins stay";
    EXPECT_TRUE(Android().isSynchronized());
    EXPECT_TRUE(Cloud().commits.empty()) << "nothing went up before the recovery";
    ASSERT_EQ(notices.told.size(), 2u) << "told once more, when it came back";
    EXPECT_EQ(notices.told[1], "What could not be read was restored from your cloud save.");

    h.Local()->UserDataContainer().AddCurrencyValue(Bank::Currency::Candies, 5);
    h.Frames(2);
    ASSERT_EQ(Cloud().commits.size(), 1u);
    auto sent = Extention::ToLocalDatabaseCloudContainer(
        std::vector<std::uint8_t>(Cloud().commits[0].payload.begin(), Cloud().commits[0].payload.end()));
    EXPECT_EQ(sent->GetContainerSafe<ProgressContainer>()->GetCompletedLevelAmount(), 230);
}

// The folder of containers deleted, or something else in its place, after
// the game ran here: the player starts with the starting values, is told, and
// a signed-in player's cloud copy (this device's own) gives everything back
// before anything is sent up over it.
TEST(CloudRecovery, AMissingOrUnusableDatabaseFolderNeverWipesTheCloudCopy) {
    const std::pair<const char*, bool (*)(const std::filesystem::path&)> instead[] = {
        {"deleted", [](const std::filesystem::path&) { return true; }},
        {"a file", [](const std::filesystem::path& p) { return static_cast<bool>(std::ofstream(p) << "x"); }},
        {"a FIFO", testsupport::MakeFifo},
        {"a link to /dev/zero", testsupport::LinkToDevZero},
        {"a link to nothing", [](const std::filesystem::path& p) { return ::symlink("nowhere", p.c_str()) == 0; }},
    };
    for (bool signedIn : {true, false}) {
        for (const auto& [what, make] : instead) {
            SCOPED_TRACE(std::string(what) + (signedIn ? ", signed in" : ", never signed in"));
            PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
            PlayerPrefs::SetString("deviceID", kThisDevice);
            PlayerPrefs::SetInt("isUserLogged", signedIn ? 1 : 0);
            PlayerPrefs::SetInt("MIGRATIONDONE", 1);
            datatest::PlayerDataHarness h;
            h.configureCloud = [](FakeGamesPlatform& f) {
                f.description = kThisDevice;
                f.data = CloudCopy(253, 1400);
            };
            h.CopyFixtures("midgame");
            std::filesystem::remove_all(h.DatabaseDir());
            ASSERT_TRUE(make(h.DatabaseDir()));
            datatest::Notices notices;
            h.Start();
            auto* db = h.Local();
            EXPECT_EQ(db->UserDataContainer().GetCurrencyValue(Bank::Currency::Candies), 100) << "the starting values";
            EXPECT_EQ(db->UserDataContainer().GetCurrencyValue(Bank::Currency::Hint), 3);
            ASSERT_NE(db->ProgressContainer().GetByID("1"), nullptr);
            EXPECT_TRUE(std::filesystem::is_directory(h.DatabaseDir()));
            ASSERT_FALSE(notices.told.empty());
            EXPECT_EQ(notices.told[0].rfind("Your saved game's folder was missing or could not be used, so your game starts over.", 0), 0u)
                << notices.told[0];
            h.engine.RunSeconds(1);
            if (signedIn) {
                EXPECT_EQ(db->ProgressContainer().GetCompletedLevelAmount(), 253);
                EXPECT_EQ(db->UserDataContainer().GetCurrencyValue(Bank::Currency::Candies), 1400);
                EXPECT_TRUE(h.Platform()->commits.empty()) << "nothing went up before the recovery";
                db->UserDataContainer().AddCurrencyValue(Bank::Currency::Candies, 5);
                h.Frames(2);
                ASSERT_EQ(h.Platform()->commits.size(), 1u);
                auto sent = Extention::ToLocalDatabaseCloudContainer(std::vector<std::uint8_t>(
                    h.Platform()->commits[0].payload.begin(), h.Platform()->commits[0].payload.end()));
                EXPECT_EQ(sent->GetContainerSafe<ProgressContainer>()->GetCompletedLevelAmount(), 253);
            } else {
                EXPECT_EQ(h.Platform()->reads, 0);
                EXPECT_EQ(UserDataContainer().Load().GetCurrencyValue(Bank::Currency::Candies), 100) << "and saved";
            }
            PlayerPrefs::Uninstall();
        }
    }
}

// The same damage in a run without the cloud: the emptied container is saved
// locally but nothing goes up, and the next run that reaches the cloud still
// gives the container back, although the local file now reads.
TEST(CloudRecovery, ADamagedFileWaitsForTheCloudAcrossARunWithoutIt) {
    // Folder and preferences are made outside both harnesses, so the second run finds what the
    // first one left.
    testsupport::TempDir data;
    PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
    PlayerPrefs::SetString("deviceID", kThisDevice);
    PlayerPrefs::SetInt("isUserLogged", 1);
    PlayerPrefs::SetInt("MIGRATIONDONE", 1);
    {
        datatest::PlayerDataHarness offline(data.path());
        // The open fails, so this run does not synchronize and may not write to the cloud.
        offline.configureCloud = [](FakeGamesPlatform& f) { f.openStatus = SavedGameStatus::TimeoutError; };
        offline.CopyFixtures("midgame");
        std::filesystem::resize_file(offline.ContainerFile("ProgressContainer"), 200);
        offline.Start();
        // Past the 8 s time-out, so the failed read is final for this run.
        offline.engine.RunSeconds(10);
        offline.Local()->ProgressContainer().OpenPack("1", false);  // a save of the emptied container
        offline.Frames(2);
        EXPECT_TRUE(offline.Platform()->commits.empty());
    }
    {
        // The first harness is destroyed by its block before this one is built over the same
        // folder.
        datatest::PlayerDataHarness online(data.path());
        online.configureCloud = [](FakeGamesPlatform& f) {
            f.description = kThisDevice;
            f.data = CloudCopy(230, 1375);
        };
        online.Start();
        // The file now reads and holds an opened pack with no completed levels. Nothing in it
        // shows the earlier damage, so the need for recovery has to be remembered apart from the
        // file.
        EXPECT_EQ(online.Local()->ProgressContainer().GetCompletedLevelAmount(), 0);
        online.engine.RunSeconds(1);
        EXPECT_EQ(online.Local()->ProgressContainer().GetCompletedLevelAmount(), 230);
        // Zero means that nothing waits any longer, so a later start does not replace the
        // container again.
        EXPECT_EQ(Scripts::Database::LocalDatabase::PendingCloudRecovery(), 0);
    }
    // Undoes the Install above. The checks in this test are EXPECTs, which do not return early, so
    // this line is reached after a failed check too.
    PlayerPrefs::Uninstall();
}

TEST(CloudConflict, RuleTable) {
    struct Case {
        const char* what;
        int cloudLevels, cloudCandies, localLevels, localCandies;
        bool cloudWins;
        bool compared;  // the candies differ, so the rule runs at all
    };
    const Case cases[] = {
        {"more levels in the cloud", 120, 300, 80, 100, true, true},
        {"a tie goes to the cloud", 80, 300, 80, 100, true, true},
        {"fewer levels in the cloud", 79, 300, 80, 100, false, true},
        {"same candies: nothing applied", 120, 100, 80, 100, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        datatest::PlayerDataHarness run;
        PlayerPrefs::SetString("deviceID", kThisDevice);
        PlayerPrefs::SetInt("isUserLogged", 1);
        run.configureCloud = [&](FakeGamesPlatform& f) {
            f.description = "another-device";
            f.data = CloudCopy(c.cloudLevels, c.cloudCandies);
        };
        run.Start();
        LocalDatabase* db = run.Local();
        db->ProgressContainer().Records() = PacksUpTo(c.localLevels);
        db->UserDataContainer().currencyItems = {{Bank::Currency::Candies, c.localCandies}};
        engine::LogCapture log;
        run.engine.RunSeconds(10);

        EXPECT_EQ(run.Platform()->reads, 1);
        EXPECT_EQ(db->ProgressContainer().GetCompletedLevelAmount(), c.cloudWins ? c.cloudLevels : c.localLevels);
        EXPECT_EQ(db->UserDataContainer().GetCurrencyValue(Bank::Currency::Candies), c.cloudWins ? c.cloudCandies : c.localCandies);
        EXPECT_EQ(log.ContainsPart("SAVE: Cloud"), c.cloudWins);
        EXPECT_EQ(log.ContainsPart("SAVE: Local"), c.compared && !c.cloudWins);
        EXPECT_EQ(run.events->Count(events::UpdateAmount::name) > 0, c.cloudWins);
        EXPECT_EQ(run.events->Count(events::AccesGranted::name), c.compared ? 1 : 2);
        EXPECT_TRUE(run.Android()->isSynchronized());
        if (c.compared) {
            // Whichever side won, the files hold it.
            EXPECT_EQ(ProgressContainer().Load().GetCompletedLevelAmount(), db->ProgressContainer().GetCompletedLevelAmount());
        }
        if (c.cloudWins) {
            EXPECT_EQ(db->SkinsContainer().skins.size(), 1u) << "the loser is overwritten whole";
            EXPECT_EQ(db->UserDataContainer().GetCurrencyValue(Bank::Currency::Hint), 42);
        }
        // The saves inside the rule came before the confirmation: no cloud write yet.
        EXPECT_TRUE(run.Platform()->commits.empty());
        db->UserDataContainer().AddCurrencyValue(Bank::Currency::Candies, 1);
        run.Frames(2);
        ASSERT_EQ(run.Platform()->commits.size(), 1u);
    }
}

TEST_F(CloudStart, ALegacyCopyWithMoreLevelsRebuildsTheLocalData) {
    h.configureCloud = [](FakeGamesPlatform& f) {
        SOUserData d;
        d._candieAmount = 555;
        d._hintAmount = 2;
        d.packProgress = {{true, 0, 40, 40}, {true, 11, 8, 3}, {false, 1, 40, 9}};
        d.ropeSkins = {{4, true}};
        f.description = "old-phone";
        f.data = Extention::ToByteArray(d);
    };
    StartWithLocal(20, 100);
    Seconds(2);
    EXPECT_EQ(Candies(), 555);
    EXPECT_EQ(Levels(), 43);
    const auto& records = h.Local()->ProgressContainer().Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1], ProgressContainer::ProgressRecord("b2", true, 3, true));
    EXPECT_EQ(h.Local()->SkinsContainer().skins, (std::vector<SkinsContainer::SkinRecord>{{Reward::Prize::Rope, "4"}}));
    EXPECT_GE(h.events->Count(events::UpdateAmount::name), 1);
}

// A legacy copy's levels count only in its opened packs: a closed pack's
// level count says nothing the player completed.
TEST_F(CloudStart, ALegacyCopysClosedPacksDoNotCountInTheConflictRule) {
    h.configureCloud = [](FakeGamesPlatform& f) {
        SOUserData d;
        d._candieAmount = 555;
        d.packProgress = {{true, 0, 40, 30}, {false, 1, 40, 39}};
        f.description = "old-phone";
        f.data = Extention::ToByteArray(d);
    };
    StartWithLocal(40, 100);
    engine::LogCapture log;
    Seconds(2);
    EXPECT_TRUE(log.ContainsPart("SAVE: Local 40 to cloud 30")) << "the closed pack's 39 levels would make the cloud win";
    EXPECT_EQ(Levels(), 40);
    EXPECT_EQ(Candies(), 100);
}

// A copy opened without a description (no device wrote it last, as far as
// the platform says) is not read: nothing of it can overwrite the local data.
TEST_F(CloudStart, ACopyWithoutADescriptionIsNotRead) {
    h.configureCloud = [](FakeGamesPlatform& f) {
        f.description = "";
        f.data = CloudCopy(230, 1375);
    };
    StartWithLocal(20, 100);
    engine::LogCapture log;
    Seconds(2);
    EXPECT_EQ(Cloud().reads, 0);
    EXPECT_TRUE(log.ContainsPart("game description is null"));
    EXPECT_EQ(Levels(), 20);
    EXPECT_EQ(Candies(), 100);
    EXPECT_TRUE(Android().isSynchronized());
}

// The candies of an older copy are compared with the local record of the same form, not with the
// containers. Here 100 equals 100, although the container holds 70. Had the rule run, 40 cloud
// levels would have beaten the 3 on the device.
TEST_F(CloudStart, ALegacyCopyIsComparedWithTheLocalLegacyRecord) {
    SOUserData same = SOUserData::StartingValues();  // 100 candies, as the loader's record
    same.packProgress = {{true, 0, 40, 40}};
    h.configureCloud = [same](FakeGamesPlatform& f) {
        f.description = "old-phone";
        f.data = Extention::ToByteArray(same);
    };
    StartWithLocal(3, 70);
    Seconds(2);
    EXPECT_EQ(Levels(), 3) << "equal candies: nothing applied";
    EXPECT_EQ(Granted(), 2);
}

TEST(CloudFailures, EveryFailureEndsInTheTimeOut) {
    struct Case {
        const char* what;
        std::function<void(FakeGamesPlatform&)> script;
        const char* logged;
    };
    const Case cases[] = {
        {"sign-in refused", [](FakeGamesPlatform& f) { f.signInSucceeds = false; }, "Authenticated tester False sign-in refused"},
        {"open fails", [](FakeGamesPlatform& f) { f.openStatus = SavedGameStatus::TimeoutError; }, "SavedGame Error open game TimeoutError"},
        {"read fails",
         [](FakeGamesPlatform& f) {
             f.description = "another-device";
             f.readStatus = SavedGameStatus::InternalError;
         },
         "open SavedGame cloud another-device"},
        {"no saved-game client", [](FakeGamesPlatform& f) { f.savedGames = false; }, "Authenticated tester True "},
        {"nothing answers", [](FakeGamesPlatform& f) { f.signInMode = FakeGamesPlatform::Mode::Never; }, "TIME OUT"},
        {"a copy in neither form",
         [](FakeGamesPlatform& f) {
             f.description = "another-device";
             f.data = {'{', '}'};
         },
         "The cloud copy cannot be read; the local data stays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        datatest::PlayerDataHarness run;
        PlayerPrefs::SetString("deviceID", kThisDevice);
        PlayerPrefs::SetInt("isUserLogged", 1);
        run.configureCloud = c.script;
        engine::LogCapture log;
        run.Start();
        const int candies = run.Local()->UserDataContainer().GetCurrencyValue(Bank::Currency::Candies);
        run.engine.RunSeconds(7.9f);
        EXPECT_FALSE(log.Contains("TIME OUT"));
        run.engine.RunSeconds(0.2f);
        EXPECT_TRUE(log.ContainsPart(c.logged));
        EXPECT_TRUE(log.Contains("TIME OUT")) << "the time-out comes whatever failed";
        EXPECT_TRUE(run.Android()->errorLoadingCloudDataOnGameStart);
        EXPECT_FALSE(run.Android()->isCloudGameRead);
        EXPECT_EQ(run.events->Count(events::AccesGranted::name), 2) << "by the wait routine and by the time-out";
        EXPECT_EQ(run.Local()->UserDataContainer().GetCurrencyValue(Bank::Currency::Candies), candies);

        run.Local()->UserDataContainer().AddCurrencyValue(Bank::Currency::Candies, 1);
        run.engine.RunSeconds(1);
        EXPECT_TRUE(run.Platform()->commits.empty()) << "no cloud write in a run whose read failed";
    }
}

// The held copy has 500 levels against 10 and would win, so any use of the late answer would show
// in the levels.
TEST_F(CloudStart, AnAnswerAfterTheTimeOutIsDropped) {
    h.configureCloud = [](FakeGamesPlatform& f) {
        f.description = "another-device";
        f.data = CloudCopy(500, 999);
        // Hold keeps the answer back until ReleaseHeld is called.
        f.openMode = FakeGamesPlatform::Mode::Hold;
    };
    StartWithLocal(10, 100);
    Seconds(8.1f);
    ASSERT_EQ(Cloud().HeldCount(), 1u);
    EXPECT_EQ(Granted(), 2);
    // Opened after the time-out, so it catches just what the late answer causes.
    engine::LogCapture log;
    Cloud().ReleaseHeld();
    Seconds(1);
    EXPECT_TRUE(log.Contains("Cloud open answered after its read had ended; dropped"));
    EXPECT_EQ(Cloud().reads, 0);
    EXPECT_EQ(Levels(), 10);
    EXPECT_FALSE(Android().isCloudGameRead);
    EXPECT_EQ(Granted(), 2);
    // The late answer must not turn cloud writes on either.
    h.Local()->Save();
    Seconds(1);
    EXPECT_TRUE(Cloud().commits.empty());
}

TEST_F(CloudStart, ASignInAfterTheTimeOutCountsButReadsNothing) {
    // Without this key the start does not sign in, which leaves the Init call below as the first
    // sign-in.
    PlayerPrefs::DeleteKey("isUserLogged");
    h.Start();
    // Set before Init, since the sign-in call is the one to be held.
    Cloud().signInMode = FakeGamesPlatform::Mode::Hold;
    Android().Init(nullptr);  // as the settings window does
    Seconds(9);
    // The answer comes at 9 s. The sign-in is still noted in the preferences, but the read it was
    // meant for has ended, so no open follows.
    Cloud().ReleaseHeld();
    Seconds(1);
    EXPECT_EQ(PlayerPrefs::GetInt("isUserLogged"), 1);
    EXPECT_EQ(Cloud().opens, 0);
}

// The counterpart of the dropped answer: released at 7.5 s, the payload is applied. The further
// second goes past 8 s to show that the time-out does not fire after a finished read.
TEST_F(CloudStart, AnAnswerJustBeforeTheTimeOutStillCounts) {
    h.configureCloud = [](FakeGamesPlatform& f) {
        f.description = "another-device";
        f.data = CloudCopy(500, 999);
        f.readMode = FakeGamesPlatform::Mode::Hold;
    };
    StartWithLocal(10, 100);
    Seconds(7.5f);
    Cloud().ReleaseHeld();
    Seconds(1);
    EXPECT_EQ(Levels(), 500);
    EXPECT_TRUE(Android().isCloudGameRead);
    EXPECT_FALSE(Android().errorLoadingCloudDataOnGameStart);
    EXPECT_EQ(Granted(), 1);
}

TEST_F(CloudStart, SavesWhileAWriteIsOpeningAreDroppedAndTheWriteCarriesTheLast) {
    h.configureCloud = [](FakeGamesPlatform& f) { f.description = kThisDevice; };
    StartWithLocal(10, 100);
    Seconds(1);
    // Before this point saves do not reach the cloud, so the counts below would mean nothing.
    ASSERT_TRUE(Android().isSynchronized());
    const int opensBefore = Cloud().opens;
    // Keeps the write waiting at its open while more saves come in.
    Cloud().openMode = FakeGamesPlatform::Mode::Hold;
    h.Local()->UserDataContainer().UseBundle(Bundle(1, 50, 2));  // four container saves
    // The first save opens the cloud save; the others find processingSave set and add no further
    // open.
    EXPECT_EQ(Cloud().opens, opensBefore + 1);
    EXPECT_TRUE(Android().processingSave);
    // Only later opens are affected; the held one still needs the release. Without this line the
    // second write below would be stuck too.
    Cloud().openMode = FakeGamesPlatform::Mode::Answer;
    Cloud().ReleaseHeld();
    h.Frames(2);
    ASSERT_EQ(Cloud().commits.size(), 1u);
    // 100 + 50 = 150, so the one commit carries the candies of the bundle.
    EXPECT_EQ(CommittedCandies(0), 150);
    EXPECT_FALSE(Android().processingSave);
    // Shows that the finished write made room for the next: 151 goes up as a second commit.
    h.Local()->UserDataContainer().AddCurrencyValue(Bank::Currency::Candies, 1);
    h.Frames(2);
    ASSERT_EQ(Cloud().commits.size(), 2u);
    EXPECT_EQ(CommittedCandies(1), 151);
}

TEST_F(CloudStart, TheDeviceIdIsMadeOnceAsAGuid) {
    PlayerPrefs::DeleteKey("deviceID");
    h.Start();
    h.Frames(2);
    const std::string id = PlayerPrefs::GetString("deviceID");
    // The version 4 layout: the third group starts with 4 and the fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"))) << id;
    // A second Init has to keep the stored ID; a new one would make this device's own cloud copy
    // look foreign.
    Android().Init(nullptr);
    EXPECT_EQ(PlayerPrefs::GetString("deviceID"), id);
    EXPECT_NE(AndroidServiceSave::NewDeviceId(), AndroidServiceSave::NewDeviceId());
}

// The cloud save outlives its scene, so loading the scene again makes a second one. That one has
// to give way without taking over the instance, the service entry or the sign-in.
TEST_F(CloudStart, ASecondCloudSaveFromALaterSceneRemovesItself) {
    h.configureCloud = [](FakeGamesPlatform& f) { f.description = kThisDevice; };
    h.Start();
    CloudSave* first = CloudSave::Instance();
    Seconds(1);
    h.Reload();  // the scene again, outside a frame
    // Gives the second object time to remove itself before the objects are counted.
    h.Frames(2);
    EXPECT_EQ(CloudSave::Instance(), first);
    EXPECT_EQ(Scripts::Tools::Services::ServiceLocator::Resolve<CloudSave>(), first);
    EXPECT_EQ(engine::FindObjectsOfType<CloudSave>(true).size(), 1u);
    EXPECT_EQ(Cloud().signIns, 1) << "the second one did not start again";

    // The survivor writes what the new scene's local database holds.
    LocalDatabase* second = h.Local();
    second->UserDataContainer().AddCurrencyValue(Bank::Currency::Candies, 7);
    h.Frames(2);
    ASSERT_EQ(Cloud().commits.size(), 1u);
    EXPECT_EQ(CommittedCandies(0), second->UserDataContainer().GetCurrencyValue(Bank::Currency::Candies));
}

}  // namespace
