// The lootbox, furnace, cake and skin windows in the real main scene, played
// through scripts as a player would: over a data folder, a preferences file,
// a device clock and a local time server that outlive each run of the game,
// with the real adverts over the desktop's stand-in.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "TimeServer.h"
#include "economy/EconomyWindows.h"
#include "app/IndexScene.h"
#include "app/MainInstaller.h"
#include "app/script/Script.h"
#include "app/script/ScriptRunner.h"
#include "board/Point.h"
#include "board/RopeField.h"
#include "database/LocalDatabase.h"
#include "database/ProgressContainer.h"
#include "economy/Cake.h"
#include "economy/CakeCollection.h"
#include "economy/FurnaceControl.h"
#include "economy/InternetReward.h"
#include "economy/Lootbox.h"
#include "economy/LootboxControl.h"
#include "economy/LootboxStorage.h"
#include "economy/RewardsSprites.h"
#include "economy/WFurnace.h"
#include "economy/WLootbox.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/InputEvent.h"
#include "engine/LineRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"
#include "engine/ScrollSnap.h"
#include "engine/SpriteRenderer.h"
#include "frame/Config.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "platform/AdStandInView.h"
#include "platform/Application.h"
#include "platform/DesktopNotifications.h"
#include "platform/DeviceClock.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/Localization.h"
#include "platform/LocalTime.h"
#include "platform/NotificationStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/StoredMoment.h"
#include "platform/SqlitePreferences.h"
#include "screens/PackInfo.h"
#include "screens/TypedWindows.h"
#include "screens/UIWindow.h"
#include "screens/WRateOffer.h"
#include "services/PushNotificationsInitializer.h"
#include "screens/Window.h"
#include "shared/IFurnaceTimer.h"
#include "shared/Bundle.h"
#include "shared/ServiceLocator.h"
#include "shared/Variables.h"
#include "support/EngineWaits.h"
#include "support/TestPaths.h"
#include "support/TimeZone.h"
#include "scenesupport/Shown.h"

using testsupport::SetWallet;
using testsupport::ShownText;
using testsupport::Wallet;

namespace {

using namespace std::chrono_literals;
using Scripts::Tools::Services::ServiceLocator;
using Box = Lootbox::BoxStatus;

platform::DeviceClock::TimePoint Noon() { return *platform::LocalTime::FromLocal(2026, 12, 22, 12, 0, 0); }

struct EconomyGame : ::testing::Test {
    testsupport::TempDir data;
    platform::ManualClock clock{Noon()};
    timeserver::TimeServer server;
    std::unique_ptr<engine::Engine> engine;
    engine::NullRenderer renderer;
    std::ostringstream printed;

    void SetUp() override {
        ASSERT_TRUE(server.Start(0));
        FollowClock();
        platform::Settings& s = platform::Settings::Current();
        s.Clear();
        s.Set(platform::Settings::TimeServer, server.BaseAddress());
        s.Set(platform::Settings::ConnectivityProbe, server.BaseAddress() + "/");
        s.Set(platform::Settings::ConnectivityInterval, "0.5");
        s.Set(platform::Settings::AdInitDelay, "0");
        s.Set(platform::Settings::AdLoadDelay, "0.2");
        s.Set(platform::Settings::AdLength, "1");
        platform::Application::SetPersistentDataPath(data.path());
        platform::Resources::SetAssetsFolder(testsupport::AssetsDir());
    }
    void TearDown() override {
        Stop();
        platform::Settings::Current().Clear();
        platform::Resources::SetAssetsFolder({});
        platform::Application::SetPersistentDataPath({});
    }

    // The time server tells the device's (test-set) time.
    void FollowClock() {
        timeserver::Options o;
        o.fixedTime = std::chrono::duration<double>(clock.Now().time_since_epoch()).count();
        server.SetOptions(o);
    }
    void Later(platform::DeviceClock::Clock::duration span) {
        clock.Advance(span);
        FollowClock();
    }

