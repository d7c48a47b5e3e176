// The frame order the game's timing relies on, and where each kind of routine resumes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Scheduler.h"
#include "engine/Tween.h"

using namespace engine;

namespace {
// Pins down the order of component callbacks, routine resumptions, scheduled actions and tweens
// within a frame, and when creation, activation and destruction take effect. Components and
// routines write their names through Note into the fixture's log, and the tests compare or count
// the entries after a step or after a direct call. Much of this happens outside a frame, where
// creating, activating or destroying an object runs its callbacks before the call returns.
std::vector<std::string>* g_log = nullptr;
void Note(const std::string& s) {
    // The check matters because TearDown clears the pointer before the fixture's engine is
    // destroyed: a callback coming that late is dropped instead of writing through null.
    if (g_log) g_log->push_back(s);
}

class Recorder : public Component {
public:
    std::string id = "r";
    void Awake() override { Note(id + ".Awake"); }
    void OnEnable() override { Note(id + ".OnEnable"); }
    void Start() override { Note(id + ".Start"); }
    void Update() override { Note(id + ".Update"); }
    void LateUpdate() override { Note(id + ".LateUpdate"); }
    void OnDisable() override { Note(id + ".OnDisable"); }
    void OnDestroy() override { Note(id + ".OnDestroy"); }
};

Routine NextFrameRoutine() {
    co_await NextFrame();
    Note("routine.NextFrame");
}
Routine EndOfFrameRoutine() {
    co_await EndOfFrame();
    Note("routine.EndOfFrame");
}
Routine WaitRoutine() {
    // One millisecond is shorter than the 1/60 s step, so the wait is already over in the first
    // frame.
    co_await Wait(0.001f);
    Note("routine.Wait");
}
// The routine keeps only the pointer, so the caller's flag has to live until the condition has
// been met.
Routine UntilRoutine(const bool* flag) {
    co_await Until([flag] { return *flag; });
    Note("routine.Until");
}

struct FrameOrder : ::testing::Test {
    std::vector<std::string> log;
    Engine engine;
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
};
}  // namespace

TEST_F(FrameOrder, CallbacksAndResumePointsFollowTheDocumentedOrder) {
    GameObject* go = GameObject::Create("host");
    auto* r = go->AddComponent<Recorder>();
    // Outside a BuildScope, AddComponent runs Awake and OnEnable before it returns; Start waits
    // for the first step.
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    log.clear();

    bool flag = true;
    r->StartRoutine(NextFrameRoutine());
    r->StartRoutine(EndOfFrameRoutine());
    r->StartRoutine(WaitRoutine());
    r->StartRoutine(UntilRoutine(&flag));
    engine.scheduler().AfterFrames(1, [] { Note("scheduler"); });
    // The tween lasts a second and the test steps once, so its update is noted exactly once.
    engine.tweens().Value(0, 1, 1, [](float) {}).OnUpdate([] { Note("tween"); }).SetLoops(1);

    engine.Step(1.0f / 60);
    // The routines resume between Update and LateUpdate, except the one waiting for the end of the
    // frame, which comes after LateUpdate. All four were started before the step, so NextFrame
    // here means the very next step.
    std::vector<std::string> expected = {"r.Start",         "r.Update",     "routine.NextFrame", "routine.Wait",
                                         "routine.Until",   "scheduler",    "tween",             "r.LateUpdate",
                                         "routine.EndOfFrame"};
    EXPECT_EQ(log, expected);
}

