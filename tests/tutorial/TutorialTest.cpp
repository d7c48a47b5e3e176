// The lessons on the real main scene through the scripted player: a new
// player's first move and hint, the cake collection once there is a piece to
// spend, the furnace on the second start after the menu's logo; each shown
// once, remembered in the preferences file across starts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "app/script/Script.h"
#include "board/BoardFlags.h"
#include "database/CakesContainer.h"
#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "platform/Localization.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "platform/RandomSeedSetting.h"
#include "platform/Settings.h"
#include "platform/SqlitePreferences.h"
#include "screens/UIMenu.h"
#include "shared/ServiceLocator.h"
#include "shared/StaticData.h"
#include "shared/Variables.h"
#include "scenesupport/MainScene.h"
#include "scenesupport/Shown.h"
#include "support/TestPaths.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialEntity.h"
#include "tutorial/TutorialManager.h"

using testsupport::SetWallet;
using testsupport::Wallet;

namespace {

// One start of the game over a data folder and a preferences file that outlive it.
struct Start : testsupport::MainScene {
    explicit Start(const testsupport::TempDir& data) : MainScene(data.path(), {.prefsFile = data / "prefs.sqlite"}) {}
    static bool Shown(const std::string& path) { return engine::FindObject(path) != nullptr; }
};

constexpr const char* MoveHand = "Game/Lessons/MoveHand";
constexpr const char* HintLock = "Game/Canvas/HintLock";
constexpr const char* HintHand = "Game/Canvas/HintLesson/Hand";
constexpr const char* MenuLock = "Menu/LessonLock";
constexpr const char* CakesHand = "Menu/Lesson/CakesHand";
constexpr const char* FurnaceHand = "Menu/Lesson/FurnaceHand";

int Stored(const std::string& key) { return platform::PlayerPrefs::GetInt(key, 0); }

}  // namespace

TEST(Tutorial, ANewPlayerIsLedThroughTheFirstMoveAndAFreeHintWithNoHintsLeft) {
    testsupport::TempDir data;
    Start s(data);
    // Level 1 comes by itself; its ropes land, and the first move is shown.
    ASSERT_EQ(s.Run("wait 1.8\nexpect-text Level 1\nexpect-text Drag the rope onto the peg the hand shows"), "") << s.printed.str();
    EXPECT_TRUE(Start::Shown(MoveHand));
    EXPECT_TRUE(Variables::isTutorial);
    EXPECT_TRUE(BoardFlags::isHintActive);
    // Only the solution's first move is taken: the hint mode's rule, on rope (3,3)-(1,3).
    EXPECT_TRUE(BoardFlags::mustBeRope1.start == Vec2(3, 3) || BoardFlags::mustBeRope2.end == Vec2(1, 3));
    EXPECT_EQ(BoardFlags::mustBeRope1.end, BoardFlags::mustBePoint);
    EXPECT_FALSE(Start::Shown("Game/Canvas/BottomBar/Hint"));
    EXPECT_EQ(Stored("Step1"), 1);  // marked when it starts

    // Moving the hand follows the moves; the level's end ends the lesson.
    ASSERT_EQ(s.Run("solve\nwait 0.5\nexpect-window Rewarded"), "") << s.printed.str();
    EXPECT_FALSE(Variables::isTutorial);
    EXPECT_FALSE(BoardFlags::isHintActive);
    EXPECT_FALSE(Start::Shown(MoveHand));
    EXPECT_TRUE(Start::Shown("Game/Canvas/BottomBar/Hint"));

    // Level 2: everything but the hint button is dimmed, and the counter reads "∞".
    SetWallet(Bank::Currency::Hint, 0);
    ASSERT_EQ(s.Run("wait 1.2\npress Next\nwait 1.8\nexpect-text Level 2\nexpect-text \u221e"), "") << s.printed.str();
    EXPECT_TRUE(Start::Shown(HintLock));
    EXPECT_TRUE(Start::Shown(HintHand));
    EXPECT_TRUE(Variables::isBlockRopeInput);
    // With no hints at all, the press still starts the hint: the lesson's hint is free.
    ASSERT_EQ(s.Run("press Hint\nwait 0.3\nexpect-text +"), "") << s.printed.str();
    EXPECT_FALSE(Start::Shown(HintLock));
    EXPECT_FALSE(Start::Shown(HintHand));
    EXPECT_FALSE(Variables::isBlockRopeInput);
    EXPECT_TRUE(BoardFlags::isHintActive);
    EXPECT_EQ(Wallet(Bank::Currency::Hint), 0);
    EXPECT_EQ(Stored("Step2"), 1);
    ASSERT_EQ(s.Run("solve\nwait 0.5\nexpect-window Rewarded"), "") << s.printed.str();
}