    // One run of the game: the main scene of a returning player (no level starts by itself).
    void Start() {
        platform::PlayerPrefs::Install(std::make_unique<platform::SqlitePreferences>(data.path() / "prefs.sqlite"));
        platform::PlayerPrefs::SetInt(Config::FirstLaunchKey, 1);
        EXPECT_TRUE(platform::Localization::Instance().SetLanguage("English"));
        engine = std::make_unique<engine::Engine>();
        engine->SetScreenSize(540, 960);
        engine->SetRenderer(&renderer);
        app::IndexOptions options;
        options.startup.makeAnalyticsBackend = [this] {
            return std::make_shared<platform::JsonLinesAnalytics>(data.path() / "analytics.jsonl");
        };
        app::RegisterGameScenes(engine->scenes(), options);
        engine->scenes().LoadScene("index");
        ASSERT_TRUE(Until([] { return Timer(InternetReward::TimeRewardType::Furnace)->currentState != InternetReward::State::hidded; }));
    }
    void Stop() {
        if (!engine) return;
        engine.reset();
        ServiceLocator::Clear();
        platform::PlayerPrefs::Uninstall();
    }
    // The game is closed and started again `span` later.
    void Restart(platform::DeviceClock::Clock::duration span = 0s) {
        Stop();
        Later(span);
        Start();
    }

    // Plays the script to its end: "" or "LINE: why".
    std::string Run(const std::string& text) {
        auto script = app::Script::Parse(text);
        if (!script) return "parse " + script.Reason();
        app::ScriptRunner runner(std::move(*script), *engine, printed);
        for (int frame = 0; frame < 6000 && !runner.finished(); ++frame) {
            Status step = runner.BeforeFrame();
            if (!step) return step.Reason();
            engine->Step(1.0f / 60);
        }
        return runner.finished() ? "" : "did not finish";
    }
    bool Until(const std::function<bool()>& done) { return testsupport::StepUntil(*engine, done); }

    static Scripts::Database::LocalDatabase& Local() { return *ServiceLocator::Resolve<Scripts::Database::LocalDatabase>(); }
    static InternetReward* Timer(InternetReward::TimeRewardType type) {
        for (InternetReward* t : engine::FindObjectsOfType<InternetReward>(true))
            if (t->type == type) return t;
        return nullptr;
    }
    static std::vector<Lootbox*> Boxes() {
        std::vector<Lootbox*> out;
        for (auto& box : engine::FindObjectOfType<LootboxControl>(true)->boxes) out.push_back(box.get());
        return out;
    }
    static std::string Text(const std::string& key) { return platform::Localization::Instance().Get(key); }
    static bool Shown(const std::string& path) {
        engine::GameObject* go = engine::FindObject(path);
        return go && go->activeInHierarchy();
    }
    bool AdsReady() {
        auto* installer = engine::FindObjectOfType<app::MainInstaller>(true);
        return installer && installer->adsProvider() && installer->adsProvider()->Initialized();
    }
    static platform::AdStandInView* Advert() { return engine::FindObjectOfType<platform::AdStandInView>(); }
    void StartLevel() {
        events::Publish(events::StartGame{std::string("1"), 0, true});
        ASSERT_TRUE(Until([] { return !Ropes().empty(); }));
        engine->RunSeconds(1.5f);
    }
    static std::vector<engine::LineRenderer*> Ropes() {
        std::vector<engine::LineRenderer*> out;
        auto* field = engine::FindObjectOfType<RopeField>();
        if (!field || !field->RopesContainer()) return out;
        for (engine::Transform* child : field->RopesContainer()->children())
            if (!child->gameObject()->destroyQueued())
                if (auto* line = child->gameObject()->GetComponent<engine::LineRenderer>()) out.push_back(line);
        return out;
    }
    static std::vector<engine::SpritePtr> BlockedPegs() {
        std::vector<engine::SpritePtr> out;
        for (Point* p : engine::FindObjectsOfType<Point>())
            if (p->isBlocked) out.push_back(p->spriteRenderer()->sprite);
        return out;
    }
};

// Stands in the pack selector's place: what it was opened on, and the way back to the menu heard.
class PackSelectorSpy : public Window, public IPackSelectorWindow {
public:
    std::vector<std::string> opened;
    bool bounce = false, byHand = true;
    int toMenu = 0;
    using Window::Open;
    void Open(const PackInfo& pack, bool isAnimateBounce, bool isByHand) override {
        opened.push_back(pack.ID);
        bounce = isAnimateBounce;
        byHand = isByHand;
        Window::Open();
    }

protected:
    void Awake() override {
        EventManager::StartListening(events::ToMenuFromGame::name, Listener::Owned(this, [this](MessageParams&) { ++toMenu; }));
    }
};

// The same prize: kind and amount.
bool Same(const Reward& a, const Reward& b) { return a.prize == b.prize && a.amount == b.amount; }

}  // namespace

