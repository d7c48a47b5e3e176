/*
 * Drives the desktop advert SDK in engine time, with taps sent in as pointer input. The first test
 * walks one advert from initialization through loading, countdown, reward and closing to the next
 * load, and compares the log in memory with the one on disk. The second covers early closing, an
 * advert that is unavailable and one that loads slowly. The third draws the advert view at several
 * screen sizes and reads pixels back. Time moves only when a test steps or runs the engine, so the
 * waits are chosen to fall just before or just after a limit.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "RenderScene.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "platform/AdStandInView.h"
#include "platform/DesktopAdsSdk.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/TestPaths.h"

namespace {

using engine::GameObject;
using engine::InputEvent;
using engine::Vec2;
using platform::AdFormat;
using platform::AdStandInView;
using platform::DesktopAdsSdk;

// A game screen under the advert: one button over all of it that counts its taps.
struct Game {
    int taps = 0;
    // The listener keeps this, so the object has to stay where it is for as long as the button can
    // be tapped.
    Game() {
        GameObject* canvas = GameObject::Create("GameCanvas");
        canvas->AddComponent<engine::Canvas>();
        GameObject* button = GameObject::Create("Everything", &canvas->transform());
        button->AddComponent<engine::RectTransform>()->Stretch();
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>()->AddListener([this] { ++taps; });
    }
};

// Taps the middle of a user-interface element as a finger would.
void Tap(engine::Engine& e, const std::string& path) {
    GameObject* go = engine::FindObject(path);
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(go) << path;
    auto* rect = go->GetComponent<engine::RectTransform>();
    float scale = rect->canvas()->scaleFactor();
    engine::Rect r = rect->CanvasRect();
    // The rectangle is in canvas units, so the scale turns it into pixels, and y is flipped
    // against the screen height. With scale 2 on a screen 960 high, y 100 and height 40 give 960 -
    // (100 + 20) * 2 = 720.
    Vec2 screen{(r.x + r.width / 2) * scale, e.screenHeight() - (r.y + r.height / 2) * scale};
    e.PushInput({InputEvent::Kind::PointerDown, screen, 1});
    // Press and release go into separate frames, so the button sees the finger down before it sees
    // it lifted.
    e.Step(1.0f / 60);
    e.PushInput({InputEvent::Kind::PointerUp, screen, 0});
    e.Step(1.0f / 60);
}

// Puts three signals into one list, so that a test can check their order across signals and not
// just how often each came.
struct Events {
    std::vector<std::string> heard;
    void Listen(DesktopAdsSdk& sdk) {
        using H0 = engine::Signal<>::Handler;
        using H1 = engine::Signal<std::string>::Handler;
        sdk.initializationCompleted.Connect(H0::Anonymous([this] { heard.push_back("initialized"); }));
        sdk.rewardedVideoRewarded.Connect(H1::Anonymous([this](std::string p) { heard.push_back("rewarded " + p); }));
        sdk.rewardedVideoClosed.Connect(H0::Anonymous([this] { heard.push_back("closed"); }));
    }
};

// The waits in the tests are built on these numbers: initialization is done at 0.5 s, the first
// advert is loaded 1 s later, at 1.5 s, and the countdown lasts 5 s.
DesktopAdsSdk::Options Quick(const std::filesystem::path& log = {}) {
    DesktopAdsSdk::Options o;
    o.lengthSeconds = 5;
    o.initDelaySeconds = 0.5;
    o.loadDelaySeconds = 1;
    o.logFile = log;
    return o;
}

TEST(DesktopAdsSdk, RewardsOnlyAfterTheCountdownThenClosesAndLogsEveryCallInOrder) {
    testsupport::TempDir dir;
    engine::Engine engine;
    Game game;
    DesktopAdsSdk sdk(Quick(dir / "ads.log"));
    Events events;
    events.Listen(sdk);

    sdk.SetMetaData("network_a_child_directed", "false");
    sdk.SetMetaData("network_b_cache_creatives", "ALL");
    sdk.ShouldTrackNetworkState(true);
    sdk.Init("7e3c0d42a", AdFormat::RewardedVideo);
    // A second Init must not start over: the log marks it as ignored, and "initialized" is heard
    // once.
    sdk.Init("7e3c0d42a", AdFormat::RewardedVideo);
    engine.RunSeconds(0.4f);
    EXPECT_TRUE(events.heard.empty());
    // 0.4 s was short of the 0.5 s delay; this brings the total to 0.6 s.
    engine.RunSeconds(0.2f);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"initialized"}));
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable()) << "loading takes its time";
    // The total is now 1.7 s, past the 1.5 s at which the advert is loaded.
    engine.RunSeconds(1.1f);
    ASSERT_TRUE(sdk.IsRewardedVideoAvailable());

    sdk.ShowRewardedVideo("FREE_HINT");
    engine.Steps(1);
    ASSERT_TRUE(sdk.view());
    // Showing uses up the loaded advert, so none is on offer until the next load.
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
    // The game's button fills the screen beneath the card, so a tap that fell through would be
    // counted.
    Tap(engine, "AdStandIn/Card/Tagline");
    EXPECT_EQ(game.taps, 0) << "the advert takes every tap";

    // With the few frames already run this stays just under the 5 s countdown, and the 0.3 s
    // further down crosses it.
    engine.RunSeconds(4.8f);
    EXPECT_EQ(events.heard.size(), 1u) << "no reward before the countdown ran out";
    EXPECT_FALSE(engine::FindObject("AdStandIn/Card/Continue"));
    engine.RunSeconds(0.3f);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"initialized", "rewarded FREE_HINT"}));
    engine.RunSeconds(3);
    EXPECT_EQ(events.heard.size(), 2u) << "it stays until the player closes it";

    Tap(engine, "AdStandIn/Card/Continue");
    EXPECT_EQ(events.heard, (std::vector<std::string>{"initialized", "rewarded FREE_HINT", "closed"}));
    engine.Steps(1);
    EXPECT_FALSE(engine::FindObject("AdStandIn"));
    // The same button counts again once the advert is gone, which shows that the advert, not a
    // dead button, kept the count at 0.
    Tap(engine, "GameCanvas/Everything");
    EXPECT_EQ(game.taps, 1);
    engine.RunSeconds(1.1f);
    EXPECT_TRUE(sdk.IsRewardedVideoAvailable()) << "the next advert loads";

    const std::vector<std::string> expected = {
        "SetMetaData network_a_child_directed=false",
        "SetMetaData network_b_cache_creatives=ALL",
        "ShouldTrackNetworkState true",
        "Init 7e3c0d42a RewardedVideo",
        "Init 7e3c0d42a RewardedVideo ignored: already started",
        "initialization completed",
        "rewarded video available",
        "ShowRewardedVideo FREE_HINT",
        "rewarded FREE_HINT",
        "closed FREE_HINT",
        "rewarded video available",
    };
    EXPECT_EQ(sdk.log(), expected);
    std::ifstream file(dir / "ads.log");
    std::vector<std::string> lines;
    // substr throws on a line shorter than 20 characters, so each line in the file needs its time
    // stamp.
    for (std::string line; std::getline(file, line);) lines.push_back(line.substr(20));  // after "yyyy-mm-dd hh:mm:ss "
    EXPECT_EQ(lines, expected);
}

TEST(DesktopAdsSdk, ClosingEarlyGivesNoRewardAndAnUnavailableOrSlowAdvertWaits) {
    engine::Engine engine;
    {
        DesktopAdsSdk sdk(Quick());
        Events events;
        events.Listen(sdk);
        sdk.Init("7e3c0d42a", AdFormat::RewardedVideo);
        engine.RunSeconds(1.6f);
        sdk.ShowRewardedVideo("AD_BOX");
        engine.RunSeconds(2);
        // Only 2 of the 5 seconds have passed, so the way out is Close; Continue belongs to an
        // advert watched to the end.
        Tap(engine, "AdStandIn/Card/Close");
        EXPECT_EQ(events.heard, (std::vector<std::string>{"initialized", "closed"}));
        // Longer than the 3 s that were left, so a countdown still running after the close would
        // give its reward here.
        engine.RunSeconds(5);
        EXPECT_EQ(events.heard.size(), 2u);
    }
    {
        auto o = Quick();
        o.available = false;
        DesktopAdsSdk sdk(o);
        sdk.Init("7e3c0d42a", AdFormat::RewardedVideo);
        // Far beyond the 1.5 s of a normal load: initialization finishes without an advert, and
        // only the loading is held back.
        engine.RunSeconds(10);
        EXPECT_TRUE(sdk.initialized());
        EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
        sdk.ShowRewardedVideo("MULTIPLIER");
        engine.Steps(1);
        EXPECT_FALSE(sdk.view());
        EXPECT_EQ(sdk.log().back(), "ShowRewardedVideo MULTIPLIER refused: no advert is loaded");
        sdk.SetAvailable(true);
        // Becoming available is enough to start the 1 s load; no second Init is needed.
        engine.RunSeconds(1.1f);
        EXPECT_TRUE(sdk.IsRewardedVideoAvailable());
    }
    {
        auto o = Quick();
        o.loadDelaySeconds = 8;
        DesktopAdsSdk sdk(o);
        sdk.Init("7e3c0d42a", AdFormat::RewardedVideo);
        // The advert is due at 0.5 + 8 = 8.5 s, so the checks fall at 8.4 s and 8.6 s.
        engine.RunSeconds(0.5f + 7.9f);
        EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
        engine.RunSeconds(0.2f);
        EXPECT_TRUE(sdk.IsRewardedVideoAvailable());
    }
}

TEST(AdStandInView, ACandyCardOverADimmedGameThatFitsEveryPhoneShape) {
    // The first and last sizes share the 9:16 shape at different scales; the middle one is taller
    // and narrower.
    for (auto [w, h] : {std::pair{540, 960}, {432, 936}, {1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Engine engine;
        engine.SetScreenSize(w, h);
        engine.clearColor = engine::Color::Hex(0xffe3ef);
        AdStandInView* view = AdStandInView::Show("FREE_HINT", 5);
        // No renderer is set yet, so this time passes without drawing. It leaves 5 - 1.5 = 3.5 s,
        // which the countdown shows rounded up as 4.
        engine.RunSeconds(1.5f);
        auto renderer = platform::sdl::SdlRenderer::CreateSoftware(w, h);
        ASSERT_TRUE(renderer);
        engine.SetRenderer(renderer.get());
        engine.Steps(1);

        auto* card = engine::FindObject("AdStandIn/Card")->GetComponent<engine::RectTransform>();
        engine::Rect r = card->CanvasRect();
        Vec2 size = card->canvas()->size();
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.xMax(), size.x);
        EXPECT_LE(r.yMax(), size.y);
        EXPECT_EQ(engine::FindObject("AdStandIn/Card/Countdown/Seconds")->GetComponent<engine::Text>()->text, "4");

        testsupport::TempDir dir;
        std::string png = (dir / "advert.png").string();
        ASSERT_TRUE(renderer->SaveScreenshot(png));
        rendertest::Keep(png, "advert-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        rendertest::Image image = rendertest::LoadPng(png);
        ASSERT_TRUE(image.ok);
        // The game's pink shows dimmed at the top; the card is cream where nothing is drawn on it.
        auto dim = image.At(w / 2, 2);
        // The clear colour has red at 255, so a value under 170 means that more than a third of it
        // is taken away.
        EXPECT_LT(dim.r, 170);
        float s = card->canvas()->scaleFactor();
        // Samples 40 canvas units in from the card's left edge at half its height. Image rows
        // count from the top, hence the flip of y.
        auto cream = image.At(static_cast<int>((r.x + 40) * s), h - static_cast<int>((r.y + r.height / 2) * s));
        EXPECT_GT(cream.r, 240);
        EXPECT_GT(cream.g, 230);
        EXPECT_GT(cream.b, 215);

        // Watched: a check mark and the way on.
        engine.SetRenderer(nullptr);
        // 1.5 s and 4 s make 5.5 s, past the 5 s countdown.
        engine.RunSeconds(4);
        engine.SetRenderer(renderer.get());
        engine.Steps(1);
        EXPECT_TRUE(view->rewarded());
        EXPECT_TRUE(engine::FindObject("AdStandIn/Card/Continue"));
        ASSERT_TRUE(renderer->SaveScreenshot(png));
        rendertest::Keep(png, "advert-watched-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        view->Close();
    }
}

}  // namespace
