// The loop around a level on the real board and window layer: what a
// completion books and pays, what the level-completed window shows for each
// kind of reward, where its buttons lead, the x5 advert, the game screen's
// buttons and keys, and the rating prompts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardFlags.h"
#include "board/BottomBarGame.h"
#include "board/CakeProgress.h"
#include "board/LevelActionListener.h"
#include "board/ParticlesSpawner.h"
#include "board/UIGame.h"
#include "board/WCompleted.h"
#include "database/LocalDatabase.h"
#include "database/ProgressContainer.h"
#include "database/UserDataContainer.h"
#include "economy/AdSector.h"
#include "economy/CakeArt.h"
#include "economy/RewardScreenControl.h"
#include "economy/WReward.h"
#include "engine/Button.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "frame/Events.h"
#include "platform/LocalizedText.h"
#include "platform/PlayerPrefs.h"
#include "platform/ScriptedAdsSdk.h"
#include "platform/ScriptedConnectivityChecker.h"
#include "scenesupport/BoardHarness.h"
#include "scenesupport/ReadyAdverts.h"
#include "scenesupport/Shown.h"
#include "scenesupport/WindowHarness.h"
#include "screens/InfoModal.h"
#include "screens/PackPanelConfigurator.h"
#include "screens/Modal.h"
#include "screens/UIModal.h"
#include "screens/UIWindow.h"
#include "screens/WRateOffer.h"
#include "services/ads/AdsProvider.h"
#include "shared/ServiceLocator.h"
#include "shared/Variables.h"

using testsupport::SetWallet;
using testsupport::ShownText;
using testsupport::Wallet;

using testsupport::BoardHarness;
using Type = UIWindow::WindowType;

namespace {

struct Flow {
    BoardHarness h;
    testsupport::TestLevel level = testsupport::FourMoveLevel();

    Flow() {
        for (const char* e : {events::StartGame::name, events::MenuUiSetActive::name, events::BoardReset::name}) h.spy->Listen(e);
        // A player who has rated the game: the real rating offer stays away (its rule has its own test).
        platform::PlayerPrefs::SetInt(WRateOffer::_isRateClickPrefs, 1);
        firstly = engine::Signal<int>::Handler::Anonymous([this](int i) { firstlyCompleted.push_back(i); });
        UIGame::OnFirstlyComplete.Connect(firstly);
    }
    ~Flow() { UIGame::OnFirstlyComplete.Disconnect(firstly); }

    Scripts::Database::LocalDatabase& Local() {
        return *Scripts::Tools::Services::ServiceLocator::Resolve<Scripts::Database::LocalDatabase>();
    }
    Scripts::Database::Containers::ProgressContainer::ProgressRecord& Progress(const std::string& pack) {
        auto& progress = Local().ProgressContainer();
        if (!progress.GetByID(pack)) progress.OpenPack(pack, pack[0] == 'b');
        return *progress.GetByID(pack);
    }

    // Starts level `number` of the pack with `completed` levels done before, and solves it.
    void Complete(const std::string& pack, int number, int completed) {
        h.WriteLevel(pack, number, level);
        Progress(pack).completed = completed;
        h.Start(pack, number);
        for (const auto& [rope, peg] : level.solution) ASSERT_TRUE(h.Drop(rope, peg));
        ASSERT_EQ(h.spy->Count(events::LevelCompleted::name), 1);
    }
    WCompleted* Window() { return engine::FindObjectOfType<WCompleted>(); }
    bool Shown(const engine::Handle<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    void Press(engine::Button* b) {
        ASSERT_NE(b, nullptr);
        b->Click();
        h.Frame();
    }

    std::vector<int> firstlyCompleted;
    engine::Signal<int>::Handler firstly;
};

std::vector<bool> LitDots(const CakeProgress& progress) {
    std::vector<bool> lit;
    for (const auto& d : progress.dots) lit.push_back(d && d->sprite == CakeArt::Get().ProgressDot(true));
    return lit;
}

std::vector<bool> FirstLit(int n) {
    std::vector<bool> lit(20, false);
    for (int i = 0; i < n; ++i) lit[static_cast<std::size_t>(i)] = true;
    return lit;
}

}  // namespace

TEST(LevelFlow, AFirstCompletionBooksTheLevelPaysItAtOnceAndCountsItUp) {
    Flow f;
    const int candies = Wallet(Bank::Currency::Candies);
    f.Complete("1", 5, 4);
    EXPECT_EQ(f.Progress("1").completed, 5);
    EXPECT_EQ(f.firstlyCompleted, std::vector<int>{4});
    EXPECT_EQ(Wallet(Bank::Currency::Candies), candies + 25);  // before any animation
    WCompleted* w = f.Window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isHintDisplayShowed());
    EXPECT_FALSE(w->isLastLevel);
    auto* strip = w->RewardScreenControl.get();
    f.h.engine.RunSeconds(1.2f);
    ASSERT_NE(strip->opened(), nullptr);
    EXPECT_EQ(strip->opened()->type, RewardScreenType::soloCandie);
    EXPECT_EQ(ShownText("Strip/Candies/Amount"), "25");
    EXPECT_EQ(ShownText("AdSector/Amount"), "125");
    EXPECT_EQ(ShownText("AdSector/Multiplier"), "x5");
    EXPECT_EQ(ShownText("Ribbon/Title"), "Level 5 complete!");
    // Four levels of this cake piece's twenty were done before; the fifth lights up after its pause.
    EXPECT_EQ(LitDots(*w->cakeProgress), FirstLit(4));
    f.h.engine.RunSeconds(0.5f);
    EXPECT_EQ(LitDots(*w->cakeProgress), FirstLit(5));
    // The figure preview: one rope a figure rope, two dots a rope.
    EXPECT_EQ(w->ropes.size(), f.level.figure.size());
    EXPECT_EQ(w->points.size(), 2 * f.level.figure.size());
}