TEST_F(EconomyGame, LootboxOpensFreeThenByAdvertThenForCandiesAndRenewsTheNextMorning) {
    Start();
    ASSERT_TRUE(Until([&] { return AdsReady(); }));
    SetWallet(Bank::Currency::Candies, 99);
    const int hints = Wallet(Bank::Currency::Hint), cakes = Wallet(Bank::Currency::Cake);
    // A player who has rated the game: a skin won does not bring the rating offer over the boxes.
    platform::PlayerPrefs::SetInt(WRateOffer::_isRateClickPrefs, 1);

    // Each prize shows in the prize window over the lootbox; Back closes it first.
    const std::string closePrize = "expect-window Reward\nback\nwait 0.6\nexpect-window Lootbox\n";
    // The first box is free; the window stays while it opens.
    ASSERT_EQ(Run("open-window Lootbox\nwait 0.5\nexpect-text " + Text("wlootbox_firstFree") + "\npress Box0\nback\nframes 2\n"
                  "expect-window Lootbox\nwait 1.2\nexpect-text " + Text("wlootbox_renew") + "\n" + closePrize),
              "");
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 9u);
    EXPECT_EQ(boxes[0]->Status(), Box::Claimed);
    for (int i = 1; i < 9; ++i) EXPECT_EQ(boxes[i]->Status(), Box::Ad) << i;
    // The renewal counts to the next 08:00 from the first opening.
    InternetReward* renewal = Timer(InternetReward::TimeRewardType::Lootbox);
    ASSERT_EQ(renewal->currentState, InternetReward::State::timer);
    auto left = platform::LocalTime::ParseSpan(renewal->Timer(), platform::LocalTime::Span::HoursMinutesSeconds);
    ASSERT_TRUE(left);
    EXPECT_NEAR(std::chrono::duration<double>(*left).count(), 20 * 3600.0, 5);

    // Three by adverts, watched to the end on the stand-in.
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(Run("press Box" + std::to_string(i) + "\n"), "");
        ASSERT_TRUE(Until([] { return Advert() && Advert()->rewarded(); }));
        ASSERT_EQ(Run("press AdStandIn/Card/Continue\nwait 1.2\n" + closePrize), "");
        EXPECT_EQ(boxes[i]->Status(), Box::Claimed);
    }
    for (int i = 4; i < 9; ++i) EXPECT_EQ(boxes[i]->Status(), Box::Price) << i;

    // 99 candies open nothing; 100 do.
    ASSERT_EQ(Run("press Box4\nframes 2\nexpect-text " + Text("modals_notEnough") + "\npress InfoModal/Card/Buttons/Ok\nwait 1.2\n"), "");
    EXPECT_EQ(boxes[4]->Status(), Box::Price);
    EXPECT_EQ(Wallet(Bank::Currency::Candies), 99);
    SetWallet(Bank::Currency::Candies, 100);
    ASSERT_EQ(Run("press Box4\nwait 1.2\n" + closePrize), "");
    EXPECT_EQ(boxes[4]->Status(), Box::Claimed);
    EXPECT_EQ(Wallet(Bank::Currency::Candies), 0) << "a pack holds no candies";

    // Every prize shown was credited.
    std::vector<Reward> won;
    int wonHints = 0, wonCakes = 0;
    for (int i = 0; i <= 4; ++i) {
        won.push_back(boxes[i]->GetReward());
        if (won.back().prize == Reward::Prize::Hint) wonHints += won.back().amount;
        if (won.back().prize == Reward::Prize::Cake) wonCakes += won.back().amount;
        if (won.back().IsRare()) {
            EXPECT_TRUE(Local().SkinsContainer().IsOpened(won.back().prize, std::to_string(won.back().amount)));
        }
    }
    EXPECT_EQ(Wallet(Bank::Currency::Hint), hints + wonHints);
    EXPECT_EQ(Wallet(Bank::Currency::Cake), cakes + wonCakes);

    // A window opened over the lootbox (here the bundle contents, as the prize window is) closes first on Back.
    UIWindow::Instance()->OpenWindow(UIWindow::WindowType::ShopBundle, Bundle(0, 10, 1));
    ASSERT_EQ(Run("frames 2\nexpect-window ShopBundle\nback\nframes 2\nexpect-window Lootbox\n"), "");
    EXPECT_FALSE(Shown("UIWindow/Windows/ShopBundle"));

    // An hour later the same boxes are open, with the same prizes.
    Restart(1h);
    ASSERT_EQ(Run("open-window Lootbox\nwait 0.5\n"), "");
    boxes = Boxes();
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(boxes[i]->Status(), i <= 4 ? Box::Claimed : Box::Price) << i;
        if (i <= 4) {
            EXPECT_TRUE(Same(boxes[i]->GetReward(), won[static_cast<std::size_t>(i)])) << i;
        }
    }

    // Closed over night: the next morning's start has a new pack, the first box free again.
    Restart(19h + 1s);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(LootboxStorage::OpenedLootbox, -1), 0);
    ASSERT_EQ(Run("open-window Lootbox\nwait 0.5\nexpect-text " + Text("wlootbox_firstFree") + "\n"), "");
    for (Lootbox* box : Boxes()) EXPECT_EQ(box->Status(), Box::Free);
}