TEST(Tutorial, LessonsAreShownOnceAcrossStartsAndTheFurnaceOneComesAfterTheLogoOnTheSecond) {
    testsupport::TempDir data;
    {
        Start first(data);
        // Leaving level 1 half-way through its lesson.
        ASSERT_EQ(first.Run("wait 1.8\nexpect-text Level 1\npress ToMenu\nwait 2"), "") << first.printed.str();
        EXPECT_FALSE(Variables::isTutorial);
        EXPECT_FALSE(BoardFlags::isHintActive);
        // Not the first start's: no furnace lesson although the logo came in.
        EXPECT_FALSE(Start::Shown(FurnaceHand));
    }
    Start second(data);
    // The second start: once the menu's logo is in, the furnace button is shown.
    bool logo = false;
    struct Heard {
        bool* flag;
        void On() { *flag = true; }
    } heard{&logo};
    UIMenu::logoFinished.Connect(&heard, &Heard::On);
    ASSERT_EQ(second.Run("wait 2.5\nexpect-text The oven bakes cake pieces. Take a look!"), "") << second.printed.str();
    UIMenu::logoFinished.Disconnect(&heard, &Heard::On);
    EXPECT_TRUE(logo);
    EXPECT_TRUE(Start::Shown(MenuLock));
    EXPECT_TRUE(Start::Shown(FurnaceHand));
    // Only the furnace button takes the press under the lock.
    EXPECT_NE(second.Run("press Play"), "");
    ASSERT_EQ(second.Run("press BottomBar/Furnace\nwait 0.5\nexpect-window Furnace"), "") << second.printed.str();
    EXPECT_FALSE(Start::Shown(MenuLock));
    EXPECT_FALSE(Start::Shown(FurnaceHand));

    // Level 1 again: the lesson it had is not repeated.
    ASSERT_EQ(second.Run("back\nwait 0.5\npress Play\nwait 0.5\npress Pack1\nwait 0.5\npress Level1\nwait 1.8\nexpect-text Level 1"), "")
        << second.printed.str();
    EXPECT_FALSE(Start::Shown(MoveHand));
    EXPECT_FALSE(Variables::isTutorial);
    EXPECT_TRUE(Start::Shown("Game/Canvas/BottomBar/Hint"));
}

TEST(Tutorial, APlayerWhoOpenedTheFurnaceOnTheFirstStartIsNotLedToItOnTheSecond) {
    testsupport::TempDir data;
    {
        Start first(data);
        ASSERT_EQ(first.Run("wait 1.8\npress ToMenu\nwait 2\npress BottomBar/Furnace\nwait 0.5\nexpect-window Furnace\nback\nwait 0.5\n"), "")
            << first.printed.str();
    }
    Start second(data);
    ASSERT_EQ(second.Run("wait 2.5\n"), "") << second.printed.str();
    EXPECT_FALSE(Start::Shown(MenuLock));
    EXPECT_FALSE(Start::Shown(FurnaceHand));
    // Nothing holds the menu: Play takes the press.
    EXPECT_EQ(second.Run("press Play\nwait 0.5\nexpect-window PackSelector\n"), "") << second.printed.str();
}