TEST(LevelFlow, TheWindowShowsTheBlocksOfEachKindOfReward) {
    struct Case {
        const char* name;
        const char* pack;
        int number, completedBefore;
        bool reward, noReward, adSector, laterReward, cakeRow, cakeRowOnTop;
        int candies, cake;
    } cases[] = {
        {"level 7 pays nothing yet", "1", 7, 6, true, false, false, true, true, true, 0, 0},
        {"level 5: candies, the x5 and the cake row", "1", 5, 4, true, false, true, false, true, false, 25, 0},
        {"level 20: candies and a cake piece", "1", 20, 19, true, false, true, false, false, false, 25, 1},
        {"a bonus level: candies, no cake row", "b1", 3, 2, true, false, true, false, false, false, 50, 0},
        {"a replay pays nothing", "1", 3, 10, false, true, false, false, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Flow f;
        const int candies = Wallet(Bank::Currency::Candies), cake = Wallet(Bank::Currency::Cake);
        f.Complete(c.pack, c.number, c.completedBefore);
        WCompleted* w = f.Window();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(f.Shown(w->RewardBlock), c.reward);
        EXPECT_EQ(f.Shown(w->NoRewardBlock), c.noReward);
        EXPECT_EQ(f.Shown(w->AdSectorBlock), c.adSector);
        EXPECT_EQ(f.Shown(w->LaterRewardBlock), c.laterReward);
        EXPECT_EQ(f.Shown(w->cakeProgress->container), c.cakeRow);
        if (c.cakeRow) {
            auto* rt = w->cakeProgress->container->GetComponent<engine::RectTransform>();
            EXPECT_EQ(rt->anchoredPosition.y > 0, c.cakeRowOnTop);
        }
        EXPECT_FALSE(f.Shown(w->PackInfoLine));
        EXPECT_EQ(Wallet(Bank::Currency::Candies) - candies, c.candies);
        EXPECT_EQ(Wallet(Bank::Currency::Cake) - cake, c.cake);
        EXPECT_EQ(f.firstlyCompleted.size(), c.noReward ? 0u : 1u);
        EXPECT_EQ(f.Progress(c.pack).completed, c.noReward ? c.completedBefore : c.completedBefore + 1);
    }
}

TEST(LevelFlow, ThePacksLastLevelOpensTheNextPackAndItsNextGoesToThePackList) {
    struct Case {
        const char* name;
        int number, completedBefore;
    } cases[] = {
        {"the first time", 40, 39},
        {"any level of a full pack again", 12, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Flow f;
        ASSERT_EQ(f.Local().ProgressContainer().GetByID("2"), nullptr);
        f.Complete("1", c.number, c.completedBefore);
        WCompleted* w = f.Window();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isLastLevel);
        EXPECT_TRUE(f.Shown(w->PackInfoLine));
        // The line names the pack just played (its candy: in the main scene, which has the packs' look).
        ASSERT_TRUE(f.Shown(w->packTitle->gameObject()));
        EXPECT_EQ(w->packTitle->Key(), PackPanelConfigurator::GetTitle("1"));
        // The next pack is open either way (a full pack whose next one is missing gets it).
        ASSERT_NE(f.Local().ProgressContainer().GetByID("2"), nullptr);
        EXPECT_TRUE(f.Local().ProgressContainer().GetByID("2")->isOpened);
        EXPECT_EQ(f.Progress("1").completed, 40);
        f.h.engine.RunSeconds(3.2f);
        EXPECT_TRUE(w->Spawner->spawning());
        EXPECT_TRUE(f.Shown(w->Spawner->particles));  // the fireworks burst
        f.h.spy->Clear();
        f.Press(w->nextLevel.get());
        f.h.engine.RunSeconds(1.0f);
        ASSERT_EQ(f.h.spy->Count(events::MenuUiSetActive::name), 1);
        const auto& args = f.h.spy->Last(events::MenuUiSetActive::name)->args;
        EXPECT_EQ(args.size(), 2u);
        EXPECT_TRUE(Arg<bool>(args, 0));
        EXPECT_EQ(Arg<int>(args, 1), 1);
        EXPECT_EQ(f.h.spy->Count(events::StartGame::name), 0);
        EXPECT_FALSE(w->gameObject()->activeInHierarchy());
        EXPECT_FALSE(w->Spawner->spawning());
    }
}

TEST(LevelFlow, NothingOnTheBoardMovesOnceTheFigureIsCompleteAndEachButtonLeadsOnOnce) {
    Flow f;
    f.h.WriteLevel("1", 6, f.level);
    f.Complete("1", 5, 4);
    const std::size_t steps = f.h.Moves();
    // A rope, an undo by key and by button, a restart, a hint: all refused under the window.
    EXPECT_FALSE(f.h.Drop(Rope({0, 0}, {0, 1}), {1, 0}));
    f.h.Key(engine::Key::U);
    f.h.Key(engine::Key::Undo);
    f.h.Key(engine::Key::H);
    auto* bar = engine::FindObjectOfType<BottomBarGame>();
    bar->Undo();
    bar->Restart();
    bar->Hint();
    f.h.engine.RunSeconds(2.0f);
    EXPECT_EQ(f.h.Moves(), steps);
    EXPECT_FALSE(BoardFlags::isHintActive);

    WCompleted* w = f.Window();
    f.h.spy->Clear();
    f.Press(w->nextLevel.get());
    f.Press(w->nextLevel.get());  // the same press again does nothing more
    f.Press(w->replay.get());
    EXPECT_EQ(f.h.spy->Count(events::StartGame::name), 0);  // the prizes fly off first
    // The figure's card is never seen empty: it comes and goes with its figure.
    for (int frame = 0; frame < 60 && f.h.spy->Count(events::StartGame::name) == 0; ++frame) f.h.Frame();
    ASSERT_EQ(f.h.spy->Count(events::StartGame::name), 1);
    ASSERT_FALSE(f.h.templateView->dotsWithSkin.empty());
    for (int frame = 0; frame < 25; ++frame) {
        const float figure = f.h.templateView->dotsWithSkin.front()->GetComponent<engine::SpriteRenderer>()->color.a;
        EXPECT_FLOAT_EQ(f.h.templateView->card->color.a, figure) << "frame " << frame;
        f.h.Frame();
    }
    f.h.engine.RunSeconds(0.5f);
    ASSERT_EQ(f.h.spy->Count(events::StartGame::name), 1);
    EXPECT_EQ(f.h.spy->Last(events::StartGame::name)->args.size(), 2u);  // "the one after", not a chosen level
    EXPECT_EQ(f.h.spy->Count(events::BoardReset::name), 2);                // the window's and the start's
    EXPECT_EQ(f.h.templateView->SelectedLevel(), 5);
    EXPECT_FALSE(w->gameObject()->activeInHierarchy());
    EXPECT_FALSE(UIWindow::Instance()->IsBackBlockShown());
}

TEST(LevelFlow, RestartPlaysTheLevelAgainAndBackOrTheBackKeyGoesToTheLevelList) {
    enum class Leave { Restart, Back, BackKey };
    for (Leave how : {Leave::Restart, Leave::Back, Leave::BackKey}) {
        const bool restart = how == Leave::Restart;
        SCOPED_TRACE(restart ? "restart" : how == Leave::Back ? "back" : "the Back key");
        Flow f;
        f.Complete("1", 5, 4);
        WCompleted* w = f.Window();
        f.h.spy->Clear();
        if (how == Leave::BackKey)
            f.h.Key(engine::Key::Back);
        else
            f.Press(restart ? w->replay.get() : w->back.get());
        f.h.engine.RunSeconds(1.0f);
        EXPECT_FALSE(w->gameObject()->activeInHierarchy());
        if (restart) {
            ASSERT_EQ(f.h.spy->Count(events::StartGame::name), 1);
            const auto& args = f.h.spy->Last(events::StartGame::name)->args;
            EXPECT_EQ(Arg<int>(args, 1), 4);
            EXPECT_TRUE(Arg<bool>(args, 2));
            EXPECT_EQ(f.h.templateView->SelectedLevel(), 4);
        } else {
            EXPECT_EQ(f.h.spy->Count(events::StartGame::name), 0);
            const auto& args = f.h.spy->Last(events::MenuUiSetActive::name)->args;
            EXPECT_TRUE(Arg<bool>(args, 0));
            EXPECT_EQ(Arg<int>(args, 1), 2);
        }
    }
}

TEST(LevelFlow, TheButtonsWaitUntilAHintRewardHasBeenShown) {
    Flow f;
    f.Complete("1", 5, 4);
    UIWindow::Instance()->CloseWindow(Type::Rewarded, true);
    f.h.Frame();
    UIWindow::Instance()->OpenWindow(Type::Rewarded, LevelReward(0, 0, 2, 4), false);
    WCompleted* w = f.Window();
    f.h.spy->Clear();
    f.Press(w->nextLevel.get());
    f.h.engine.RunSeconds(0.8f);
    EXPECT_EQ(f.h.spy->Count(events::StartGame::name), 0);
    EXPECT_EQ(engine::FindObjectOfType<WReward>(), nullptr);
    f.h.engine.RunSeconds(0.3f);
    auto* prize = engine::FindObjectOfType<WReward>();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->shown()->prize, Reward::Prize::Hint);
    EXPECT_EQ(prize->shown()->amount, 2);
    f.Press(w->nextLevel.get());  // the used look did not come over it: it still takes the press
    f.h.engine.RunSeconds(1.0f);
    EXPECT_EQ(f.h.spy->Count(events::StartGame::name), 1);
}