TEST_F(EconomyGame, ABakeCountsWhileTheGameIsClosedAndItsPieceIsClaimedWhenReady) {
    Start();
    SetWallet(Bank::Currency::Candies, 99);
    const int pieces = Wallet(Bank::Currency::Cake);
    ASSERT_EQ(Run("open-window Furnace\nwait 0.5\nexpect-text " + Text("wfurnace_bake") + "\npress MainButton\nwait 0.2\nexpect-window CandieOffer\nexpect-text " +
                  Text("wcandieoffer_zeroCoin") + "\npress CandieOffer/Card/Close\nframes 2\n"),
              "");
    EXPECT_EQ(Wallet(Bank::Currency::Candies), 99);

    SetWallet(Bank::Currency::Candies, 100);
    ASSERT_EQ(Run("press MainButton\n"), "");
    // The countdown starts once the server has told the time.
    ASSERT_TRUE(ServiceLocator::IsRegistered<IFurnaceTimer>());
    auto* rest = ServiceLocator::Resolve<IFurnaceTimer>();
    ASSERT_TRUE(Until([rest] { return rest->RestSeconds().value_or(0) > 0; }));
    EXPECT_NEAR(rest->RestSeconds().value_or(-1), 20 * 60 - 2, 2);
    ASSERT_EQ(Run("frames 2\nexpect-text " + Text("wfurnace_waiting") + "\n"), "");
    EXPECT_EQ(Wallet(Bank::Currency::Candies), 0);
    EXPECT_TRUE(FurnaceControl::IsWasBaking());
    // Its start is kept by the bake's clock, for the claim's report of how long it took.
    const auto started = platform::StoredMoment::Load(FurnaceControl::BakeStarted);
    ASSERT_TRUE(started);
    EXPECT_LE(std::chrono::abs(*started - clock.Now()), 5s);
    ASSERT_EQ(Run("back\nframes 2\nexpect-no-window\n"), "");

    // Five minutes away: the oven still bakes, with fifteen minutes to go.
    Restart(5min);
    ASSERT_EQ(Run("open-window Furnace\nwait 0.5\nexpect-text " + Text("wfurnace_waiting") + "\n"), "");
    const std::string timer = ShownText("Furnace/Card/MainButton/Wait/Row/Label").value_or("not shown");
    EXPECT_TRUE(timer == "15:00" || timer.substr(0, 4) == "14:5") << timer;
    EXPECT_FALSE(Shown("UIWindow/Windows/Furnace/Card/MainButton/Claim"));

    // Sixteen minutes more: the piece waits to be taken, once, and the words say it is ready.
    Restart(16min);
    ASSERT_EQ(Run("open-window Furnace\nwait 0.5\nexpect-text " + Text("wfurnace_claim") + "\nexpect-text " + Text("wfurnace_ready") +
                  "\npress MainButton\nwait 1.2\nexpect-text " + Text("wfurnace_bake") + "\nexpect-text " + Text("wfurnace_info") + "\n"),
              "");
    EXPECT_EQ(Wallet(Bank::Currency::Cake), pieces + 1);
    EXPECT_FALSE(FurnaceControl::IsWasBaking());
}

