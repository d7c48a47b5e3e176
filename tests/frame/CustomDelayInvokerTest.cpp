// Countdown invokers on the headless engine.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "frame/CustomDelayInvoker.h"
#include "frame/InvokerAsync.h"

using namespace engine;
using HaldenTools::Invokers::CustomDelayInvoker;

namespace {
struct Holder : Component {};
struct Invokers : ::testing::Test {
    Engine engine;
    // Declared after the engine because members are initialised in order, and the engine has to
    // exist before an object is created.
    Holder* holder = GameObject::Create("holder")->AddComponent<Holder>();
    std::vector<std::pair<double, float>> ticks;
    std::vector<double> ends;
    // Records each tick with the engine time at which it came, and the time of each end. The
    // handlers stay connected across restarts, so a test clears the vectors between phases instead
    // of calling this again.
    void Watch(CustomDelayInvoker& inv) {
        inv.OnTick().Connect(Signal<float>::Handler::Anonymous([this](float s) { ticks.push_back({engine.time(), s}); }));
        inv.OnTimerEnd().Connect(Signal<>::Handler::Anonymous([this] { ends.push_back(engine.time()); }));
    }
};
}  // namespace

TEST_F(Invokers, CountsDownInWholeSeconds) {
    CustomDelayInvoker inv;
    Watch(inv);
    // Ticks come at 1, 2 and 3 s with 1.5, 0.5 and -0.5 left. The end waits for the whole second
    // at 3 s rather than firing at 2.5 s, and the last value is not clamped to zero.
    inv.SetDelay(2.5f).SetHolder(holder).Start();
    EXPECT_TRUE(inv.IsWorking());
    engine.RunSeconds(3.2f, 0.1f);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_FLOAT_EQ(ticks[0].second, 1.5f);
    EXPECT_FLOAT_EQ(ticks[2].second, -0.5f);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0], 3.0, 0.11);
    EXPECT_TRUE(inv.IsEnded());
    EXPECT_FALSE(inv.IsWorking());

    ticks.clear();
    ends.clear();
    inv.SetDelay(0).Start();  // nothing to count: ends at once, without a tick
    // No step has run since Start, so the end event fires inside that call.
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(Invokers, RestartWithinASecondKeepsOnlyTheSecondAndStopEndsSilently) {
    CustomDelayInvoker inv;
    Watch(inv);
    inv.SetDelay(3).SetHolder(holder).Start();
    engine.RunSeconds(0.5f, 0.1f);
    // The holder set before is kept. The first run would have ticked 0.5 s from here; a first tick
    // a full second after the restart shows that the old countdown is gone.
    inv.SetDelay(2).Start();
    double restart = engine.time();
    engine.RunSeconds(3.0f, 0.1f);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_NEAR(ticks[0].first - restart, 1.0, 0.11);
    EXPECT_EQ(ends.size(), 1u);

    ticks.clear();
    ends.clear();
    inv.SetDelay(5).Start();
    engine.RunSeconds(1.5f, 0.1f);
    inv.Stop();
    engine.RunSeconds(5, 0.1f);
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_TRUE(ends.empty());
    // Stop clears the remaining time, yet IsEnded stays false: it reports only a countdown that
    // ran out.
    EXPECT_FLOAT_EQ(inv.SecondsLeft(), 0);
    EXPECT_FALSE(inv.IsEnded());
}

TEST_F(Invokers, PauseStretchesTheCountdownAndTheNextTickComesAtOnce) {
    CustomDelayInvoker inv;
    Watch(inv);
    inv.SetDelay(3).SetHolder(holder).Start();
    engine.RunSeconds(0.5f, 0.1f);
    inv.IsPaused = true;
    engine.RunSeconds(10, 0.1f);
    EXPECT_TRUE(ticks.empty());
    inv.IsPaused = false;
    // The pause lasts from 0.5 s to 10.5 s. The first second has long passed by then, so the first
    // step after it ticks at 10.6 s, and the other two seconds bring the end to 12.6 s.
    engine.Step(0.1f);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_NEAR(ticks[0].first, 10.6, 0.11);
    engine.RunSeconds(3, 0.1f);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0], 12.6, 0.15);
}

TEST_F(Invokers, AHolderThatGoesInactiveEndsTheCountdownWithoutEndEvent) {
    CustomDelayInvoker inv;
    Watch(inv);
    inv.SetDelay(2).SetHolder(holder).Start();
    // Nobody calls Stop here; losing its active holder is enough to halt the invoker.
    holder->gameObject()->SetActive(false);
    engine.RunSeconds(3, 0.1f);
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(inv.IsEnded());
    EXPECT_FALSE(inv.IsWorking());
}

TEST_F(Invokers, AsyncTickersTickForTheirWorkingTimeOrUntilStopped) {
    // Working for 1 s at intervals of 0.25 s gives 1 / 0.25 = 4 ticks. The 0.5 passed to Start is
    // a delay before them, so nothing has ticked at 0.4 s.
    HaldenFramework::Invokers::CustomDelayInvokerAsync timed(1.0f, 0.25f);
    int ticks = 0, stops = 0;
    timed.OnTick().Connect(Signal<>::Handler::Anonymous([&] { ++ticks; }));
    timed.OnStop().Connect(Signal<>::Handler::Anonymous([&] { ++stops; }));
    timed.Start(0.5f);
    engine.RunSeconds(0.4f, 0.05f);
    EXPECT_EQ(ticks, 0);
    engine.RunSeconds(2, 0.05f);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(timed.IsRunning());

    HaldenFramework::Invokers::CustomInfinityInvokerAsync endless(0.5f);
    int beats = 0;
    endless.OnTick().Connect(Signal<>::Handler::Anonymous([&] { ++beats; }));
    LogCapture logs;
    // Without a start delay the first beat does not wait for an interval: beats at about 0, 0.5,
    // 1, 1.5 and 2 s make five.
    endless.Start(0);
    engine.RunSeconds(2.1f, 0.05f);
    EXPECT_EQ(beats, 5);
    endless.Stop();
    engine.Step(0.05f);
    EXPECT_TRUE(logs.Contains("Infinity invoker is canceled"));
    // Two more seconds would have brought about four further beats.
    engine.RunSeconds(2, 0.05f);
    EXPECT_EQ(beats, 5);
}