TEST(LevelFlow, TheMultiplierPaysFourTimesTheCandiesMoreForOneAdvertOnly) {
    Flow f;
    testsupport::ReadyAdverts ads;
    auto& sdk = ads.sdk;

    f.Complete("1", 5, 4);
    const int candies = Wallet(Bank::Currency::Candies);
    WCompleted* w = f.Window();
    AdSector* sector = w->RewardScreenControl->AdSector.get();
    sector->Construct(ads.provider.get());
    f.h.engine.RunSeconds(1.2f);
    f.Press(sector->multBtn.get());
    f.h.engine.RunSeconds(0.2f);
    ASSERT_EQ(sdk->lastPlacement(), "MULTIPLIER");
    sdk->Reward();
    sdk->Close();
    f.h.engine.RunSeconds(2.5f);
    EXPECT_EQ(Wallet(Bank::Currency::Candies), candies + 100);
    EXPECT_EQ(ShownText("Strip/Candies/Amount"), "125");
    EXPECT_FALSE(sector->multBtn->interactable);
    EXPECT_TRUE(f.Shown(sector->darkButton));
    // A second press shows nothing.
    const auto shows = sdk->calls().size();
    f.Press(sector->multBtn.get());
    f.h.engine.RunSeconds(0.5f);
    EXPECT_EQ(sdk->calls().size(), shows);
    EXPECT_EQ(Wallet(Bank::Currency::Candies), candies + 100);

}