TEST_F(EconomyGame, CakeLayersOpenOneAPieceAndTheLastUnlocksTheBonusPackForGood) {
    Start();
    const int layers = Local().CakesContainer().GetCake("0").totalLayers;
    ASSERT_GT(layers, 1);
    SetWallet(Bank::Currency::Cake, layers);
    const std::string total = "/" + std::to_string(layers);
    ASSERT_EQ(Run("open-window RabbitShop\nwait 0.5\nexpect-text 0" + total + "\nexpect-text " + Text("wcakes_add") + "\n"), "");
    for (int k = 1; k <= layers; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(Run("press MainButton\nwait 1.1\nexpect-text " + std::to_string(k) + total + "\n"), "");
        EXPECT_EQ(Wallet(Bank::Currency::Cake), layers - k);
        EXPECT_TRUE(Shown("UIWindow/Windows/Cakes/Card/Carousel/Content/Cake0/Box/Layer" + std::to_string(k)));
    }
    ASSERT_EQ(Run("expect-text " + Text("wcakes_goto") + "\n"), "");
    const auto* pack = Local().ProgressContainer().GetByID("b1");
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(pack->isOpened);

    auto unlocks = [&] {
        std::ifstream in(data.path() / "analytics.jsonl");
        std::string line;
        int n = 0;
        while (std::getline(in, line)) n += line.find("QUENBY_BONUS_PACK") != std::string::npos;
        return n;
    };
    EXPECT_EQ(unlocks(), 1);

    // After a restart the cake stands whole and the pack stays open, unlocked only the once.
    Restart(1h);
    ASSERT_EQ(Run("open-window RabbitShop\nwait 0.5\nexpect-text " + std::to_string(layers) + total + "\n"), "");
    EXPECT_TRUE(Local().ProgressContainer().GetByID("b1")->isOpened);
    EXPECT_TRUE(Shown("UIWindow/Windows/Cakes/Card/Carousel/Content/Cake0/Box/Layer" + std::to_string(layers)));
    EXPECT_TRUE(Shown("UIWindow/Windows/Cakes/Card/Carousel/Content/Cake0/Complete"));
    EXPECT_EQ(unlocks(), 1);
}

TEST_F(EconomyGame, TheCakeButtonLeadsToTheFurnaceWithoutPiecesAndAsksBeforeLeavingALevel) {
    Start();
    SetWallet(Bank::Currency::Cake, 0);
    // The second cake, with no piece to spend: the furnace, outside a level.
    ASSERT_EQ(Run("open-window RabbitShop\nwait 0.5\n"), "");
    auto* collection = engine::FindObjectOfType<CakeCollection>();
    collection->dss->SnapTo(1, false);
    ASSERT_EQ(Run("frames 2\nexpect-text " + Text("wcakes_need") + "\n"), "");
    EXPECT_EQ(collection->CurrentIndex(), 1);
    EXPECT_TRUE(Shown("UIWindow/Windows/Cakes/Card/Dots/Dot1/On"));
    EXPECT_FALSE(Shown("UIWindow/Windows/Cakes/Card/Dots/Dot0/On"));
    ASSERT_EQ(Run("press MainButton\nwait 0.5\nexpect-window Furnace\n"), "");
    ASSERT_EQ(Run("back\nframes 3\nexpect-no-window\n"), "");

    // A complete cake during a level asks first: No only closes the window, Yes
    // leaves the level for the cake's bonus pack.
    for (auto& record : Local().CakesContainer().cakeRecords)
        if (record.id == "1") record.openedLayers = record.totalLayers;
    engine::GameObject* selector = engine::GameObject::Create("PackSelectorSpy", &UIWindow::Instance()->transform());
    auto* spy = selector->AddComponent<PackSelectorSpy>();
    selector->SetActive(false);
    UIWindow::Instance()->windows.push_back({UIWindow::WindowType::PackSelector, selector});
    StartLevel();
    const std::string ask = "open-window RabbitShop\nwait 0.5\nexpect-text " + Text("wcakes_goto") + "\npress MainButton\nframes 2\nexpect-text " +
                            Text("modals_toMenu") + "\n";
    ASSERT_EQ(Run(ask + "press DialogModal/Card/Buttons/No\nframes 2\nexpect-no-window\n"), "");
    EXPECT_TRUE(Shown("Game")) << "the level goes on";
    EXPECT_TRUE(spy->opened.empty());
    EXPECT_EQ(spy->toMenu, 0);
    ASSERT_EQ(Run(ask + "press DialogModal/Card/Buttons/Ok\nframes 2\nexpect-window PackSelector\n"), "");
    EXPECT_EQ(spy->opened, std::vector<std::string>{"b2"});
    EXPECT_TRUE(spy->bounce);
    EXPECT_FALSE(spy->byHand);
    EXPECT_EQ(spy->toMenu, 1);
    EXPECT_FALSE(Shown("UIWindow/Windows/Cakes"));
}

