// The start-up on the headless engine: the ordered service steps and their
// timing, the first-launch branches, the loader with and without a cloud
// sign-in, and the main scene on phone shapes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/IndexScene.h"
#include "app/PreloaderScene.h"
#include "database/AndroidAccountPreferences.h"
#include "database/LocalDatabase.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "frame/Bootstrapper.h"
#include "frame/Config.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/LoadSceneAsync.h"
#include "platform/Application.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/Localization.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/ScriptedConnectivityChecker.h"
#include "screens/WindowLayer.h"
#include "shared/ServiceLocator.h"
#include "shared/Variables.h"
#include "scenesupport/WindowHarness.h"
#include "support/EngineWaits.h"
#include "support/TestPaths.h"

namespace {

using Scripts::HaldenTools::Bootstrapper;
using Scripts::HaldenTools::IServiceInitializable;

// The tests step the engine at 60 frames a second, so waits given in seconds turn into whole
// frames: half a second is 30 of them.
constexpr float Frame = 1.0f / 60;

// A service that gets ready a number of frames after it was started (never: -1), or throws.
class FakeService : public IServiceInitializable {
public:
    // The journal is kept by reference and has to outlive the service. With throws set,
    // framesToReady has no effect, because the start is never recorded.
    FakeService(std::string name, int framesToReady, std::vector<std::string>& journal, bool throws = false)
        : _name(std::move(name)), _frames(framesToReady), _journal(journal), _throws(throws) {}
    bool Initialized() const override {
        // A service that was not started, or whose start threw, still has -1 here and so never
        // reports ready.
        if (_startedAt < 0 || _frames < 0) return false;
        // Readiness is counted in engine frames, not time: started in frame 2 with 3 frames to go,
        // it is ready from frame 5 on. With 0 it is ready in the very frame of its start.
        return engine::Engine::Current().frameCount() - _startedAt >= _frames;
    }
    void Initialize() override {
        // Written before the throw, so that a start that fails is in the journal as well.
        _journal.push_back(_name + " started in frame " + std::to_string(engine::Engine::Current().frameCount()));
        if (_throws) throw std::runtime_error(_name + " broke");
        _startedAt = engine::Engine::Current().frameCount();
    }

private:
    std::string _name;
    int _frames;
    // Shared by the services of one Startup, so the order of its lines is the order of the starts
    // across services.
    std::vector<std::string>& _journal;
    bool _throws;
    int _startedAt = -1;
};

// The game's scenes on the headless engine, with stored preferences in
// memory, a fresh data folder and services the test makes.
struct Startup {
    // The members, the engine among them, already exist when this body runs, but no scene is
    // loaded. A test can therefore still change the options, the stored preferences or the screen
    // size before it calls Load.
    Startup() {
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
        platform::Application::SetPersistentDataPath(data.path());
        platform::Resources::SetAssetsFolder(testsupport::AssetsDir());
        // Fixed here so that the language of the machine running the tests does not decide the
        // outcome.
        platform::Application::OverrideSystemLanguage("en");
        EXPECT_TRUE(platform::Localization::Instance().SetLanguage("English"));
        engine.SetRenderer(&renderer);
        options.startup.keepLog = true;
        // The factories capture this, and copies of the options keep pointing at the same Startup.
        // It must stay where it is and live as long as a scene may call them.
        options.startup.makeAnalyticsBackend = [this] {
            return std::make_shared<platform::JsonLinesAnalytics>(data.path() / "analytics.jsonl");
        };
        // The test keeps a share of the checker the game uses. The member is null until a scene
        // asks for one, and each further call replaces it.
        options.startup.makeConnectivityChecker = [this] {
            connectivity = std::make_shared<platform::ScriptedConnectivityChecker>();
            return connectivity;
        };
        Services(0, 0, 0);
    }
    // These settings are static and would otherwise stay in place for the tests that follow in the
    // same process.
    ~Startup() {
        platform::Application::OverrideSystemLanguage("");
        platform::Resources::SetAssetsFolder({});
        platform::Application::SetPersistentDataPath({});
        platform::PlayerPrefs::Uninstall();
    }

