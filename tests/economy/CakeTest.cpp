// The cake collection: layer openings with and without the double-tap option,
// the bonus pack unlocked once, where the main button leads, the rate-us
// offer after the last cake, and the layer animations.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "database/LocalDatabase.h"
#include "economy/Cake.h"
#include "economy/CakeCollection.h"
#include "economy/EconomySceneSettings.h"
#include "economy/EconomyWorld.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "frame/Events.h"
#include "platform/JsonLinesAnalytics.h"
#include "services/AnalyticsAccessor.h"
#include "support/EngineWaits.h"

namespace {

using Currency = Bank::Currency;

// The cake window built by hand with eight five-layer cakes. What the window asks of the rest of
// the game arrives as signals, and the handlers write each as a short text into `requests`, so a
// test compares which requests came and in what order. Build does not clear `requests`, so the
// list runs on across a Restart.
struct CakeWorld {
    econtest::EconomyWorld world;
    engine::Handle<engine::GameObject> window, add, go, need, game;
    engine::Handle<CakeCollection> collection;
    engine::Handle<engine::Button> button;
    std::vector<engine::Handle<Cake>> cakes;
    engine::Handle<AnalyticsAccessor> analytics;
    std::vector<std::string> requests;
    bool doubleTap = false;

    // `build` has to be set before Start, which calls it. Build reads the member `doubleTap`, not
    // the parameter of the same name, because the lambda captures `this`. The cake records are
    // created here and not in Build, so a later Restart finds the saved ones instead of making
    // them again.
    explicit CakeWorld(bool doubleTap = false) : doubleTap(doubleTap) {
        world.build = [this] { Build(); };
        world.Start();
        analytics->Initialize();
        testsupport::StepUntil(world.engine(), [&] { return analytics->Initialized(); });
        auto& records = world.Local().CakesContainer();
        for (int i = 0; i < 8; ++i) records.CreateCake(std::to_string(i), 5, 0);
        records.Save();
    }
    void Build() {
        using engine::GameObject;
        analytics = GameObject::Create("Analytics")->AddComponent<AnalyticsAccessor>();
        analytics->backend = std::make_shared<platform::JsonLinesAnalytics>(platform::JsonLinesAnalytics::FileIn(world.DataFolder()));
        game = GameObject::Create("GameScreen");
        game->SetActive(false);
        GameObject* root = GameObject::Create("CakeCollectionWindow");
        window = root;
        button = GameObject::Create("openBtn", &root->transform())->AddComponent<engine::Button>();
        add = GameObject::Create("add", &button->transform());
        go = GameObject::Create("goto", &button->transform());
        need = GameObject::Create("need", &root->transform());
        collection = root->AddComponent<CakeCollection>();
        // Build runs again on a Restart. Without clearing, the list would grow to sixteen, and its
        // first eight handles, the ones Current looks up, would belong to the run that ended.
        cakes.clear();
        for (int i = 0; i < 8; ++i) {
            GameObject* c = GameObject::Create("Cake" + std::to_string(i), &root->transform());
            // The layers are created before the status text and the icon, so child k - 1 is layer
            // k; a test reads children()[3] as the fourth layer.
            for (int k = 1; k <= 5; ++k) GameObject::Create(EconomySceneSettings::LayerPath(k), &c->transform());
            auto* animator = c->AddComponent<engine::Animator>();
            animator->SetController(EconomySceneSettings::CakeLayersController(5));
            auto* cake = c->AddComponent<Cake>();
            cake->cakeIndex = i;
            cake->DoubleTapToSkipLayer = doubleTap;
            cake->_animator = animator;
            cake->_cakeLine.statusTmp = GameObject::Create("status", &c->transform())->AddComponent<engine::Text>();
            cake->_cakeLine.completeIcon = GameObject::Create("complete", &c->transform());
            cakes.push_back(cake);
        }
        collection->cakes = cakes;
        collection->openBtn = button;
        collection->addTmp = add;
        collection->gotoTmp = go;
        collection->needButton = need;
        collection->gameScreen = game;
        collection->RateUsAfterLastCake = true;
        collection->needCakePieces.Connect(engine::Signal<>::Handler::Anonymous([this] { requests.push_back("furnace"); }));
        collection->openBonusPack.Connect(engine::Signal<std::string>::Handler::Anonymous([this](std::string id) { requests.push_back("pack " + id); }));
        collection->leaveLevelForBonusPack.Connect(
            engine::Signal<std::string>::Handler::Anonymous([this](std::string id) { requests.push_back("ask " + id); }));
        collection->rateUsOffer.Connect(engine::Signal<>::Handler::Anonymous([this] { requests.push_back("rate us"); }));
        root->SetActive(false);
    }
    // Record, pieces and index are in place before the window goes active, so its first look is
    // already worked out from them. That is why Build leaves the window off. `cake` counts from
    // zero.
    void Open(int cake, int opened, int pieces) {
        world.Local().CakesContainer().GetCake(std::to_string(cake)).openedLayers = opened;
        world.User().SetCurrencyValue(Currency::Cake, pieces);
        collection->SetCurrentIndex(cake);
        window->SetActive(true);
        world.Frames(1);
    }
    Cake& Current() { return *cakes[static_cast<std::size_t>(collection->CurrentIndex())]; }
    int Pieces() { return world.User().GetCurrencyValue(Currency::Cake); }
    // Counts how often the bonus pack's event name stands in the analytics file. The search moves
    // on one character past each hit and ends at npos; a file that cannot be opened reads as empty
    // text and gives 0.
    int Unlocks() {
        std::ifstream in(platform::JsonLinesAnalytics::FileIn(world.DataFolder()));
        std::stringstream s;
        s << in.rdbuf();
        int n = 0;
        for (auto at = s.str().find("QUENBY_BONUS_PACK"); at != std::string::npos; at = s.str().find("QUENBY_BONUS_PACK", at + 1)) ++n;
        return n;
    }
};

TEST(CakeCollection, EachPressOpensALayerAndTheLastUnlocksTheBonusPackOnce) {
    CakeWorld w;
    w.Open(2, 3, 2);
    Cake& cake = w.Current();
    EXPECT_EQ(cake._cakeLine.statusTmp->text, "3/5");
    EXPECT_EQ(cake._animator->currentState(), "Show3");

    w.button->Click();
    EXPECT_EQ(cake._cakeLine.statusTmp->text, "4/5");
    EXPECT_EQ(w.Pieces(), 1);
    EXPECT_EQ(Arg<std::int32_t>(w.world.Events().Last(events::CakepartOpened::name), 1), 4);
    EXPECT_FALSE(w.button->interactable);
    // A press during the animation is not taken, and costs nothing.
    w.button->Click();
    EXPECT_EQ(w.Pieces(), 1);
    w.world.Seconds(0.5f);
    EXPECT_EQ(cake._animator->currentState(), "Open4");
    w.world.Seconds(0.55f);
    EXPECT_TRUE(w.button->interactable);
    EXPECT_TRUE(cake.gameObject()->transform().children()[3]->gameObject()->activeSelf());  // Layer4 at rest

    w.button->Click();
    EXPECT_EQ(cake._cakeLine.statusTmp->text, "5/5");
    EXPECT_EQ(w.Pieces(), 0);
    EXPECT_EQ(w.world.Events().Count(events::CakepartOpened::name), 2);
    EXPECT_EQ(Arg<std::int32_t>(w.world.Events().Last(events::CakepartOpened::name), 0), 2);
    EXPECT_EQ(Arg<std::int32_t>(w.world.Events().Last(events::CakepartOpened::name), 1), 5);
    EXPECT_TRUE(cake._cakeLine.completeIcon->activeSelf());
    const auto* pack = w.world.Local().ProgressContainer().GetByID("b3");
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(pack->isOpened && pack->isBonus);
    EXPECT_EQ(w.Unlocks(), 1);
    EXPECT_TRUE(w.go->activeSelf());
    EXPECT_FALSE(w.add->activeSelf());
    EXPECT_FALSE(w.need->activeSelf());

    // Opened again later: the pack stays open and is not unlocked twice.
    w.world.Seconds(1.1f);
    w.world.Restart();
    w.Open(2, 5, 0);
    EXPECT_EQ(w.Unlocks(), 1);
    EXPECT_TRUE(w.world.Local().ProgressContainer().GetByID("b3")->isOpened);

    // A complete cake leads to its pack, asking first during a level.
    w.button->Click();
    w.game->SetActive(true);
    w.button->Click();
    EXPECT_EQ(w.requests, (std::vector<std::string>{"pack b3", "ask b3"}));
}

TEST(Cake, AFullCakeTakesNoPieceWhoeverAsksAndTheLastLayerIsTakenOnce) {
    // The collection asks only for an unfinished cake; the cake must refuse by itself too.
    for (bool doubleTap : {false, true}) {
        SCOPED_TRACE(doubleTap);
        CakeWorld w(doubleTap);
        w.Open(1, 4, 3);
        Cake& cake = w.Current();
        EXPECT_TRUE(cake.OpenCakePart(w.button));
        w.world.Seconds(1.1f);
        EXPECT_FALSE(cake.OpenCakePart(w.button));
        EXPECT_EQ(w.world.Local().CakesContainer().GetCake("1").openedLayers, 5);
        EXPECT_EQ(cake._cakeLine.statusTmp->text, "5/5");
        EXPECT_EQ(w.world.Events().Count(events::CakepartOpened::name), 1);
        EXPECT_EQ(cake._animator->GetInteger("Layer"), 9);  // the fifth layer's opening, no sixth
        EXPECT_TRUE(w.button->interactable);
    }
}

TEST(CakeCollection, WithTheDoubleTapOptionASecondPressFinishesTheAnimationAndSpendsNothing) {
    CakeWorld w(true);
    w.Open(0, 0, 3);
    Cake& cake = w.Current();
    w.button->Click();
    EXPECT_EQ(w.Pieces(), 2);
    // With the option the button stays interactable during the animation, or the second press
    // could not arrive.
    EXPECT_TRUE(w.button->interactable);
    w.world.Frames(2);
    w.button->Click();
    EXPECT_EQ(w.Pieces(), 2);
    EXPECT_FALSE(cake.isAnimationIsRunning);
    // The rest of the animation is not cut off but played at a thousand times the speed, while the
    // running flag is cleared at once, before the next frame.
    EXPECT_EQ(cake._animator->speed, 1000.0f);
    w.world.Frames(1);
    // The next press opens the next layer at the normal speed.
    w.button->Click();
    EXPECT_EQ(w.Pieces(), 1);
    EXPECT_EQ(cake._cakeLine.statusTmp->text, "2/5");
    EXPECT_EQ(cake._animator->speed, 1.0f);
}

TEST(CakeCollection, WithoutPiecesTheButtonLeadsToTheFurnaceOutsideALevelOnly) {
    CakeWorld w;
    w.Open(4, 1, 0);
    EXPECT_TRUE(w.need->activeSelf());
    EXPECT_TRUE(w.add->activeSelf());
    w.button->Click();
    w.game->SetActive(true);
    w.button->Click();
    // Two presses, one request: the second came with the game screen active and asked for nothing.
    EXPECT_EQ(w.requests, (std::vector<std::string>{"furnace"}));
    EXPECT_EQ(w.world.Local().CakesContainer().GetCake("4").openedLayers, 1);
}

TEST(CakeCollection, CompletingTheLastCakeOffersRatingTheGame) {
    CakeWorld w;
    // Index 7 is the last of the eight cakes, and the one piece opens its fifth layer.
    w.Open(7, 4, 1);
    w.button->Click();
    w.world.Seconds(0.7f);
    // The offer does not come with the press but between 0.7 s and 0.8 s after it.
    EXPECT_TRUE(w.requests.empty());
    w.world.Seconds(0.1f);
    EXPECT_EQ(w.requests, (std::vector<std::string>{"rate us"}));
}

}  // namespace