TEST(Tutorial, TheCakeLessonWaitsForAPieceHoldsTheCollectionOpenAndEndsWhenALayerOpens) {
    testsupport::TempDir data;
    Start s(data);
    SetWallet(Bank::Currency::Cake, 0);
    // A new player back on the menu with no piece: no cake lesson.
    ASSERT_EQ(s.Run("wait 1.8\npress ToMenu\nwait 2"), "") << s.printed.str();
    EXPECT_FALSE(Start::Shown(CakesHand));
    EXPECT_EQ(Stored("Step3"), 0);

    // A piece, and the menu coming back from a window: the cakes button is shown.
    SetWallet(Bank::Currency::Cake, 1);
    ASSERT_EQ(s.Run("press Play\nwait 0.5\nback\nwait 0.5\nexpect-no-window"), "") << s.printed.str();
    EXPECT_TRUE(Start::Shown(MenuLock));
    EXPECT_TRUE(Start::Shown(CakesHand));
    EXPECT_EQ(Stored("Step3"), 1);
    EXPECT_NE(s.Run("press Play"), "");  // under the lock

    // In the collection the Back key cannot close it until the layer opens.
    ASSERT_EQ(s.Run("press Menu/Cakes\nwait 0.5\nexpect-window RabbitShop\nexpect-text Open the cake's first layer with your piece\n"
                    "back\nwait 0.3\nexpect-window RabbitShop"),
              "")
        << s.printed.str();
    EXPECT_FALSE(Start::Shown(MenuLock));
    EXPECT_TRUE(Start::Shown("UIWindow/Windows/Cakes/Lesson/Hand"));
    ASSERT_EQ(s.Run("press MainButton\nwait 1.2"), "") << s.printed.str();
    EXPECT_EQ(s.Local().CakesContainer().GetCake("0").openedLayers, 1);
    EXPECT_FALSE(Start::Shown("UIWindow/Windows/Cakes/Lesson/Hand"));
    EXPECT_FALSE(Start::Shown("UIWindow/Windows/Cakes/LessonLock"));
    EXPECT_FALSE(Variables::isBlockRopeInput);
    ASSERT_EQ(s.Run("back\nwait 0.5\nexpect-no-window"), "") << s.printed.str();
    EXPECT_FALSE(Start::Shown(CakesHand));
}

TEST(Tutorial, AFirstTimePlayerEarnsAPieceOnLevel20AndIsLedFromTheMenuToTheCakes) {
    testsupport::TempDir data;
    // The hint offers come by a seeded draw: with this seed after levels 8, 10, 12, 15 and 18.
    platform::Settings::Current().Set(platform::Settings::RandomSeed, "8");
    ASSERT_TRUE(platform::RandomSeedSetting::ApplySetting(platform::Settings::Current()));
    const std::set<int> offers = {8, 10, 12, 15, 18};
    Start s(data);
    std::string script = "wait 1.8\n";
    for (int level = 1; level <= 20; ++level) {
        if (level == 2) script += "press Hint\nwait 0.3\n";  // the hint lesson lets nothing else through
        script += "solve\nwait 1.3\nexpect-window Rewarded\n";
        // The offer opens over the gift of a 5th level; each is answered as a player would.
        if (offers.count(level)) script += "press HintReward/Card/NoThanks\nwait 0.3\n";
        if (level % 5 == 0) script += "press HintRewardSimple/Card/Claim\nwait 1.6\n";
        script += "press Next\nwait 1.8\n";
    }
    const std::string played = s.Run(script + "expect-text Level 21\n", 60000);
    platform::Settings::Current().Set(platform::Settings::RandomSeed, "");
    EXPECT_TRUE(platform::RandomSeedSetting::ApplySetting(platform::Settings::Current()));
    ASSERT_EQ(played, "") << s.printed.str();
    EXPECT_EQ(Wallet(Bank::Currency::Cake), 1);
    ASSERT_EQ(s.Run("press ToMenu\nwait 2\nexpect-text You have a cake piece! Tap the cakes to spend it\npress Menu/Cakes\nwait 0.5\n"
                    "expect-window RabbitShop\npress MainButton\nwait 1.2\nback\nwait 0.5\nexpect-no-window"),
              "")
        << s.printed.str();
    EXPECT_EQ(s.Local().CakesContainer().GetCake("0").openedLayers, 1);
    EXPECT_EQ(Wallet(Bank::Currency::Cake), 0);
}

namespace {
// A lesson that only counts its starts.
class Counted : public TutorialEntity {
public:
    int starts = 0;
    bool check = true;
    bool AdditionalCheck() override { return check; }
    void Init() override { ++starts; }
    std::string Key() const override { return "CountedLesson"; }
};
}  // namespace

