// Scenes: builders, single and background loads held until permitted, survivors, the change event.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/GameObject.h"

using namespace engine;

namespace {
// Registers two small scenes and checks what is destroyed, kept and reported when one replaces the
// other. A load asked for between frames takes effect at once, one asked for inside a frame waits
// for its end, and a background load waits for permission. Objects made by a scene's builder go
// with that scene, and the marker counts such losses. Handles tell whether an object is still
// there, since they turn false once it is destroyed.
struct Marker : Component {
    static int destroyed;
    void OnDestroy() override { ++destroyed; }
};
int Marker::destroyed = 0;

struct Scenes : ::testing::Test {
    Engine engine;
    void SetUp() override {
        // The counter is static and outlives each engine, so without this one test would see the
        // losses of another.
        Marker::destroyed = 0;
        engine.scenes().RegisterScene("a", [](Scene&) { GameObject::Create("inA")->AddComponent<Marker>(); });
        engine.scenes().RegisterScene("b", [](Scene&) {
            GameObject::Create("inB")->SetTag("thing");
        });
    }
};
}  // namespace

TEST_F(Scenes, SingleLoadReplacesTheSceneButKeepsSurvivors) {
    std::vector<std::string> changes;
    engine.scenes().activeSceneChanged.Connect(Signal<Scene*, Scene*>::Handler::Anonymous(
        [&](Scene*, Scene* now) { changes.push_back(now->name()); }));
    engine.scenes().LoadScene("a");
    GameObject* keeper = GameObject::Create("keeper");
    // The keeper was made while "a" was active and would otherwise be destroyed with it.
    DontDestroyOnLoad(keeper);
    Handle<GameObject> inA(FindObject("inA"));
    ASSERT_TRUE(inA);

    // An object of scene "a" put under the survivor goes with it.
    Handle<GameObject> adopted(GameObject::Create("adopted"));
    adopted->transform().SetParent(&keeper->transform());

    engine.scenes().LoadScene("b");
    EXPECT_TRUE(adopted);
    EXPECT_FALSE(inA);
    // Shows that the object was properly destroyed, with OnDestroy called once, and not merely
    // hidden from lookup.
    EXPECT_EQ(Marker::destroyed, 1);
    EXPECT_NE(FindObject("keeper"), nullptr);
    EXPECT_NE(FindWithTag("thing"), nullptr);
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "b");
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Scenes, BackgroundLoadHoldsAtNinetyPercentUntilPermitted) {
    engine.scenes().LoadScene("a");
    auto op = engine.scenes().LoadSceneAsync("b");
    // Set before any frame runs, so the load has no chance to switch scenes first.
    op->allowSceneActivation = false;
    engine.Steps(10);
    // Progress stops here however many frames pass, and "a" stays the active scene meanwhile.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "a");

    op->allowSceneActivation = true;
    // A single step after permission finishes the load.
    engine.Step(1.0f / 60);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "b");
}

TEST_F(Scenes, LoadRequestedDuringAFrameHappensAtItsEnd) {
    engine.scenes().LoadScene("a");
    struct Loader : Component {
        // Points to a variable of the test, because the loader itself is gone by the time the
        // result is read.
        bool* stillInA = nullptr;
        void Update() override {
            // Returns with "a" still in place, so the lookup right after it finds the old object
            // and this component can finish its Update.
            Engine::Current().scenes().LoadScene("b");
            *stillInA = FindObject("inA") != nullptr;
        }
    };
    bool stillInA = false;
    Handle<Loader> loader = GameObject::Create("loader")->AddComponent<Loader>();
    // Needed before the step, as Update writes through the pointer without a check.
    loader->stillInA = &stillInA;
    engine.Step(1.0f / 60);
    EXPECT_TRUE(stillInA);
    EXPECT_FALSE(loader);  // it went with scene "a"
    EXPECT_EQ(FindObject("inA"), nullptr);
    EXPECT_NE(FindObject("inB"), nullptr);
}
