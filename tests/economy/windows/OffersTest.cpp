// The hint offers, the candy offer and the shop on the board scene, with the
// real adverts over a scripted ad SDK and a draw the test seeds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/HintRewardManager.h"
#include "board/WCompleted.h"
#include "database/LocalDatabase.h"
#include "database/ProgressContainer.h"
#include "database/UserDataContainer.h"
#include "economy/RewardPossibility.h"
#include "economy/WCandieOffer.h"
#include "economy/WHintReward.h"
#include "economy/WHintRewardSimple.h"
#include "economy/WReward.h"
#include "engine/Button.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "frame/Events.h"
#include "platform/LocalizedText.h"
#include "platform/PlayerPrefs.h"
#include "platform/ScriptedAdsSdk.h"
#include "platform/ScriptedConnectivityChecker.h"
#include "scenesupport/BoardHarness.h"
#include "scenesupport/ReadyAdverts.h"
#include "scenesupport/Shown.h"
#include "screens/AdvertOffline.h"
#include "screens/InfoModal.h"
#include "screens/UIBlocker.h"
#include "screens/UIModal.h"
#include "screens/UIWindow.h"
#include "services/ads/AdsProvider.h"
#include "services/shop/AdShopButton.h"
#include "services/shop/WShop.h"
#include "shared/ServiceLocator.h"

using testsupport::SetWallet;
using testsupport::ShownText;
using testsupport::Wallet;

using platform::PlayerPrefs;
using testsupport::BoardHarness;
using Type = UIWindow::WindowType;

namespace {

struct Offers : ::testing::Test {
    BoardHarness h;
    testsupport::TestLevel level = testsupport::FourMoveLevel();
    testsupport::ReadyAdverts ads;
    std::shared_ptr<platform::ScriptedAdsSdk>& sdk = ads.sdk;
    std::shared_ptr<platform::ScriptedConnectivityChecker>& checker = ads.checker;
    std::unique_ptr<AdsProvider>& provider = ads.provider;
    engine::Random random{7};

    Offers() {
        engine::FindObjectOfType<WHintReward>(true)->Construct(provider.get());
        engine::FindObjectOfType<WCandieOffer>(true)->Construct(provider.get());
        engine::FindObjectOfType<AdShopButton>(true)->Construct(provider.get());
        Draw().SetRandom(&random);
    }

    Scripts::Tools::HintRewardManager& Draw() { return *engine::FindObjectOfType<Scripts::Tools::HintRewardManager>(); }
    Scripts::Database::LocalDatabase& Local() {
        return *Scripts::Tools::Services::ServiceLocator::Resolve<Scripts::Database::LocalDatabase>();
    }
    void OpenPack(const std::string& pack, int completed) {
        Local().ProgressContainer().OpenPack(pack, false);
        Local().ProgressContainer().GetByID(pack)->completed = completed;
    }
    // Plays level `number` of the pack with `completed` levels done before.
    void Complete(const std::string& pack, int number, int completed) {
        h.WriteLevel(pack, number, level);
        OpenPack(pack, completed);
        h.Start(pack, number);
        for (const auto& [rope, peg] : level.solution) ASSERT_TRUE(h.Drop(rope, peg));
        ASSERT_EQ(h.spy->Count(events::LevelCompleted::name), 1);
    }
    bool Shown(Type type) {
        engine::GameObject* root = UIWindow::Instance()->FindWindowByType(type);
        return root && root->activeSelf();
    }
    template <typename W>
    W& Window() {
        return *engine::FindObjectOfType<W>(true);
    }
    void Open(Type type) {
        UIWindow::Instance()->OpenWindow(type, true);
        h.engine.RunSeconds(0.2f);
    }
    void Press(const engine::Handle<engine::Button>& button) {
        ASSERT_TRUE(button && button->gameObject()->activeInHierarchy());
        button->Click();
        h.Frame();
    }
    // The advert the last press asked for plays to its reward (or is closed before it).
    void Advert(bool watched) {
        h.Frame(2);
        if (watched) sdk->Reward();
        sdk->Close();
    }
    int Counter() { return PlayerPrefs::GetInt(Scripts::Tools::RewardPossibility::PossibilityCounterKey, 0); }
};

}  // namespace