    // Statistics, notifications and adverts get ready that many frames after their start (-1: never).
    void Services(int stats, int push, int ads, bool adsThrows = false) {
        // Only the factories are replaced here, and nothing is made yet. Load copies the options,
        // so a call after it does not reach the scenes; of several calls before it the last one
        // counts.
        options.startup.makeStatsService = [this, stats] { return std::make_unique<FakeService>("stats", stats, journal); };
        options.startup.makePushService = [this, push] { return std::make_unique<FakeService>("push", push, journal); };
        // The provider is handed an argument by the start-up, which the fake takes in whatever
        // type it comes and ignores.
        options.startup.makeAdsProvider = [this, ads, adsThrows](auto) {
            return std::make_shared<FakeService>("ads", ads, journal, adsThrows);
        };
    }

    void Load(const std::string& scene) {
        app::IndexOptions o = options;
        services = app::RegisterGameScenes(engine.scenes(), o);
        engine.scenes().LoadScene(scene);
    }

    std::string ActiveScene() { return engine.scenes().GetActiveScene()->name(); }
    // Searched for anew on each call, so it also finds the object after a change of scene; null
    // when there is none.
    Bootstrapper* Boot() { return engine::FindObjectOfType<Bootstrapper>(); }

    // The log lines of the service steps, in order.
    std::vector<std::string> Steps() const {
        std::vector<std::string> out;
        // A finished step leaves two such lines, START and FINISHED, and a step that hangs or
        // throws leaves only the first.
        for (const auto& e : log.Entries())
            if (e.text.find(" initialization ") != std::string::npos) out.push_back(e.text);
        return out;
    }

    testsupport::TempDir data;
    engine::LogCapture log;
    engine::Engine engine;
    engine::NullRenderer renderer;
    app::IndexOptions options;
    std::shared_ptr<app::StartupServices> services;  // the game's, once its scenes are registered
    std::shared_ptr<platform::ScriptedConnectivityChecker> connectivity;
    std::vector<std::string> journal;
};

// The log names a step by the type of its service, so statistics, notifications and adverts all
// share this prefix. The journal is what tells them apart.
const std::string Stats = "(anonymous namespace).FakeService initialization ";

}  // namespace

TEST(Startup, ServiceStepsRunOneAfterAnotherEachFinishingAtTheEndOfAFrameThatSawItReady) {
    Startup s;
    s.Services(0, 3, 0);
    s.Load("preloader");
    Bootstrapper* boot = s.Boot();
    ASSERT_NE(boot, nullptr);
    EXPECT_TRUE(s.log.ContainsPart("Boosstrapper: Constructed "));
    // Loading alone builds the objects; the sequence does not move before the first Step.
    EXPECT_EQ(boot->state(), Bootstrapper::State::Constructed);

    // Frame 1 starts the first step; a service that is ready at once still
    // finishes only at the end of the next frame, where the next step begins.
    s.engine.Step(Frame);
    EXPECT_EQ(s.journal, (std::vector<std::string>{"stats started in frame 1"}));
    EXPECT_EQ(s.Steps(), (std::vector<std::string>{Stats + "START"}));
    s.engine.Step(Frame);
    // The second START belongs to the notifications: a step begins in the same frame in which the
    // one before it finishes.
    EXPECT_EQ(s.Steps(), (std::vector<std::string>{Stats + "START", Stats + "FINISHED", Stats + "START"}));
    EXPECT_EQ(s.journal.back(), "push started in frame 2");
    EXPECT_EQ(boot->state(), Bootstrapper::State::Notifications);

    // The notifications get ready 3 frames after their start; analytics waits for its back-end's answer.
    s.engine.Steps(20, Frame);
    // The notifications, started in frame 2, are ready from frame 5 (5 - 2 >= 3). Analytics takes
    // its turn after them, which is why the adverts start only in frame 7.
    EXPECT_EQ(s.journal, (std::vector<std::string>{"stats started in frame 1", "push started in frame 2", "ads started in frame 7"}));
    // Entries 0 to 3 are the START and FINISHED pairs of statistics and notifications, so
    // analytics begins at 4.
    EXPECT_EQ(s.Steps().at(4), "AnalyticsAccessor initialization START");
    EXPECT_EQ(s.Steps().at(5), "AnalyticsAccessor initialization FINISHED");
    EXPECT_EQ(boot->state(), Bootstrapper::State::Done);
    // Four steps with two lines each.
    EXPECT_EQ(s.Steps().size(), 8u);
}