TEST_F(EconomyGame, ChosenSkinsShowOnTheBoardAtOnceAndStayChosenAfterARestart) {
    Start();
    Local().SkinsContainer().OpenSkin(Reward::Prize::Rope, 3);
    Local().SkinsContainer().OpenSkin(Reward::Prize::Point, 5);
    StartLevel();
    RewardsSprites* sprites = RewardsSprites::Instance();
    const engine::MaterialPtr rope = sprites->GetRopeSkin(3);
    const engine::SpritePtr peg = sprites->GetPointSkin(5);

    ASSERT_EQ(Run("open-window SkinSelector\nwait 0.5\npress Rope3\n"), "");
    for (engine::LineRenderer* line : Ropes()) EXPECT_EQ(line->material, rope);
    ASSERT_EQ(Run("press Pegs\nframes 1\npress Peg5\n"), "");
    ASSERT_FALSE(BlockedPegs().empty());
    for (const auto& sprite : BlockedPegs()) EXPECT_EQ(sprite, peg);
    EXPECT_TRUE(Shown("UIWindow/Windows/Skins/Card/Pages/PegPage/Peg5/InUse"));
    EXPECT_FALSE(Shown("UIWindow/Windows/Skins/Card/Pages/PegPage/Peg0/InUse"));

    // A peg not owned leads to the lootbox and chooses nothing.
    ASSERT_EQ(Run("press Peg7\nwait 0.5\nexpect-window Lootbox\n"), "");
    EXPECT_FALSE(Shown("UIWindow/Windows/Skins"));
    EXPECT_EQ(platform::PlayerPrefs::GetInt("SelectedPointId", -1), 5);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("SelectedRopeId", -1), 3);

    Restart(1min);
    StartLevel();
    for (engine::LineRenderer* line : Ropes()) EXPECT_EQ(line->material, RewardsSprites::Instance()->GetRopeSkin(3));
    for (const auto& sprite : BlockedPegs()) EXPECT_EQ(sprite, RewardsSprites::Instance()->GetPointSkin(5));
}