TEST(Tutorial, TheManagerRunsTheFirstFittingLessonOnceAndSkipsItsExceptedLevels) {
    testsupport::TempDir data;
    platform::PlayerPrefs::Install(std::make_unique<platform::SqlitePreferences>(data / "prefs.sqlite"));
    engine::Engine engine;
    auto* go = engine::GameObject::Create("Lessons");
    auto* lesson = go->AddComponent<Counted>();
    auto* manager = go->AddComponent<TutorialManager>();
    manager->tutorialSteps.push_back({MapNumbers{"1", 0}, lesson, false});
    struct Case {
        const char* what;
        MapNumbers level;
        bool anywhere, check, excepted;
        int starts;
    } cases[] = {
        {"another level", {"1", 3}, false, true, false, 0},
        {"the additional check fails", {"1", 0}, false, false, false, 0},
        {"an excepted level, anywhere", {"2", 5}, true, true, true, 0},
        {"its level", {"1", 0}, false, true, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::PlayerPrefs::DeleteKey(lesson->Key());
        lesson->starts = 0;
        lesson->check = c.check;
        lesson->CanbeRunedAnywhere = c.anywhere;
        lesson->exceptLevels = c.excepted ? std::vector<MapNumbers>{c.level} : std::vector<MapNumbers>{};
        manager->_selected = c.level;
        manager->Run();
        EXPECT_EQ(lesson->starts, c.starts);
        EXPECT_EQ(lesson->IsCompleted(), c.starts == 1);
        EXPECT_EQ(manager->IsTutorialLevel(), c.starts == 1);
        EXPECT_EQ(manager->IsTopBarEnabled(), c.starts != 1);  // this lesson keeps the top bar shut
        // Never twice.
        manager->Run();
        EXPECT_EQ(lesson->starts, c.starts);
    }
    platform::PlayerPrefs::Uninstall();
}

TEST(Tutorial, TheOlderLessonsShowOnLevelsOneAndTwoOfTheFirstPackUntilStoredAsDone) {
    struct Case {
        const char* name;
        int pack, level;
        bool doneBefore;
        bool hand, cover;
    } cases[] = {
        {"level 1: the hand", 1, 1, false, true, false},
        {"level 2: the hint's cover and its hand", 1, 2, false, false, true},
        {"level 3: nothing", 1, 3, false, false, false},
        {"another pack: nothing", 2, 1, false, false, false},
        {"level 1 once done: nothing", 1, 1, true, false, false},
        {"level 2 once done: nothing", 1, 2, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine engine;
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
        if (c.doneBefore) {
            platform::PlayerPrefs::SetInt(Tutorial::DoneKey, 1);
            platform::PlayerPrefs::SetInt(Tutorial::Done2Key, 1);
        }
        StaticData::currentPack = c.pack;
        StaticData::currentLvl = c.level;
        auto* hand = engine::GameObject::Create("Hand");
        auto* cover = engine::GameObject::Create("Cover");
        auto* hand2 = engine::GameObject::Create("Hand2");
        for (auto* go : {hand, cover, hand2}) go->SetActive(false);
        auto* lesson = engine::GameObject::Create("Tutorial")->AddComponent<Tutorial>();
        lesson->hand = hand;
        lesson->hintCover = cover;
        lesson->hand2 = hand2;
        engine.Steps(2);
        EXPECT_EQ(hand->activeSelf(), c.hand);
        EXPECT_EQ(cover->activeSelf(), c.cover);
        EXPECT_EQ(hand2->activeSelf(), c.cover);
        // Ending each lesson hides its parts and stores it as done.
        if (c.cover) {
            lesson->DeactivateCover();
            EXPECT_FALSE(cover->activeSelf());
            EXPECT_EQ(Stored(Tutorial::Done2Key), 1);
        }
        if (c.hand) {
            lesson->DeactivateHand();
            lesson->TotalDeactivation();
            EXPECT_FALSE(hand->activeSelf());
            EXPECT_EQ(Stored(Tutorial::DoneKey), 1);
        }
        platform::PlayerPrefs::Uninstall();
    }
    StaticData::currentPack = 0;
    StaticData::currentLvl = 0;
}
