// The app's life as components hear it: focus and pause changes in input order,
// once per change, and the quit callbacks at the end of the frame that asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

// Checks which application callbacks components hear, how often and in what order, by having
// listeners append strings to one shared log and comparing it with the expected sequence. Input
// events and quit requests take effect while the engine steps, so the tests step it before they
// read the log. Listeners write through this pointer without checking it, so it has to be set
// before the first step.
std::vector<std::string>* g_log = nullptr;

class Listener : public Component {
public:
    std::string id = "a";
    bool quitInUpdate = false;
    void Update() override {
        if (quitInUpdate) Engine::Current().RequestQuit();
    }
    void LateUpdate() override { g_log->push_back(id + ".LateUpdate"); }
    void OnApplicationFocus(bool focus) override { g_log->push_back(id + (focus ? ".focus" : ".blur")); }
    void OnApplicationPause(bool paused) override { g_log->push_back(id + (paused ? ".pause" : ".resume")); }
    void OnApplicationQuit() override { g_log->push_back(id + ".quit"); }
};

Routine AtEndOfFrame() {
    co_await EndOfFrame();
    g_log->push_back("endOfFrame");
}

struct AppLife : ::testing::Test {
    std::vector<std::string> log;
    // Members are built in declaration order, so the engine exists before GameObject::Create runs
    // for a and b below.
    Engine engine;
    Listener* a = GameObject::Create("a")->AddComponent<Listener>();
    Listener* b = GameObject::Create("b")->AddComponent<Listener>();
    void SetUp() override {
        g_log = &log;
        b->id = "b";
        // Gets the first frame out of the way; its LateUpdate entries are then cleared so that a
        // test sees only its own frame.
        engine.Step(1.0f / 60);
        log.clear();
    }
    void TearDown() override { g_log = nullptr; }
    void Push(std::initializer_list<Kind> kinds) {
        for (Kind k : kinds) engine.PushInput(InputEvent{k, {}, 0});
    }
};

}  // namespace

TEST_F(AppLife, FocusAndPauseReachEnabledComponentsOncePerChangeInOrder) {
    b->SetEnabled(false);
    // The second FocusLost and the last Resumed change nothing, so six events give four callbacks.
    // b is disabled and adds no entry, not even a LateUpdate.
    Push({Kind::FocusLost, Kind::FocusLost, Kind::Paused, Kind::Resumed, Kind::FocusGained, Kind::Resumed});
    engine.Step(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"a.blur", "a.pause", "a.resume", "a.focus", "a.LateUpdate"}));
    EXPECT_FALSE(engine.paused());
    EXPECT_TRUE(engine.hasFocus());
}

TEST(AppQuit, QuitCallbacksRunOnceAtTheEndOfTheFrameThatAskedThenTheLoopMayStop) {
    for (bool fromPlatform : {false, true}) {
        SCOPED_TRACE(fromPlatform ? "window closed" : "asked by the game");
        std::vector<std::string> log;
        g_log = &log;
        {
            // Lives in an inner block so that it is destroyed while the log and g_log are still
            // valid, and each way of quitting gets a fresh engine.
            Engine engine;
            auto* a = GameObject::Create("a")->AddComponent<Listener>();
            engine.Step(1.0f / 60);
            log.clear();
            a->StartRoutine(AtEndOfFrame());
            if (fromPlatform) engine.PushInput(InputEvent{Kind::Quit, {}, 0});
            else a->quitInUpdate = true;
            EXPECT_FALSE(engine.hasQuit());
            engine.Step(1.0f / 60);
            EXPECT_EQ(log, (std::vector<std::string>{"a.LateUpdate", "endOfFrame", "a.quit"}));
            EXPECT_TRUE(engine.hasQuit());
            engine.Step(1.0f / 60);  // a loop that went on would not hear it again
            EXPECT_EQ(std::count(log.begin(), log.end(), "a.quit"), 1);
        }
        g_log = nullptr;
    }
}