TEST_F(Offers, TheDrawCountsFirstCompletionsPastTheEdgeAndTheThirdAlwaysOffers) {
    struct Case {
        const char* name;
        bool secondPackOpen;
        int levelIndex;
        int counter;  // before
        bool counts;
    } cases[] = {
        {"a replay never counts", true, -1, 2, false},
        {"level 5 of a new player does not count", false, 4, 2, false},
        {"level 6 of a new player counts", false, 5, 2, true},
        {"with pack 2 open every level counts", true, 0, 2, true},
        {"a counter beyond the table keeps the last chance", false, 5, 9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.secondPackOpen) {
            OpenPack("2", 0);
        } else if (auto* second = Local().ProgressContainer().GetByID("2")) {
            second->isOpened = false;
        }
        PlayerPrefs::SetInt(Scripts::Tools::RewardPossibility::PossibilityCounterKey, c.counter);
        Draw().possibility().GiveHint(c.levelIndex);
        h.engine.RunSeconds(0.2f);
        // From the third chance on the offer always comes, and the count starts again.
        EXPECT_EQ(Shown(Type::HintReward), c.counts);
        EXPECT_EQ(Counter(), c.counts ? 0 : c.counter);
        if (Shown(Type::HintReward)) Window<WHintReward>().CloseWindow();
        h.Frame();
    }
}

TEST_F(Offers, TheSeededDrawOffersOneTimeInFiveAtFirstAndNeverMissesThreeTimesRunning) {
    std::vector<bool> outcomes;
    int misses = 0, longestMiss = 0, firstTries = 0, firstOffers = 0;
    Scripts::Tools::RewardPossibility possibility(&random);
    possibility.SetPossibilityCounter(0);
    for (int i = 0; i < 3000; ++i) {
        const bool first = possibility.PossibilityCounter() == 0;
        const bool offer = possibility.IsNeedGive();
        outcomes.push_back(offer);
        firstTries += first;
        firstOffers += first && offer;
        misses = offer ? 0 : misses + 1;
        longestMiss = std::max(longestMiss, misses);
        EXPECT_EQ(possibility.PossibilityCounter(), misses);
    }
    EXPECT_EQ(longestMiss, 2);
    // 21 of the 101 draws 0..100 are at most 20.
    EXPECT_NEAR(static_cast<double>(firstOffers) / firstTries, 21.0 / 101, 0.03);
    // The same seed draws the same offers.
    engine::Random again(7);
    Scripts::Tools::RewardPossibility replay(&again);
    replay.SetPossibilityCounter(0);
    for (bool expected : outcomes) ASSERT_EQ(replay.IsNeedGive(), expected);
}

TEST_F(Offers, TheDrawRunsHalfASecondAfterTheCompletedWindowOpensForAFirstCompletionOnly) {
    struct Case {
        const char* name;
        int completedBefore;
        bool offer;
    } cases[] = {{"first completion of level 6", 5, true}, {"level 6 again", 20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetInt(Scripts::Tools::RewardPossibility::PossibilityCounterKey, 2);
        h.spy->Clear();
        Complete("1", 6, c.completedBefore);
        h.engine.RunSeconds(0.45f);
        EXPECT_FALSE(Shown(Type::HintReward));
        h.engine.RunSeconds(0.3f);
        EXPECT_EQ(Shown(Type::HintReward), c.offer);
        if (Shown(Type::HintReward)) Window<WHintReward>().CloseWindow();
        engine::FindObjectOfType<WCompleted>()->CloseWindow();
        h.Frame();
    }
}

TEST_F(Offers, TheGiftFollowsTheFirstCompletionOfEveryFifthLevel) {
    struct Case {
        int number, completedBefore;
        bool gift;
    } cases[] = {{5, 4, true}, {10, 9, true}, {6, 5, false}, {4, 3, false}, {5, 30, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.number) + " after " + std::to_string(c.completedBefore));
        h.spy->Clear();
        Complete("1", c.number, c.completedBefore);
        h.engine.RunSeconds(0.45f);
        EXPECT_FALSE(Shown(Type::HintRewardSimple));
        h.engine.RunSeconds(0.3f);
        EXPECT_EQ(Shown(Type::HintRewardSimple), c.gift);
        for (Type t : {Type::HintRewardSimple, Type::HintReward, Type::Rewarded})
            if (Shown(t)) UIWindow::Instance()->CloseWindow(t, true);
        h.Frame();
    }
}

