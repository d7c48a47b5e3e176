// The furnace: its looks for each state of its timed reward and bake flag,
// a whole bake and claim, the countdown others read, and the older panel.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "TimeServer.h"
#include "frame/Events.h"
#include "platform/CurlHttpClient.h"

#include "database/LocalDatabase.h"
#include "economy/EconomySceneSettings.h"
#include "economy/EconomyWorld.h"
#include "economy/Furnace.h"
#include "economy/FurnaceActionListener.h"
#include "economy/FurnaceControl.h"
#include "economy/FurnaceTimer.h"
#include "economy/InternetReward.h"
#include "economy/TimeManager.h"
#include "economy/TimeRewardExtension.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "TimeServer.h"
#include "platform/CurlHttpClient.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/LocalTime.h"
#include "platform/PlayerPrefs.h"
#include "services/AnalyticsAccessor.h"
#include "shared/ServiceLocator.h"
#include "support/EngineWaits.h"
#include "support/TimeZone.h"

namespace {

using namespace std::chrono_literals;
using platform::LocalTime;
using platform::PlayerPrefs;
using State = InternetReward::State;

struct FurnaceScene {
    engine::Handle<engine::GameObject> window, bake, wait, claim, defaultInfo, waitingInfo, readyInfo;
    engine::Handle<FurnaceControl> control;
    engine::Handle<InternetReward> reward;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> timer;
    engine::Handle<AnalyticsAccessor> analytics;
    int prizes = 0, notEnough = 0;