TEST_F(EconomyGame, OnTheAutumnNightAndAcrossATripABakeTakesTwentyMinutesAndTheDailyNotificationNamesTheRenewal) {
    testsupport::TimeZone zone(testsupport::Berlin);
    platform::Settings::Current().Set(platform::Settings::Notifier, "");  // the file only, no watcher
    // 01:55 on the night the clocks go back, 02:00 to 03:00 summer time coming twice.
    clock.Set(*platform::LocalTime::FromLocal(2026, 10, 25, 1, 55, 0));
    FollowClock();
    Start();
    ASSERT_TRUE(Until([] { return PellmarPushNotifications::PushNotificationsInitializer::IsInitialized(); }));
    SetWallet(Bank::Currency::Candies, 100);
    auto* rest = ServiceLocator::Resolve<IFurnaceTimer>();
    ASSERT_EQ(Run("open-window Furnace\nwait 0.5\npress MainButton\n"), "");
    ASSERT_TRUE(Until([rest] { return rest->RestSeconds().value_or(0) > 0; }));
    EXPECT_EQ(rest->RestSeconds(), 20 * 60.0f);
    ASSERT_EQ(Run("back\nframes 2\nopen-window Lootbox\nwait 0.5\npress Box0\nwait 1.2\nexpect-window Reward\nback\nwait 0.6\n"), "");
    // The set renews at 08:00 winter time, 7 h 5 min after the box was
    // opened; the game's seconds since then (the opening, the prize) count down.
    InternetReward* renewal = Timer(InternetReward::TimeRewardType::Lootbox);
    EXPECT_LE(renewal->Count(), 7h + 5min);
    EXPECT_GE(renewal->Count(), 7h + 5min - 3s);

    // Going to the background: the daily boxes are announced for the renewal, the bake for its end.
    engine->PushInput(engine::InputEvent{engine::InputEvent::Kind::FocusLost, {}, 0, 0, 0});
    engine->Steps(2);
    platform::NotificationStore store(data.path() / platform::DesktopNotifications::FileName);
    const auto contents = store.Read();
    ASSERT_TRUE(contents);
    std::map<int, platform::DeviceClock::TimePoint> due;
    for (const auto& e : contents->scheduled) due[e.id] = e.notification.fireTime;
    EXPECT_EQ(due[5], clock.Now() + 7h + 5min);
    // The clock stood still while the game's seconds went on counting the bake.
    EXPECT_LE(due[2], clock.Now() + 20min);
    EXPECT_GE(due[2], clock.Now() + 20min - 5s);

    // Ten minutes on, the game starts in Tokyo: ten minutes to bake.
    zone.Set(testsupport::Tokyo);
    Restart(10min);
    ASSERT_TRUE(Until([rest = ServiceLocator::Resolve<IFurnaceTimer>()] { return rest->RestSeconds().value_or(0) > 0; }));
    EXPECT_EQ(ServiceLocator::Resolve<IFurnaceTimer>()->RestSeconds(), 10 * 60.0f);

    // Back in Berlin twenty minutes after the bake, at the first of the night's
    // two 02:15s (the text alone reads as the second, an hour later): ready to the second.
    zone.Set(testsupport::Berlin);
    Restart(10min - 1s);
    ASSERT_EQ(Run("open-window Furnace\nwait 0.5\nexpect-text " + Text("wfurnace_waiting") + "\nback\nframes 2\n"), "");
    Restart(1s);
    const int pieces = Wallet(Bank::Currency::Cake);
    ASSERT_EQ(Run("open-window Furnace\nwait 0.5\nexpect-text " + Text("wfurnace_claim") + "\npress MainButton\nwait 1.2\n"), "");
    EXPECT_EQ(Wallet(Bank::Currency::Cake), pieces + 1);
}

TEST_F(EconomyGame, ARenewalADayAwayShowsItsDaysInsideItsBarInEveryLanguage) {
    testsupport::TimeZone zone(testsupport::Berlin);
    // Just after 08:00 on the day before the clocks go back, a day of 25 hours.
    clock.Set(*platform::LocalTime::FromLocal(2026, 10, 24, 8, 0, 30));
    FollowClock();
    Start();
    platform::PlayerPrefs::SetInt(WRateOffer::_isRateClickPrefs, 1);
    ASSERT_EQ(Run("open-window Lootbox\nwait 0.5\npress Box0\nwait 1.2\nexpect-window Reward\nback\nwait 0.6\n"), "");
    InternetReward* renewal = Timer(InternetReward::TimeRewardType::Lootbox);
    ASSERT_GE(renewal->Count(), 24h + 59min);
    const engine::Rect bar = engine::FindObject("UIWindow/Windows/Lootbox/Card/Renewal")->transform().rect()->CanvasRect();
    for (const char* language : {"English", "Russian", "Spanish", "French", "German"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(platform::Localization::Instance().SetLanguage(language));
        engine->RequestFrame();  // the texts changed from outside a frame
        engine->Steps(70);       // the next second's text, laid out
        const std::string days = platform::Localization::Instance().Get(InternetReward::DaysKey);
        EXPECT_EQ(renewal->Timer(), engine::Format(days, 1, renewal->Timer().substr(renewal->Timer().size() - 8)));
        for (const char* part : {"Clock", "Caption", "Time"}) {
            SCOPED_TRACE(part);
            const engine::Rect r = engine::FindObject(std::string("UIWindow/Windows/Lootbox/Card/Renewal/Timer/") + part)->transform().rect()->CanvasRect();
            EXPECT_GE(r.x, bar.x);
            EXPECT_LE(r.xMax(), bar.xMax());
        }
    }
    platform::Localization::Instance().SetLanguage("English");
}