// Both cases leave the same log lines, so the state is what separates a step still waiting from a
// sequence that has ended.
TEST(Startup, AnAdvertStepThatNeverGetsReadyHoldsOnlyItselfAndOneThatThrowsEndsTheSequence) {
    for (bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "throws" : "never ready");
        Startup s;
        s.Services(0, 0, -1, throws);
        s.Load("preloader");
        s.engine.RunSeconds(3.0f);
        auto steps = s.Steps();
        ASSERT_EQ(steps.size(), 7u);  // three steps done, the adverts' START only
        EXPECT_EQ(steps.back(), Stats + "START");
        // The scene has changed to the main one by now, so this also needs the Bootstrapper to
        // survive the change.
        EXPECT_EQ(s.Boot()->state(), throws ? Bootstrapper::State::Failed : Bootstrapper::State::Advertising);
        if (throws) {
            EXPECT_TRUE(s.log.ContainsPart("ads broke"));
        }
        // Nothing else waits on it: the game goes on to its main scene.
        EXPECT_EQ(s.ActiveScene(), "index");
        // More time must add no line: the step is neither tried again nor finished late.
        s.engine.RunSeconds(2.0f);
        EXPECT_EQ(s.Steps().size(), 7u);
    }
}

TEST(Startup, TheLoaderGoesOnHalfASecondAfterTheCloudGrantsAccessOrAtOnceWithoutASignIn) {
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in: the cloud start-up grants access" : "never signed in");
        Startup s;
        Scripts::Tools::CloudSave::AndroidAccountPreferences::SetUserLogged(signedIn);
        s.Load("preloader");
        auto* loader = engine::FindObjectOfType<LoadSceneAsync>();
        ASSERT_NE(loader, nullptr);
        engine::Handle<engine::Image> bar = loader->progress;
        std::vector<double> grants;
        Listener spy = Listener::Owned(loader, [&](MessageParams&) { grants.push_back(s.engine.time()); });
        EventManager::StartListening(events::AccesGranted::name, spy);
        s.engine.RunSeconds(0.2f);
        EXPECT_NEAR(bar->fillAmount, 0.8f, 1e-4);  // the load holds at 0.9; the bar showed it to there
        double switchedAt = -1;
        while (switchedAt < 0 && s.engine.time() < 10) {
            s.engine.Step(Frame);
            if (s.ActiveScene() == "index") switchedAt = s.engine.time();
        }
        // Without a sign-in the local data is there from the first frame on.
        double accessAt = signedIn ? (grants.empty() ? 99 : grants.front()) : 2 * Frame;
        EXPECT_EQ(grants.empty(), !signedIn);
        EXPECT_GE(switchedAt, accessAt + LoadSceneAsync::AccessDelay - 1e-6);
        EXPECT_LE(switchedAt, accessAt + LoadSceneAsync::AccessDelay + 2.5 * Frame);
        EXPECT_NE(engine::FindObjectOfType<Bootstrapper>(), nullptr);  // the services came along
    }
}