TEST_F(Offers, TheGiftGivesOneHintHoweverItIsClosed) {
    struct Case {
        const char* name;
        bool claim;
        bool thenClose;
        bool back;
    } cases[] = {
        {"the cross without the button", false, true, false},
        {"the Back key", false, false, true},
        {"the button, then it closes by itself", true, false, false},
        {"the button, then the cross at once", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetWallet(Bank::Currency::Hint, 2);
        auto& gift = Window<WHintRewardSimple>();
        Open(Type::HintRewardSimple);
        ASSERT_TRUE(Shown(Type::HintRewardSimple));
        if (c.claim) {
            Press(gift.claimBtn);
            EXPECT_EQ(Wallet(Bank::Currency::Hint), 3);
        }
        if (c.thenClose) Press(gift.closeButton);
        if (c.back) h.Key(engine::Key::Back);
        h.engine.RunSeconds(1.5f);
        EXPECT_FALSE(Shown(Type::HintRewardSimple));
        EXPECT_EQ(Wallet(Bank::Currency::Hint), 3);
    }
}

// The gift is the player's once it shows: saved then, so a game that ends
// with the window still open keeps it.
TEST_F(Offers, TheGiftIsSavedAsItShows) {
    SetWallet(Bank::Currency::Hint, 2);
    Open(Type::HintRewardSimple);
    ASSERT_TRUE(Shown(Type::HintRewardSimple));
    EXPECT_EQ(Scripts::Database::Containers::UserDataContainer().Load().GetCurrencyValue(Bank::Currency::Hint), 3);
}

TEST_F(Offers, TheHintOfferPaysThreeHintsForAWatchedAdvertAndRemembersEachAnswer) {
    SetWallet(Bank::Currency::Hint, 0);
    auto& offer = Window<WHintReward>();
    Open(Type::HintReward);
    Press(offer.noThxBtn);
    EXPECT_FALSE(Shown(Type::HintReward));
    EXPECT_EQ(Wallet(Bank::Currency::Hint), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(WHintReward::WeightKey, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(WHintReward::LevelsBeforeKey, -1), 7);

    Open(Type::HintReward);
    Press(offer.claimBtn);
    EXPECT_EQ(sdk->lastPlacement(), "FREE_HINT");
    Advert(true);
    EXPECT_EQ(Wallet(Bank::Currency::Hint), 3);
    h.engine.RunSeconds(1.3f);
    EXPECT_TRUE(Shown(Type::HintReward));  // the hints show a moment first
    h.engine.RunSeconds(0.2f);
    EXPECT_FALSE(Shown(Type::HintReward));
    EXPECT_EQ(PlayerPrefs::GetInt(WHintReward::WeightKey, -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(WHintReward::LevelsBeforeKey, -1), 5);

    // The weight moves by one an answer within 0..3, and a yes after 0 starts again at 2.
    struct Step {
        int before;
        bool yes;
        int after, levels;
    } steps[] = {{0, true, 2, 5}, {2, true, 3, 3}, {3, true, 3, 3}, {3, false, 2, 5}, {0, false, 0, 10}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.before) + (s.yes ? " yes" : " no"));
        PlayerPrefs::SetInt(WHintReward::WeightKey, s.before);
        Open(Type::HintReward);
        Press(s.yes ? offer.claimBtn : offer.noThxBtn);
        if (s.yes) Advert(false);
        EXPECT_EQ(PlayerPrefs::GetInt(WHintReward::WeightKey, -1), s.after);
        EXPECT_EQ(PlayerPrefs::GetInt(WHintReward::LevelsBeforeKey, -1), s.levels);
        if (Shown(Type::HintReward)) offer.CloseWindow();
        h.Frame();
    }
    EXPECT_EQ(Wallet(Bank::Currency::Hint), 3);  // adverts closed early paid nothing
}

TEST_F(Offers, ACancelledCandyAdvertClosesTheOfferAFrameLaterAndAWatchedOnePaysThirtyAndShowsThem) {
    auto& offer = Window<WCandieOffer>();
    const int candies = Wallet(Bank::Currency::Candies);
    // The furnace's open: the words for too few candies.
    UIWindow::Instance()->OpenWindow(Type::CandieOffer, false, false);
    h.Frame();
    EXPECT_TRUE(offer.zeroCoinText->activeSelf());
    EXPECT_FALSE(offer.defaultText->activeSelf());
    Press(offer.watch);
    EXPECT_EQ(sdk->lastPlacement(), "CANDIES_OFFER");
    Advert(false);
    EXPECT_TRUE(Shown(Type::CandieOffer));
    h.Frame(2);
    EXPECT_FALSE(Shown(Type::CandieOffer));
    h.engine.RunSeconds(1.2f);
    EXPECT_FALSE(Shown(Type::Reward));
    EXPECT_EQ(Wallet(Bank::Currency::Candies), candies);

    // The shop's open: the default words.
    UIWindow::Instance()->OpenWindow(Type::CandieOffer, true, true);
    h.Frame();
    EXPECT_TRUE(offer.defaultText->activeSelf());
    EXPECT_FALSE(offer.zeroCoinText->activeSelf());
    Press(offer.watch);
    Advert(true);
    EXPECT_EQ(Wallet(Bank::Currency::Candies), candies + 30);
    h.engine.RunSeconds(0.9f);
    EXPECT_FALSE(Shown(Type::Reward));
    EXPECT_FALSE(Shown(Type::CandieOffer));
    h.engine.RunSeconds(0.2f);
    ASSERT_TRUE(Shown(Type::Reward));
    const auto& prize = Window<WReward>().shown();
    ASSERT_TRUE(prize.has_value());
    EXPECT_EQ(prize->prize, Reward::Prize::Candie);
    EXPECT_EQ(prize->amount, 30);
}

TEST_F(Offers, LeavingTheShopEmptyHandedOffersCandiesAndAWatchedAdvertPaysHintsAndClosesIt) {
    struct Case {
        const char* name;
        bool press;
        bool watched;
        int hints;       // after
        bool shopOpen;   // after the advert
        bool candyOffer; // once the shop is closed
    } cases[] = {
        {"left without pressing", false, false, 0, true, true},
        {"the advert closed before its reward", true, false, 0, true, true},
        {"the advert watched", true, true, 3, false, false},
    };
    auto& shop = Window<WShop>();
    auto& button = Window<AdShopButton>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetWallet(Bank::Currency::Hint, 0);
        Open(Type::Shop);
        ASSERT_TRUE(Shown(Type::Shop));
        EXPECT_EQ(ShownText("FreeHints/Amount"), "3");
        if (c.press) {
            Press(button.view.button);
            EXPECT_EQ(sdk->lastPlacement(), "FREE_HINT_FROM_SHOP");
            Advert(c.watched);
            h.Frame();
        }
        EXPECT_EQ(Wallet(Bank::Currency::Hint), c.hints);
        EXPECT_EQ(Shown(Type::Shop), c.shopOpen);
        if (Shown(Type::Shop)) Press(shop.closeButton);
        h.Frame(2);
        EXPECT_EQ(Shown(Type::CandieOffer), c.candyOffer);
        if (c.candyOffer) {
            EXPECT_TRUE(Window<WCandieOffer>().defaultText->activeSelf());
            Window<WCandieOffer>().CloseWindow();
        }
        h.Frame();
    }
}

