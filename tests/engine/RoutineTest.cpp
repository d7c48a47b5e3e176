// Routines: lifetime with their host, stopping by handle, nesting, errors, tasks and cancellation.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"

using namespace engine;

namespace {
// Steps the engine frame by frame and checks when routines resume, stop or fail. Some are started
// on a component and end with it, others are engine tasks with no host, and the last test covers
// the scheduler's delayed actions. The routines report through pointers to variables of the test,
// which have to outlive them. The time step is passed in explicitly, so the expected counts and
// times are exact.
struct Host : Component {};

// Never ends by itself, so it shows whether something else stopped it. The wait comes before the
// count, so nothing is counted until the first step after the start.
Routine Ticker(int* ticks) {
    for (;;) {
        co_await NextFrame();
        ++*ticks;
    }
}

// Each wait begins when the one before it ends, so the times add up to 0.5, 1.0 and 1.5 s after
// the start.
Routine TimedSteps(std::vector<double>* times) {
    for (int i = 0; i < 3; ++i) {
        co_await Wait(0.5f);
        times->push_back(Engine::Current().time());
    }
}

// Adds 10 where the parent adds 1, so a total of 11 shows that both ran to the end.
Routine Child(int* value) {
    co_await NextFrame();
    *value += 10;
}

Routine Parent(int* value, bool* finished) {
    co_await Child(value);
    *value += 1;
    *finished = true;
}

// Throws after a wait, so the error comes up while a frame is resuming the routine and not in the
// call that starts it.
Routine Thrower() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Routine CatchChild(bool* caught) {
    // The child's error surfaces at the co_await, so an ordinary try block around it is enough.
    try {
        co_await Thrower();
    } catch (const std::runtime_error&) {
        *caught = true;
    }
}

struct Routines : ::testing::Test {
    Engine engine;
    const float dt = 1.0f / 60;
};
}  // namespace

TEST_F(Routines, StopWhenTheHostBecomesInactiveAndNeverResumeOnADestroyedHost) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int ticks = 0;
    host->StartRoutine(Ticker(&ticks));
    engine.Steps(3, dt);
    EXPECT_EQ(ticks, 3);

    host->gameObject()->SetActive(false);
    engine.Steps(3, dt);
    EXPECT_EQ(ticks, 3);
    host->gameObject()->SetActive(true);  // reactivation does not restart it
    engine.Steps(2, dt);
    EXPECT_EQ(ticks, 3);

    int ticks2 = 0;
    host->StartRoutine(Ticker(&ticks2));
    // Destroyed before any step, while the routine is still in its first wait, so it never gets to
    // count.
    Destroy(host->gameObject());
    engine.Steps(3, dt);
    EXPECT_EQ(ticks2, 0);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    host->gameObject()->SetActive(false);
    // Must exist before the start below, so that it catches the message logged there.
    LogCapture logs;
    int ticks = 0;
    RoutineRef ref = host->StartRoutine(Ticker(&ticks));
    EXPECT_FALSE(ref.Running());
    EXPECT_TRUE(logs.ContainsPart("inactive"));
}

TEST_F(Routines, StopByHandleAndWaitsOfGameTime) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int ticks = 0;
    RoutineRef ref = host->StartRoutine(Ticker(&ticks));
    engine.Step(dt);
    EXPECT_TRUE(ref.Running());
    // The handle reports the stop at once, without waiting for a step.
    host->StopRoutine(ref);
    EXPECT_FALSE(ref.Running());
    engine.Steps(2, dt);
    EXPECT_EQ(ticks, 1);

    std::vector<double> times;
    host->StartRoutine(TimedSteps(&times));
    engine.RunSeconds(2.0f, 0.1f);
    ASSERT_EQ(times.size(), 3u);
    // The start is found by going back from the end of the two-second run, since the engine has
    // already been stepped above.
    double start = engine.time() - 2.0;
    EXPECT_NEAR(times[0] - start, 0.5, 1e-6);
    EXPECT_NEAR(times[2] - start, 1.5, 1e-6);
}

TEST_F(Routines, AwaitingARoutineResumesWhenItFinishesAndPassesItsErrorOn) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    int value = 0;
    bool finished = false;
    host->StartRoutine(Parent(&value, &finished));
    EXPECT_EQ(value, 0);
    engine.Step(dt);
    // The child finishes and the parent goes on within the same step; waiting on a routine costs
    // no extra frame.
    EXPECT_EQ(value, 11);
    EXPECT_TRUE(finished);

    bool caught = false;
    host->StartRoutine(CatchChild(&caught));
    engine.Step(dt);
    EXPECT_TRUE(caught);

    LogCapture logs;
    // No routine awaits this one, so its error goes to the log and the step returns normally.
    host->StartRoutine(Thrower());
    engine.Step(dt);
    EXPECT_TRUE(logs.ContainsPart("boom"));
}

TEST_F(Routines, ARoutineThatDeactivatesItsOwnHostStopsSafely) {
    struct SelfStopper : Component {
        int after = 0;
        Routine Run() {
            co_await NextFrame();
            gameObject()->SetActive(false);
            ++after;  // still runs: the frame is freed only after this resume returns
            // The host is inactive by now, so this wait is never resumed and the count stays at 1.
            co_await NextFrame();
            ++after;
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
    s->StartRoutine(s->Run());
    engine.Steps(3, dt);
    EXPECT_EQ(s->after, 1);
}

TEST_F(Routines, TasksWithoutAHostAndCancellableWaits) {
    CancellationSource cts;
    std::vector<bool> results;
    // Token and pointer are parameters, which a coroutine keeps in its own frame; captures would
    // stay in the lambda object instead.
    auto task = [](CancellationToken token, std::vector<bool>* out) -> Routine {
        // The wait gives true when its time has run out and false when it was cancelled.
        out->push_back(co_await WaitCancellable(1.0f, token));
        out->push_back(co_await WaitCancellable(5.0f, token));
    };
    RoutineRef ref = engine.StartTask(task(cts.Token(), &results));
    // Long enough for the first wait of 1 s, but only a little way into the second of 5 s.
    engine.RunSeconds(1.2f, 0.1f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0]);
    cts.Cancel();
    // One step is enough for the cancelled wait to return false, after which the routine runs off
    // its end.
    engine.Step(0.1f);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[1]);
    EXPECT_FALSE(ref.Running());

    int ticks = 0;
    RoutineRef t2 = engine.StartTask(Ticker(&ticks));
    engine.Steps(2, dt);
    engine.StopTask(t2);
    engine.Steps(2, dt);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Routines, SchedulerRunsAfterFramesOrSecondsAndDropsActionsOfDestroyedOwners) {
    std::vector<int> ran;
    engine.scheduler().AfterFrames(5, [&] { ran.push_back(engine.frameCount()); });
    // The minus sign tells this entry from the frame-based one: 1 s at 60 steps a second gives
    // -60.
    engine.scheduler().AfterSeconds(1.0f, [&] { ran.push_back(-engine.frameCount()); });
    auto* owner = GameObject::Create("owner")->AddComponent<Host>();
    // The owner is destroyed before two frames have passed, so 999 must not appear in the result.
    engine.scheduler().AfterFrames(2, [&] { ran.push_back(999); }, owner);
    Destroy(owner->gameObject());
    engine.Steps(70, dt);
    EXPECT_EQ(ran, (std::vector<int>{5, -60}));
}