TEST(LevelFlow, AnAdvertClosedBeforeItsRewardPaysNothingAndTheOfferIsGone) {
    Flow f;
    testsupport::ReadyAdverts ads;
    auto& sdk = ads.sdk;
    f.Complete("1", 5, 4);
    const int candies = Wallet(Bank::Currency::Candies);
    AdSector* sector = f.Window()->RewardScreenControl->AdSector.get();
    sector->Construct(ads.provider.get());
    f.Press(sector->multBtn.get());
    f.h.engine.RunSeconds(0.2f);
    sdk->Close();
    f.h.engine.RunSeconds(1.0f);
    EXPECT_EQ(Wallet(Bank::Currency::Candies), candies);
    EXPECT_FALSE(sector->multBtn->interactable);
}

TEST(LevelFlow, TheHintIsPaidFromTheWalletExceptOnTheVeryFirstLevel) {
    struct Case {
        const char* name;
        int number;
        int hints;
        bool hintShown;
        int hintsAfter;
        bool shop;
    } cases[] = {
        {"the first level is free", 1, 0, true, 0, false},
        {"one hint is taken", 2, 2, true, 1, false},
        {"none left: the shop opens", 2, 0, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Flow f;
        f.h.WriteLevel("1", c.number, f.level);
        SetWallet(Bank::Currency::Hint, c.hints);
        f.h.Start("1", c.number);
        auto* bar = engine::FindObjectOfType<BottomBarGame>();
        f.h.Key(engine::Key::H);
        f.h.Frame();
        EXPECT_EQ(BoardFlags::isHintActive, c.hintShown);
        bar->Hint();  // again while it shows: nothing more is taken
        EXPECT_EQ(Wallet(Bank::Currency::Hint), c.hintsAfter);
        f.h.engine.RunSeconds(0.2f);
        EXPECT_EQ(UIWindow::Instance()->FindWindowByType(UIWindow::WindowType::Shop)->activeSelf(), c.shop);
        EXPECT_EQ(ShownText("Hint/Count/Amount"), c.number == 1 ? "Free" : c.hintsAfter > 0 ? std::to_string(c.hintsAfter) : "+");
    }
}

TEST(LevelFlow, TheGameScreensButtonsWaitForTheLevelToBeDrawnAndTheKeysPressThem) {
    Flow f;
    f.h.WriteLevel("1", 3, f.level);
    f.h.Trigger("1", 3);
    f.h.Frame();
    auto* bar = engine::FindObjectOfType<BottomBarGame>();
    f.h.spy->Listen(events::ToMenuFromGame::name);
    bar->toMenuBtn->Click();
    bar->hintButton->Click();
    EXPECT_EQ(f.h.spy->Count(events::ToMenuFromGame::name), 0);
    EXPECT_FALSE(BoardFlags::isHintActive);
    f.h.engine.RunSeconds(2.0f);
    f.h.Settle();
    EXPECT_FALSE(bar->undoBtn->interactable);  // nothing to undo yet
    EXPECT_TRUE(f.Shown(bar->undoDisabledLook));
    ASSERT_TRUE(f.h.Drop(f.level.solution[0].first, f.level.solution[0].second));
    f.h.Frame();
    EXPECT_TRUE(bar->undoBtn->interactable);
    EXPECT_FALSE(f.Shown(bar->undoDisabledLook));
    f.h.Key(engine::Key::Undo);
    f.h.Frame(2);
    EXPECT_EQ(f.h.Moves(), 0u);
    ASSERT_TRUE(f.h.Drop(f.level.solution[0].first, f.level.solution[0].second));
    f.h.Key(engine::Key::R);
    f.h.engine.RunSeconds(2.0f);
    EXPECT_EQ(f.h.Moves(), 0u);
    EXPECT_EQ(f.h.field->listener().LogData().second, 1);  // one restart counted
    bar->toMenuBtn->Click();
    EXPECT_EQ(f.h.spy->Count(events::ToMenuFromGame::name), 1);
}

TEST(LevelFlow, TheRatingOfferOpensAfterLevel24AndAtTheStartOfLevel40OnlyWhenItExists) {
    struct Case {
        const char* name;
        int number;
        bool complete;
        bool registered;
    } cases[] = {
        {"after level 24, a second later", 24, true, true},
        {"when level 40 is laid out", 40, false, true},
        {"no rating window yet: nothing opens", 24, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Flow f;
        testsupport::TestWindow* rating = nullptr;
        // The test's own window stands in for the real one, or none is there.
        auto& list = UIWindow::Instance()->windows;
        std::erase_if(list, [](const auto& w) { return w.type == Type::RateUsOffer; });
        if (c.registered) {
            engine::GameObject* go = engine::GameObject::Create("RateUs");
            rating = go->AddComponent<testsupport::TestWindow>();
            go->SetActive(false);
            UIWindow::Instance()->windows.push_back({Type::RateUsOffer, go});
        }
        if (c.complete) {
            f.Complete("2", c.number, c.number - 1);
            f.h.engine.RunSeconds(0.8f);
            if (rating) {
                EXPECT_TRUE(rating->calls.empty());
            }
            f.h.engine.RunSeconds(0.5f);
        } else {
            f.h.WriteLevel("2", c.number, f.level);
            f.h.Start("2", c.number);
            f.h.engine.RunSeconds(0.2f);
        }
        if (rating) {
            EXPECT_EQ(rating->calls, std::vector<std::string>{"Open"});
        } else {
            EXPECT_FALSE(UIWindow::Instance()->HasWindow(Type::RateUsOffer));
            // Only the level-completed window is up (beside a hint offer the draw may bring).
            int open = 0;
            for (const auto& e : UIWindow::Instance()->windows)
                open += e.entity && e.entity->activeSelf() && e.type != Type::HintReward;
            EXPECT_EQ(open, 1);
        }
    }
}