TEST_F(FrameOrder, DestructionIsDeferredToTheEndOfTheFrameAndHandlesEmptyOnlyThen) {
    GameObject* go = GameObject::Create("victim");
    auto* r = go->AddComponent<Recorder>();
    Handle<GameObject> handle(go);
    Handle<Recorder> compHandle(r);
    // Uses up the victim's Start, so that the log of the next frame holds only its update and its
    // destruction.
    engine.Step(1.0f / 60);

    struct Killer : Component {
        Handle<GameObject> target;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            if (!target) return;
            Destroy(target.get());
            // Read in the same Update as the Destroy call: the handle must still be filled here
            // and empty only once the step has ended.
            sawAliveAfterDestroy = static_cast<bool>(target);
        }
    };
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    killer->target = go;
    log.clear();
    engine.Step(1.0f / 60);
    EXPECT_TRUE(killer->sawAliveAfterDestroy);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(compHandle);
    // The victim updated before the killer (creation order), got no late update
    // once doomed, and went at the end.
    EXPECT_EQ(log, (std::vector<std::string>{"r.Update", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(FrameOrder, BuildScopeLetsFieldsBeSetBeforeAwake) {
    struct Configured : Component {
        int value = 0;
        // Tells three outcomes apart: -1 if Awake never ran, 0 if it ran before the field was set,
        // 7 if it ran afterwards as it should.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    Prefab prefab("thing", [](GameObject& go) { go.AddComponent<Configured>()->value = 7; });
    GameObject* go = prefab.Instantiate();
    EXPECT_EQ(go->GetComponent<Configured>()->seenInAwake, 7);
}

TEST_F(FrameOrder, ActivationWakesInactiveChildrenAndStartsThemBeforeTheirFirstUpdate) {
    GameObject* parent = GameObject::Create("parent");
    // The parent is switched off before the child exists, so the child's Awake is held back. That
    // also leaves time to set the recorder's id before its first entry.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform());
    auto* r = child->AddComponent<Recorder>();
    r->id = "c";
    EXPECT_TRUE(log.empty());
    engine.Step(1.0f / 60);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    // SetActive runs the held-back callbacks before it returns, with no step needed.
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    log.clear();
    engine.Step(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Start", "c.Update", "c.LateUpdate"}));
    log.clear();
    parent->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(FrameOrder, ObjectsCreatedDuringUpdateStartNextFrameAndChangingTheTreeIsSafe) {
    struct Spawner : Component {
        int frames = 0;
        void Update() override {
            ++frames;
            // Adds fifty components while the engine is going through its updates. The id is set
            // only after AddComponent returns, so the checks look at Start and Update, which come
            // later.
            for (int i = 0; i < 50; ++i) GameObject::Create("spawned")->AddComponent<Recorder>()->id = "s";
        }
    };
    GameObject::Create("spawner")->AddComponent<Spawner>();
    log.clear();
    engine.Step(1.0f / 60);
    EXPECT_EQ(std::count(log.begin(), log.end(), "s.Update"), 0);
    log.clear();
    engine.Step(1.0f / 60);
    // By now the spawner has run twice and made 100 objects. Only the 50 from the frame before may
    // start and update; those made in this frame wait again.
    EXPECT_EQ(std::count(log.begin(), log.end(), "s.Start"), 50);
    EXPECT_EQ(std::count(log.begin(), log.end(), "s.Update"), 50);
}

TEST_F(FrameOrder, DestroyingFromAwakeOutsideAFrameWaitsUntilTheCallbackIsOver) {
    struct SelfDestruct : Component {
        void Awake() override { Destroy(gameObject()); }
        void OnEnable() override { Note("enabled"); }
    };
    log.clear();
    Handle<GameObject> go(GameObject::Create("doomed"));
    go->AddComponent<SelfDestruct>();
    EXPECT_FALSE(go);  // gone once the engine's call was over
    {
        BuildScope scope;
        Handle<GameObject> built(GameObject::Create("built"));
        built->AddComponent<SelfDestruct>();
        // The inner handle ends with the block, so it is copied out to be checked after the scope
        // has closed.
        go = built;
    }
    EXPECT_FALSE(go);
    // Each was enabled after its Awake and disabled when it went.
    EXPECT_EQ(std::count(log.begin(), log.end(), "enabled"), 2);
}

TEST_F(FrameOrder, AChildDestroyedByItsParentsDisableGoesOnceWithItsParent) {
    // The parent's clean-up destroys a child while the parent itself is going,
    // outside a frame and inside one: the child goes with the parent, once.
    struct CleansUp : Component {
        Handle<GameObject> child;
        // Runs while the parent is already being destroyed, so the child is reached twice: through
        // this call and as part of its parent's tree.
        void OnDisable() override { Destroy(child.get()); }
    };
    for (bool inFrame : {false, true}) {
        SCOPED_TRACE(inFrame ? "in a frame" : "outside a frame");
        log.clear();
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child", &parent->transform());
        child->AddComponent<Recorder>()->id = "child";
        parent->AddComponent<CleansUp>()->child = child;
        Handle<GameObject> kept(child);
        if (inFrame) {
            struct Destroyer : Component {
                Handle<GameObject> target;
                void Update() override { Destroy(target.get()); }
            };
            GameObject::Create("destroyer")->AddComponent<Destroyer>()->target = parent;
            engine.Step(1.0f / 60);
        } else {
            // There is no step on this path: the checks below rely on Destroy having finished by
            // the time it returns.
            Destroy(parent);
        }
        EXPECT_FALSE(kept);
        EXPECT_EQ(std::count(log.begin(), log.end(), "child.OnDestroy"), 1);
    }
}

TEST_F(FrameOrder, AnObjectDestroyedUnderAHiddenParentIsNotEnabledOnItsWayOut) {
    log.clear();
    GameObject* hidden = GameObject::Create("hidden");
    GameObject* child = GameObject::Create("child", &hidden->transform());
    child->AddComponent<Recorder>()->id = "child";
    // The child was awake and enabled until now. Hiding its parent disables it, and that entry is
    // cleared, so the destruction must add only OnDestroy, with neither a second OnDisable nor an
    // OnEnable.
    hidden->SetActive(false);
    log.clear();
    Destroy(child);
    EXPECT_EQ(log, (std::vector<std::string>{"child.OnDestroy"}));
}