    // `timeServer`: the furnace's timed reward asks it, as in the game; none: the device's clock.
    void Build(const std::filesystem::path& folder, const std::string& timeServer = "") {
        using engine::GameObject;
        analytics = GameObject::Create("Analytics")->AddComponent<AnalyticsAccessor>();
        analytics->backend = std::make_shared<platform::JsonLinesAnalytics>(platform::JsonLinesAnalytics::FileIn(folder));

        GameObject* root = GameObject::Create("WFurnace");
        window = root;
        button = GameObject::Create("mainButton", &root->transform())->AddComponent<engine::Button>();
        bake = GameObject::Create("bake", &button->transform());
        wait = GameObject::Create("wait", &button->transform());
        claim = GameObject::Create("claim", &button->transform());
        timer = GameObject::Create("timer", &root->transform())->AddComponent<engine::Text>();
        auto* info = GameObject::Create("infoDefault", &root->transform())->AddComponent<engine::Text>();
        auto* infoWaiting = GameObject::Create("infoWaiting", &root->transform())->AddComponent<engine::Text>();
        auto* infoReady = GameObject::Create("infoReady", &root->transform())->AddComponent<engine::Text>();
        defaultInfo = info->gameObject();
        waitingInfo = infoWaiting->gameObject();
        readyInfo = infoReady->gameObject();
        animator = root->AddComponent<engine::Animator>();
        auto flags = std::make_shared<engine::AnimatorController>();
        for (const char* f : {"WaitingQuick", "ClaimQuick", "ReadyClaim", "ClaimPressed", "BakePressed"}) flags->AddBool(f);
        flags->AddState("Idle", nullptr);
        animator->SetController(flags);
        control = root->AddComponent<FurnaceControl>();
        root->AddComponent<FurnaceActionListener>()->control = control;

        // The timed reward lives outside the window (the menu shows it too).
        GameObject* timed = GameObject::Create("FurnaceReward");
        reward = timed->AddComponent<InternetReward>();
        EconomySceneSettings::ConfigureFurnaceReward(*reward);
        reward->isLocal = timeServer.empty();
        if (!timeServer.empty()) {
            auto* time = GameObject::Create("TimeManager")->AddComponent<TimeManager>();
            time->_url = timeServer;
            time->http = std::make_shared<platform::CurlHttpClient>();
        }
        reward->btn = button;
        timed->AddComponent<FurnaceTimer>();

        control->internetReward = reward;
        control->mainButton = button;
        control->bakeButton = bake;
        control->waitButton = wait;
        control->claimButton = claim;
        control->furnaceAnimator = animator;
        control->timerTmp = timer;
        control->furnaceInformation.tmps = {{FurnaceInformationType::Default, info},
                                            {FurnaceInformationType::Waiting, infoWaiting},
                                            {FurnaceInformationType::Ready, infoReady}};
        control->prizeShown.Connect(engine::Signal<Reward>::Handler::Anonymous([this](Reward r) {
            EXPECT_EQ(r.prize, Reward::Prize::Cake);
            EXPECT_EQ(r.amount, 1);
            ++prizes;
        }));
        control->notEnoughCandies.Connect(engine::Signal<>::Handler::Anonymous([this] { ++notEnough; }));
        root->SetActive(false);
    }
    engine::Handle<engine::GameObject> Look() const {
        engine::Handle<engine::GameObject> shown;
        int count = 0;
        for (const auto& l : {bake, wait, claim})
            if (l->activeSelf()) {
                shown = l;
                ++count;
            }
        return count == 1 ? shown : engine::Handle<engine::GameObject>();
    }
};

struct FurnaceWorld {
    econtest::EconomyWorld world;
    FurnaceScene scene;
    explicit FurnaceWorld(const std::string& timeServer = "") {
        world.build = [this, timeServer] {
            scene = {};
            scene.Build(world.DataFolder(), timeServer);
        };
        world.Start();
        scene.analytics->Initialize();
        testsupport::StepUntil(world.engine(), [&] { return scene.analytics->Initialized(); });
    }
    void Open() {
        scene.window->SetActive(true);
        world.Frames(1);
    }
    std::string Announced() const { return Arg<std::string>(world.Events().Last(events::FurnaceState::name), 0); }
    std::string AnalyticsText() const {
        std::ifstream in(platform::JsonLinesAnalytics::FileIn(world.DataFolder()));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST(Furnace, EachStateOfTheTimerAndTheBakeFlagHasItsLook) {
    const struct {
        const char* name;
        std::optional<std::chrono::minutes> nextIn;  // none: never set
        int baking;
        int look;  // 0 bake, 1 wait, 2 claim
        FurnaceStatus status;
        const char* announced;
        const char* quickFlag;
    } cases[] = {
        {"never baked", std::nullopt, 0, 0, FurnaceStatus::start, "notworking", nullptr},
        {"claimed, timer run out", -5min, 0, 0, FurnaceStatus::start, "notworking", nullptr},
        {"baking", 7min, 1, 1, FurnaceStatus::waiting, "working", "WaitingQuick"},
        {"baked while away", -1min, 1, 2, FurnaceStatus::done, "notworking", "ClaimQuick"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FurnaceWorld w;
        if (c.nextIn) {
            w.world.User().SetNextTimer(InternetReward::TimeRewardType::Furnace,
                                        TimeRewardExtension::ToNormalizeString(w.world.clock.Now() + *c.nextIn));
        }
        PlayerPrefs::SetInt(FurnaceControl::IS_BAKING, c.baking);
        w.world.Restart();
        w.world.Frames(1);
        w.Open();
        const engine::Handle<engine::GameObject> looks[] = {w.scene.bake, w.scene.wait, w.scene.claim};
        EXPECT_EQ(w.scene.Look(), looks[c.look]);
        EXPECT_EQ(w.scene.control->Status(), c.status);
        EXPECT_EQ(w.Announced(), c.announced);
        if (c.quickFlag) {
            EXPECT_TRUE(w.scene.animator->GetBool(c.quickFlag));
        }
        EXPECT_EQ(w.scene.button->interactable, c.look != 1);
        EXPECT_EQ(FurnaceControl::GetFurnaceOpened(), 1);
        // The information texts of the status's kind show: how it works, that it bakes, that the piece is ready.
        w.world.Seconds(0.3f);
        EXPECT_EQ(w.scene.waitingInfo->activeSelf(), c.status == FurnaceStatus::waiting);
        EXPECT_EQ(w.scene.readyInfo->activeSelf(), c.status == FurnaceStatus::done);
        EXPECT_EQ(w.scene.defaultInfo->activeSelf(), c.status == FurnaceStatus::start);
        w.scene.window->SetActive(false);
        EXPECT_EQ(w.Announced(), "closed");
    }
}

TEST(Furnace, ABakeCostsAHundredCandiesAndClaimingGivesOneCakePiece) {
    FurnaceWorld w;
    auto& user = w.world.User();
    user.SetCurrencyValue(Bank::Currency::Candies, 99);
    w.Open();
    w.world.Seconds(0.2f);  // no longer just opened

    w.scene.button->Click();
    EXPECT_EQ(w.scene.notEnough, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(FurnaceControl::IS_BAKING, 0), 0);
    EXPECT_EQ(w.scene.reward->currentState, State::ready);

    user.SetCurrencyValue(Bank::Currency::Candies, 100);
    w.scene.button->Click();
    EXPECT_EQ(user.GetCurrencyValue(Bank::Currency::Candies), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(FurnaceControl::IS_BAKING, 0), 1);
    EXPECT_EQ(PlayerPrefs::GetString(FurnaceControl::BakeStarted, ""), "22.12.2026 12:00:00");
    EXPECT_EQ(w.scene.Look(), w.scene.wait);
    EXPECT_EQ(w.scene.control->Status(), FurnaceStatus::waiting);
    EXPECT_TRUE(w.scene.animator->GetBool("BakePressed"));
    EXPECT_FALSE(w.scene.button->interactable);
    EXPECT_EQ(w.Announced(), "working");
    w.world.Frames(1);
    EXPECT_EQ(w.scene.timer->text, "20:00");
    auto* rest = Scripts::Tools::Services::ServiceLocator::Resolve<IFurnaceTimer>();
    EXPECT_EQ(rest->RestSeconds(), 1200.0f);
    EXPECT_NE(w.AnalyticsText().find("QUENBY_BAKE_START"), std::string::npos);

    // The bake ends while the window is open.
    w.world.clock.Advance(20min);
    w.world.Seconds(20 * 60 + 0.5f);
    EXPECT_EQ(w.scene.Look(), w.scene.claim);
    EXPECT_EQ(w.scene.control->Status(), FurnaceStatus::done);
    EXPECT_TRUE(w.scene.animator->GetBool("ReadyClaim"));
    EXPECT_EQ(rest->RestSeconds(), 0.0f);
    EXPECT_TRUE(w.scene.button->interactable);

    const int amounts = w.world.Events().Count(events::UpdateAmount::name);
    w.scene.button->Click();
    EXPECT_EQ(user.GetCurrencyValue(Bank::Currency::Cake), 1);
    EXPECT_EQ(w.world.Events().Count(events::UpdateAmount::name), amounts + 4);
    EXPECT_EQ(PlayerPrefs::GetInt(FurnaceControl::IS_BAKING, 0), 0);
    EXPECT_EQ(w.scene.Look(), w.scene.bake);
    EXPECT_TRUE(w.scene.animator->GetBool("ClaimPressed"));
    w.world.Seconds(0.9f);
    EXPECT_EQ(w.scene.prizes, 0);
    w.world.Seconds(0.2f);
    EXPECT_EQ(w.scene.prizes, 1);
    EXPECT_NE(w.AnalyticsText().find("\"QUENBY_bake_time\":\"00.00:20:00\""), std::string::npos) << w.AnalyticsText();
}

TEST(Furnace, TheBakesLengthIsMeasuredByTheClockThatTimesTheBake) {
    const struct {
        const char* name;
        std::chrono::hours deviceOff;  // how far the device's clock is set during the bake
        const char* zone;              // where the player claims
    } cases[] = {
        {"the device's clock set a day back", -24h, testsupport::Berlin},
        {"the device's clock set an hour ahead", 1h, testsupport::Berlin},
        {"claimed in Tokyo", 0h, testsupport::Tokyo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TimeZone zone(testsupport::Berlin);
        timeserver::TimeServer server;
        ASSERT_TRUE(server.Start(0));
        auto tell = [&](LocalTime::TimePoint now) {
            server.SetOptions({std::chrono::duration<double>(now.time_since_epoch()).count(), 0, 0, timeserver::ReplyKind::Good});
        };
        FurnaceWorld w(server.BaseAddress());
        const auto start = w.world.clock.Now();
        tell(start);
        w.world.User().SetCurrencyValue(Bank::Currency::Candies, 100);
        w.Open();
        ASSERT_TRUE(testsupport::StepUntil(w.world.engine(), [&] { return w.scene.reward->currentState == State::ready; }));
        w.scene.button->Click();
        ASSERT_TRUE(testsupport::StepUntil(w.world.engine(), [&] { return w.scene.reward->currentState == State::timer; }));

        // The game is back twenty minutes later by the server, on a clock set otherwise, or in another zone.
        tell(start + 20min);
        w.world.clock.Set(start + 20min + c.deviceOff);
        zone.Set(c.zone);
        w.world.Restart();
        w.scene.analytics->Initialize();
        w.Open();
        ASSERT_TRUE(testsupport::StepUntil(w.world.engine(), [&] { return w.scene.Look() == w.scene.claim; }));
        w.scene.button->Click();
        EXPECT_NE(w.AnalyticsText().find("\"QUENBY_bake_time\":\"00.00:20:00\""), std::string::npos) << w.AnalyticsText();
    }
}

// A bake takes its price when its end is known, in the same save as that
// end: a slow time server (it answers after 2 s) holds the button, a second
// press pays nothing, and a quit before the answer leaves no bake and no price.
TEST(Furnace, ABakeIsPaidWhenItsEndIsKnownAndNotBefore) {
    timeserver::TimeServer server({std::nullopt, 0, 2.0, timeserver::ReplyKind::Good});
    ASSERT_TRUE(server.Start(0));
    auto http = std::make_shared<platform::CurlHttpClient>();
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "a quit before the answer" : "a second press while it waits");
        FurnaceWorld w;
        auto addTime = [&] {
            auto* time = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
            time->_url = server.BaseAddress();
            time->http = http;
            w.scene.reward->isLocal = false;
        };
        addTime();
        // The start's own fetch answers first.
        ASSERT_TRUE(testsupport::StepUntil(w.world.engine(), [&] { return TimeManager::sharedInstance() && !TimeManager::sharedInstance()->TimeData().empty(); }));
        auto& user = w.world.User();
        user.SetCurrencyValue(Bank::Currency::Candies, 250);
        w.Open();
        w.world.Seconds(0.2f);
        const int before = server.requestCount();
        w.scene.button->Click();
        EXPECT_EQ(user.GetCurrencyValue(Bank::Currency::Candies), 250) << "nothing is paid before the end is known";
        EXPECT_EQ(PlayerPrefs::GetInt(FurnaceControl::IS_BAKING, 0), 0);
        EXPECT_FALSE(w.scene.button->interactable) << "it takes no press while the end is pending";
        if (quit) {
            w.world.Restart();
            addTime();
            std::this_thread::sleep_for(std::chrono::milliseconds(2500));
            w.world.Seconds(0.5f);
            EXPECT_EQ(w.world.User().GetCurrencyValue(Bank::Currency::Candies), 250);
            EXPECT_EQ(PlayerPrefs::GetInt(FurnaceControl::IS_BAKING, 0), 0);
            EXPECT_EQ(w.world.User().GetNextTimer(Scripts::Database::TimeRewardType::Furnace), "") << "no timer without a bake";
            continue;
        }
        w.world.Seconds(1.0f);
        // Counted while the answer is still 2 s away: once it comes, the timer reads the time again.
        ASSERT_TRUE(testsupport::StepUntil(w.world.engine(), [&] { return server.requestCount() >= before + 1; }));
        w.scene.control->OnMainButtonClick();  // pressed again, as a tap through the held button would
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        w.world.Frames(2);
        EXPECT_EQ(server.requestCount(), before + 1) << "one press, one request";
        ASSERT_TRUE(testsupport::StepUntil(w.world.engine(), [&] { return PlayerPrefs::GetInt(FurnaceControl::IS_BAKING, 0) == 1; }));
        EXPECT_EQ(user.GetCurrencyValue(Bank::Currency::Candies), 150) << "paid once";
        EXPECT_NE(user.GetNextTimer(Scripts::Database::TimeRewardType::Furnace), "");
        w.world.Restart();
        EXPECT_EQ(w.world.User().GetCurrencyValue(Bank::Currency::Candies), 150) << "and saved with its end";
        EXPECT_NE(w.world.User().GetNextTimer(Scripts::Database::TimeRewardType::Furnace), "");
        EXPECT_EQ(PlayerPrefs::GetInt(FurnaceControl::IS_BAKING, 0), 1);
    }
}

TEST(Furnace, TheOlderPanelWaitsFiveMinutesFromTheStoredBake) {
    econtest::EconomyWorld world;
    engine::Handle<Furnace> panel;
    std::vector<engine::Handle<engine::GameObject>> screens;
    world.build = [&] {
        auto* root = engine::GameObject::Create("Furnace");
        auto* button = root->AddComponent<engine::Button>();
        // Filled once, as this test has a single run; a Restart would append three more behind the
        // old handles.
        for (int i = 0; i < 3; ++i) screens.push_back(engine::GameObject::Create("screen" + std::to_string(i), &root->transform()));
        auto* text = engine::GameObject::Create("timeLeft", &root->transform())->AddComponent<engine::Text>();
        panel = root->AddComponent<Furnace>();
        panel->screens = screens;
        panel->bakeBtn = button;
        panel->timeLeft = text;
        root->SetActive(false);
    };
    world.Start();
    // The scene's wiring starts a bake two minutes ago.
    PlayerPrefs::SetString(Furnace::LastBake, std::to_string(Furnace::NowTicks() - 120LL * 10'000'000));
    // Off, as during a bake, so the last check shows that claiming turns it on again.
    panel->bakeBtn->interactable = false;
    panel->gameObject()->SetActive(true);
    world.Frames(1);
    EXPECT_TRUE(screens[1]->activeSelf());
    // Five minutes less the two that have passed.
    EXPECT_EQ(panel->timeLeft->text, "0:03:00");
    EXPECT_EQ(PlayerPrefs::GetInt(Furnace::BakeState, -1), 1);

    // This makes five minutes and one second since the stored start. The panel goes by the clock,
    // so a single frame is enough to finish the bake.
    world.clock.Advance(3min + 1s);
    world.Frames(1);
    EXPECT_TRUE(screens[2]->activeSelf());
    EXPECT_FALSE(screens[1]->activeSelf());
    EXPECT_FALSE(panel->timeLeft->gameObject()->activeSelf());
    // BakeState matches the index of the screen shown: 0 to bake, 1 waiting, 2 ready to claim.
    EXPECT_EQ(PlayerPrefs::GetInt(Furnace::BakeState, -1), 2);

    panel->ClaimCake();
    EXPECT_TRUE(screens[0]->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(Furnace::BakeState, -1), 0);
    EXPECT_EQ(world.User().GetCurrencyValue(Bank::Currency::Cake), 1);
    EXPECT_TRUE(panel->bakeBtn->interactable);
}

}  // namespace