TEST(Startup, TheFirstLaunchChoosesTheLanguageAndStartsTheFirstLevelOnlyForANewPlayer) {
    struct Case {
        const char* what;
        int firstLaunch;           // stored before the start
        bool settings;             // isFirstLaunchSettings
        bool progressed;           // more than the default progress
        bool chooses;              // the language is chosen and "firstLaunch" stored
        bool startsLevel;
    } cases[] = {
        {"a new player", 0, true, false, true, true},
        {"a second launch", 1, true, false, false, false},
        {"progress restored", 0, true, true, true, false},
        {"first-launch settings off", 0, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Startup s;
        s.options.startup.firstLaunchSettings = c.settings;
        platform::PlayerPrefs::SetInt(Config::FirstLaunchKey, c.firstLaunch);
        platform::Application::OverrideSystemLanguage("es");
        s.Load("index");
        if (c.progressed)
            Scripts::Tools::Services::ServiceLocator::Resolve<Scripts::Database::LocalDatabase>()
                ->ProgressContainer()
                .OpenPack("2", false);
        int started = 0;
        std::string pack;
        Listener counter = Listener::Owned(s.Boot(), [&](MessageParams& args) {
            ++started;
            pack = Arg<std::string>(args, 0);
        });
        EventManager::StartListening(events::StartGame::name, counter);
        s.engine.RunSeconds(0.95f);
        EXPECT_EQ(started, 0);
        s.engine.RunSeconds(0.1f);
        EXPECT_EQ(started, c.startsLevel ? 1 : 0);
        if (c.startsLevel) {
            EXPECT_EQ(pack, "1");
            EXPECT_EQ(Variables::selectedPackId, "1");
            EXPECT_TRUE(engine::FindObject("Game")) << "the game screen shows the level";
        }
        EXPECT_EQ(platform::PlayerPrefs::GetInt(Config::FirstLaunchKey, 0), c.chooses || c.firstLaunch ? 1 : 0);
        EXPECT_EQ(platform::Localization::Instance().CurrentLanguage(), c.chooses ? "Spanish" : "English");
        EXPECT_EQ(platform::PlayerPrefs::GetString(platform::Localization::LanguageKey, ""),
                  c.chooses ? "Spanish" : "English");
        EventManager::StopListening(events::StartGame::name, counter);
    }
}

// The limit is strict: 500x1000 is exactly two to one and keeps size 5, while 5000x10001, one
// pixel taller than that, gets 6.
TEST(Startup, OnlyScreensTallerThanTwoToOneGetTheTallCamera) {
    struct Case {
        int width, height;
        float size;
    } cases[] = {{540, 960, 5}, {500, 1000, 5}, {5000, 10001, 6}, {432, 936, 6}, {1080, 2400, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Installed outside the inner block and uninstalled after it, so the preferences outlive
        // the engine and the Config made in it.
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
        {
            engine::Engine engine;
            engine.SetScreenSize(c.width, c.height);
            engine::GameObject* cam = engine::GameObject::Create("Main Camera");
            cam->SetTag("MainCamera");
            // Starts at the normal size, so a 6 at the end can only come from the step that runs
            // Config.
            cam->AddComponent<engine::Camera>()->orthographicSize = 5;
            engine::GameObject::Create("Config")->AddComponent<Config>();
            engine.Step(Frame);
            EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, c.size);
        }
        platform::PlayerPrefs::Uninstall();
    }
}

TEST(Startup, OnPhoneShapesTallerThanTwoToOneTheWholeBoardAndItsControlsShow) {
    struct Case {
        int width, height;
    } cases[] = {{540, 960}, {432, 936}, {1080, 2400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Startup s;
        s.engine.SetScreenSize(c.width, c.height);
        platform::PlayerPrefs::SetInt(Config::FirstLaunchKey, 1);
        s.Load("index");
        s.engine.Step(Frame);
        events::Publish(events::StartGame{std::string("1"), 0, true});
        s.engine.RequestFrame();
        s.engine.RunSeconds(2.0f);
        if (c.height > 2 * c.width) {
            EXPECT_GE(engine::Camera::main()->orthographicSize, Config::SizeForTwoToOne);
        }
        const engine::RenderFrame& frame = s.engine.lastFrame();
        int board = 0, controls = 0;
        for (const auto& command : frame.commands) {
            bool isBoard = command.source == "Point" || command.source == "BoardPanel" || command.source == "FigureCard";
            bool isControl = command.source == "Undo" || command.source == "Restart" || command.source == "Hint" ||
                             command.source == "ToMenu" || command.source == "Skins" || command.source == "Level";
            if (!isBoard && !isControl) continue;
            (isBoard ? board : controls)++;
            for (const auto& v : command.vertices) {
                EXPECT_GE(v.x, -0.5f) << command.source;
                EXPECT_LE(v.x, c.width + 0.5f) << command.source;
                EXPECT_GE(v.y, -0.5f) << command.source;
                EXPECT_LE(v.y, c.height + 0.5f) << command.source;
            }
            if (command.kind == engine::DrawCommand::Kind::Text) {
                EXPECT_GE(command.rect.x, 0) << command.source;
                EXPECT_LE(command.rect.x + command.rect.width, c.width + 0.5f) << command.source;
            }
        }
        EXPECT_EQ(board, 27);  // 25 pegs, the panel, the figure's card
        EXPECT_GE(controls, 5);
    }
}

TEST(Startup, StartedFromTheFurnacesNotificationItOpensTheFurnaceWindowAtOnceFiveSecondsLater) {
    // The main scene (and the window system with it) comes after the loading
    // screen, or, held up there, only after the five seconds.
    for (float indexAfter : {0.0f, 7.0f}) {
        SCOPED_TRACE(indexAfter);
        Startup s;
        // The game's own notification service, started from notification 2.
        s.options.startup.makePushService = nullptr;
        s.options.startup.launchNotification = 2;
        s.options.startup.showNotifications = false;
        if (indexAfter > 0) {
            const app::StartupOptions startup = s.options.startup;
            s.services = app::RegisterGameScenes(s.engine.scenes(), s.options);
            s.engine.scenes().RegisterScene("held", [startup, services = s.services](engine::Scene&) {
                app::AddStartupServices(startup, *services);
            });
            s.engine.scenes().LoadScene("held");
            s.engine.RunSeconds(indexAfter);
            s.engine.scenes().LoadScene("index");
        } else {
            s.Load("preloader");
        }
        ASSERT_TRUE(testsupport::StepUntil(s.engine, [&] { return s.ActiveScene() == "index"; }));
        const double indexAt = s.engine.time();
        app::WindowLayer layer = app::BuildWindowLayer(*s.engine.scenes().GetActiveScene());
        app::WindowFrame frame = app::BuildWindowFrame(layer, "Furnace", "", {880, 600});
        auto* furnace = frame.root->AddComponent<testsupport::TestWindow>();
        app::AddWindow(layer, UIWindow::WindowType::Furnace, frame, *furnace);
        auto* spy = engine::GameObject::Create("Spy")->AddComponent<testsupport::EventSpy>();
        spy->Listen(events::OpenedWindow::name);

        double openedAt = -1;
        while (openedAt < 0 && s.engine.time() < 30) {
            s.engine.Step(Frame);
            if (furnace->gameObject()->activeSelf()) openedAt = s.engine.time();
        }
        const double due = std::max(5.0, indexAt);
        EXPECT_GE(openedAt, due);
        EXPECT_LE(openedAt, due + 0.15);
        EXPECT_EQ(furnace->calls, (std::vector<std::string>{"Open"}));
        EXPECT_EQ(spy->Count(events::OpenedWindow::name), 0) << "the immediate open, not the general one";
        EXPECT_TRUE(UIWindow::Instance()->IsBackBlockShown());
    }
}