TEST_F(Offers, WithoutANetworkTheShopSaysSoShowsItsAdvertAsUnavailableAndLeavesWithoutTheCandyOffer) {
    checker->network = platform::ConnectivityStatus::NotConnected;
    checker->AnswerCheck();
    InfoModal& info = *UIModal::Instance()->infoModal;
    Open(Type::Shop);
    // The notice comes once the shop is up, so its picture holds the shop.
    EXPECT_FALSE(info.gameObject()->activeSelf());
    h.engine.RunSeconds(WShop::NoticeDelay);
    ASSERT_TRUE(info.gameObject()->activeSelf());
    EXPECT_EQ(info.tmpLocalization->Key(), "modals_noInet");
    Press(info.okButton);
    // The advert's button and its hints are dimmed, a line says why, and a press asks for nothing.
    auto* offline = Window<AdShopButton>().view.button->gameObject()->GetComponent<AdvertOffline>();
    ASSERT_NE(offline, nullptr);
    EXPECT_TRUE(offline->isOffline());
    EXPECT_TRUE(offline->line->activeInHierarchy());
    const auto calls = sdk->calls().size();
    Press(Window<AdShopButton>().view.button);
    EXPECT_FALSE(info.gameObject()->activeSelf());
    EXPECT_FALSE(HaldenCore::UI::Blocker::UIBlocker::Instance()->IsLocked());
    EXPECT_EQ(sdk->calls().size(), calls);
    EXPECT_TRUE(Shown(Type::Shop));
    // Left offline: no candy offer follows, its one way to pay needs the network too.
    Press(Window<WShop>().closeButton);
    h.Frame(2);
    EXPECT_FALSE(Shown(Type::CandieOffer));
    EXPECT_FALSE(UIWindow::Instance()->IsWindowAnyOpened());
}
