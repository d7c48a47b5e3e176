// The windowed loop's time on a still screen: it sleeps until what is due,
// steps then with the whole time slept, and clamps frames that follow each other.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "app/LoopTimer.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/TweenShortcuts.h"

namespace {

using Clock = app::LoopTimer::Clock;
using std::chrono::milliseconds;

class Host : public engine::Component {};

}  // namespace

TEST(LoopTimer, AStillScreenSleepsUntilItsRoutineIsDueAndThenStepsWithTheTimeSlept) {
    engine::Engine engine;
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    bool resumed = false;
    host->StartRoutine([](bool& done) -> engine::Routine {
        co_await engine::Wait(2.0f);
        done = true;
    }(resumed));
    Clock::time_point t = Clock::now();
    app::LoopTimer timer(t);
    engine.Steps(3, 1.0f / 60);  // the new object's frames
    t += milliseconds(50);
    timer.Step(t);
    const double due = 2.0 - 3.0 / 60;

    EXPECT_NEAR(timer.SleepBefore(engine, t), due, 1e-6);
    // Woken early by nothing: not due; the sleep left is shorter by what passed.
    t += milliseconds(500);
    EXPECT_FALSE(timer.Due(engine, t, false));
    EXPECT_NEAR(timer.SleepBefore(engine, t), due - 0.5, 1e-6);
    // An event is always due, but the sleep before it counts in full.
    EXPECT_TRUE(timer.Due(engine, t, true));
    // At the due time: one step of everything slept, and the routine resumes.
    t += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(due - 0.5));
    ASSERT_TRUE(timer.Due(engine, t, false));
    float dt = timer.Step(t);
    EXPECT_NEAR(dt, due, 1e-3);
    engine.Step(dt);
    EXPECT_TRUE(resumed);

    // Nothing else is due: the loop may sleep for good.
    engine.Steps(3, 1.0f / 60);
    EXPECT_EQ(timer.SleepBefore(engine, t), std::numeric_limits<double>::infinity());
}

TEST(LoopTimer, FramesThatFollowEachOtherAreClampedWhileSomethingMoves) {
    engine::Engine engine;
    engine::GameObject* go = engine::GameObject::Create("mover");
    engine::Tweens::Move(go->transform(), {5, 0, 0}, 1.0f);
    Clock::time_point t = Clock::now();
    app::LoopTimer timer(t);
    EXPECT_EQ(timer.SleepBefore(engine, t), 0);
    t += milliseconds(400);  // a slow frame
    EXPECT_FLOAT_EQ(timer.Step(t), static_cast<float>(app::LoopTimer::LongestFrame));
    t += milliseconds(16);
    EXPECT_EQ(timer.SleepBefore(engine, t), 0);
    EXPECT_NEAR(timer.Step(t), 0.016f, 1e-4);
}
