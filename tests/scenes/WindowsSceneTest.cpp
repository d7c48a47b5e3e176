// The windows scene with the real adverts over the desktop's stand-in and a
// real probe against a local time server: watched, closed early, no network.
#include <gtest/gtest.h>

#include <string>

#include "TimeServer.h"
#include "app/dev/WindowsDemo.h"
#include "app/dev/WindowsScene.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "platform/AdStandInView.h"
#include "platform/IAdsSdk.h"
#include "platform/Application.h"
#include "platform/IConnectivityChecker.h"
#include "platform/LocalizedText.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "platform/Settings.h"
#include "screens/InfoModal.h"
#include "screens/UIModal.h"
#include "services/ads/AdsProvider.h"
#include "support/EngineWaits.h"
#include "support/TestPaths.h"

namespace {

// One test plays the advert button through its three outcomes in a single scene: a full watch, an
// early close and a refusal. The fixture fills the process-wide preferences, data path and
// settings before the scene is built, then reaches it through object paths and the demo component.
// Until steps the engine until a condition holds, so each stage waits for the state it needs
// instead of counting frames. The order matters: the time server stops only for the last stage,
// after both adverts have been played.
struct WindowsScene : ::testing::Test {
    testsupport::TempDir data;
    timeserver::TimeServer server;
    engine::Engine engine;
    engine::NullRenderer renderer;
    app::WindowsDemo* demo = nullptr;

    void SetUp() override {
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
        platform::Application::SetPersistentDataPath(data.path());
        ASSERT_TRUE(server.Start(0));
        platform::Settings& s = platform::Settings::Current();
        s.Clear();
        s.Set(platform::Settings::ConnectivityProbe, server.BaseAddress() + "/");
        s.Set(platform::Settings::ConnectivityInterval, "0.5");
        s.Set(platform::Settings::AdInitDelay, "0");
        s.Set(platform::Settings::AdLoadDelay, "0.2");
        s.Set(platform::Settings::AdLength, "1");
        engine.SetScreenSize(540, 960);
        engine.SetRenderer(&renderer);
        engine.scenes().RegisterScene("windows", [](engine::Scene& scene) { app::BuildWindowsScene(scene); });
        engine.scenes().LoadScene("windows");
        demo = engine::FindObjectOfType<app::WindowsDemo>();
        ASSERT_NE(demo, nullptr);
    }
    // Settings and the data path are process-wide and would carry over to the next test, so both
    // are emptied here.
    void TearDown() override {
        platform::Settings::Current().Clear();
        platform::Application::SetPersistentDataPath({});
    }
    // The ASSERT leaves only this helper when the path finds nothing; the calling test records the
    // failure and carries on.
    void Press(const std::string& path) {
        engine::GameObject* go = engine::FindObject(path);
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<engine::Button>()->Click();
    }
    std::string Result() const { return demo->result->text; }
    bool Until(const std::function<bool()>& done) { return testsupport::StepUntil(engine, done); }
    // Looks the view up afresh at each call, so null means that no advert is up at that moment.
    static platform::AdStandInView* Advert() { return engine::FindObjectOfType<platform::AdStandInView>(); }
};

}  // namespace

TEST_F(WindowsScene, AnAdvertIsWatchedClosedEarlyOrRefusedForWantOfNetwork) {
    // The refusal text at the end also covers adverts that have not started, so start-up is waited
    // out first; otherwise the last stage could not be told from a slow start.
    ASSERT_TRUE(Until([&] { return demo->ads->initializationCompleted(); }));

    Press("Screen/Buttons/Advert");
    ASSERT_TRUE(Until([] { return Advert() != nullptr; }));
    // Continue is pressed only once the view reports the reward, which sets this run apart from
    // the Close press further down.
    ASSERT_TRUE(Until([] { return Advert()->rewarded(); }));
    Press("AdStandIn/Card/Continue");
    engine.Steps(2);
    EXPECT_EQ(Result(), "Watched to the end: a free hint earned");

    // The second advert has to be available before the button is pressed again, and loading is set
    // to take 0.2.
    ASSERT_TRUE(Until([&] { return demo->ads->sdk()->IsRewardedVideoAvailable(); }));
    Press("Screen/Buttons/Advert");
    ASSERT_TRUE(Until([] { return Advert() != nullptr; }));
    Press("AdStandIn/Card/Close");
    engine.Steps(2);
    EXPECT_EQ(Result(), "Cancelled: no reward");

    server.Stop();
    // Stopping the server does not change the status by itself: the checker has to notice, so the
    // press waits until it reports NotConnected.
    ASSERT_TRUE(Until([&] { return demo->checker->status() == platform::ConnectivityStatus::NotConnected; }));
    Press("Screen/Buttons/Advert");
    InfoModal* info = UIModal::Instance()->infoModal.get();
    EXPECT_TRUE(info->IsOpened());
    EXPECT_EQ(info->tmpLocalization->Key(), "modals_noInet");
    EXPECT_EQ(Result(), "No advert: no network, or the adverts have not started");
}
