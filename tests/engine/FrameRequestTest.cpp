// Asking for frames: a still scene is neither drawn nor stepped; everything
// that moves is drawn at full rate; a change nobody asked for is caught.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Render.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "engine/TweenShortcuts.h"

using namespace engine;

namespace {

constexpr float Frame = 1.0f / 60;

// A white square in front of a camera (made with the first square).
SpriteRenderer* Square(const char* name) {
    if (!Camera::main()) {
        GameObject* cam = GameObject::Create("camera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
    }
    GameObject* go = GameObject::Create(name);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create("white", Texture::White(), 1);
    return sr;
}

// Slides to the right in Update, asking for its frames or not.
class Drifter : public Component {
public:
    bool asks = true;

protected:
    void Update() override {
        Vec3 p = transform().position();
        transform().SetPosition({p.x + 0.1f, p.y, p.z});
        if (asks) Engine::Current().RequestFrame();
    }
};

// A component that only starts routines, so the scene gets no other reason to draw.
class Host : public Component {};

// Steps `frames` frames and gives which of them were drawn.
std::vector<bool> Drawn(Engine& engine, int frames) {
    std::vector<bool> drawn;
    for (int i = 0; i < frames; ++i) {
        engine.Step(Frame);
        drawn.push_back(engine.lastFrameDrawn());
    }
    return drawn;
}

int Count(const std::vector<bool>& v, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from; i < to && i < v.size(); ++i) n += v[i] ? 1 : 0;
    return n;
}

}  // namespace

TEST(FrameRequests, AStillSceneIsNotDrawnAndTheLoopSleepsUntilSomethingIsDue) {
    Engine engine;
    NullRenderer renderer;
    engine.SetRenderer(&renderer);
    Square("still");
    engine.Steps(3, Frame);
    EXPECT_FALSE(engine.lastFrameDrawn());
    EXPECT_EQ(engine.SecondsUntilNextFrame(), std::numeric_limits<double>::infinity());
    int drawn = renderer.FramesRendered();
    engine.Steps(100, Frame);
    EXPECT_EQ(renderer.FramesRendered(), drawn);

    // A routine waiting on game time wakes the loop when it is due, at the game's speed.
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    host->StartRoutine([]() -> Routine { co_await Wait(2.0f); }());
    engine.Step(Frame);
    engine.Step(Frame);
    EXPECT_NEAR(engine.SecondsUntilNextFrame(), 2.0 - 2 * Frame, 1e-4);
    engine.timeScale = 0.5f;
    EXPECT_NEAR(engine.SecondsUntilNextFrame(), 2 * (2.0 - 2 * Frame), 1e-4);
    engine.timeScale = 1;

    // A routine waiting on a condition is looked at a few times a second.
    host->StartRoutine([]() -> Routine { co_await Until([] { return false; }); }());
    EXPECT_NEAR(engine.SecondsUntilNextFrame(), Engine::ConditionPollSeconds, 1e-9);
    host->StopAllRoutines();

    // Scheduled actions and frames asked for later do the same; the soonest wins.
    engine.scheduler().AfterSeconds(1.0f, [] {});
    engine.RequestFrameIn(0.25);
    EXPECT_NEAR(engine.SecondsUntilNextFrame(), 0.25, 1e-6);
    engine.Step(0.25f);
    EXPECT_TRUE(engine.lastFrameDrawn());
}

TEST(FrameRequests, EverythingThatMovesIsDrawnEveryFrameUntilItRests) {
    struct Case {
        const char* what;
        std::function<void(SpriteRenderer&)> start;
        float seconds;  // how long it moves
    };
    std::vector<Case> cases = {
        {"a tween", [](SpriteRenderer& s) { Tweens::Move(s.transform(), {5, 0, 0}, 0.5f); }, 0.5f},
        {"a delayed tween, drawn once it plays",
         [](SpriteRenderer& s) { Tweens::Fade(s, 0, 0.25f).SetDelay(0.25f); }, 0.5f},
        {"a routine moving each frame",
         [](SpriteRenderer& s) {
             s.gameObject()->AddComponent<Host>()->StartRoutine([](Handle<SpriteRenderer> sr) -> Routine {
                 for (int i = 0; i < 30 && sr; ++i) {
                     sr->transform().SetPosition({i * 0.1f, 0, 0});
                     co_await NextFrame();
                 }
             }(&s));
         },
         0.5f},
        {"a routine moving at the end of each frame",
         [](SpriteRenderer& s) {
             s.gameObject()->AddComponent<Host>()->StartRoutine([](Handle<SpriteRenderer> sr) -> Routine {
                 for (int i = 0; i < 30 && sr; ++i) {
                     sr->transform().SetPosition({i * 0.1f, 0, 0});
                     co_await EndOfFrame();
                 }
             }(&s));
         },
         0.5f},
        {"an animator playing a clip",
         [](SpriteRenderer& s) {
             auto clip = AnimationClip::Create("Slide", 0.5f);
             clip->Scale("", {{0, {1, 1}}, {0.5f, {2, 2}}});
             auto controller = std::make_shared<AnimatorController>();
             controller->AddState("Slide", clip);
             s.gameObject()->AddComponent<Animator>()->SetController(controller);
         },
         0.5f},
        {"a particle burst",
         [](SpriteRenderer& s) {
             auto* p = s.gameObject()->AddComponent<ParticleSystem>();
             p->bursts = {{0, 10}};
             p->lifetime = {0.5f, 0.5f};
             p->duration = 0.25f;
             p->Play();
         },
         0.5f},
        {"an Update that asks", [](SpriteRenderer& s) { s.gameObject()->AddComponent<Drifter>(); },
         std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        NullRenderer renderer;
        engine.SetRenderer(&renderer);
        SpriteRenderer* s = Square("mover");
        engine.Steps(3, Frame);
        ASSERT_FALSE(engine.lastFrameDrawn());
        c.start(*s);
        const int moving = std::isinf(c.seconds) ? 90 : static_cast<int>(std::lround(c.seconds / Frame));
        std::vector<bool> drawn = Drawn(engine, moving + 30);
        // Every frame of the motion is drawn (a delay shows nothing until it ends).
        std::size_t from = std::string(c.what).find("delayed") != std::string::npos ? 16 : 0;
        EXPECT_EQ(Count(drawn, from, static_cast<std::size_t>(moving)), moving - static_cast<int>(from));
        if (std::isinf(c.seconds)) continue;
        // Then it rests: a frame or two to show the end, then nothing.
        EXPECT_LE(Count(drawn, static_cast<std::size_t>(moving), drawn.size()), 2);
        EXPECT_FALSE(drawn.back());
        EXPECT_GT(engine.SecondsUntilNextFrame(), 0);
    }
}

TEST(FrameRequests, InputAndChangesToTheSceneGetAFrame) {
    Engine engine;
    NullRenderer renderer;
    engine.SetRenderer(&renderer);
    SpriteRenderer* s = Square("thing");
    engine.Steps(3, Frame);
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a pointer moving", [&] { InputEvent e;
             e.position = {10, 10};
             engine.PushInput(e); }},
        {"the window losing its picture", [&] { InputEvent e;
             e.kind = InputEvent::Kind::Exposed;
             engine.PushInput(e); }},
        {"a new screen size", [&] { engine.SetScreenSize(300, 400); }},
        {"hiding", [&] { s->gameObject()->SetActive(false); }},
        {"showing", [&] { s->gameObject()->SetActive(true); }},
        {"a new object", [&] { Square("new"); }},
        {"a scheduled action", [&] { engine.scheduler().AfterFrames(1, [] {}); }},
        {"a main-thread post", [&] { engine.scheduler().PostToMainThread([] {}); }},
        {"an outside change that asks", [&] { engine.RequestFrame(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(engine.SecondsUntilNextFrame(), 0);
        std::vector<bool> drawn = Drawn(engine, 10);
        EXPECT_TRUE(drawn.front());
        EXPECT_LE(Count(drawn, 0, drawn.size()), 3);
        EXPECT_FALSE(drawn.back());
    }
}

TEST(FrameRequests, AChangeNobodyAskedForIsCaught) {
    {
        Engine engine;
        SpriteRenderer* s = Square("sneaky");
        engine.Steps(3, Frame);
        s->gameObject()->AddComponent<Drifter>()->asks = false;
        std::string fault;
        try {
            engine.Steps(10, Frame);
        } catch (const StillFrameFault& e) {
            fault = e.what();
        }
        EXPECT_NE(fault.find("'sneaky'"), std::string::npos) << fault;
    }
    {
        // The game does not build frames nobody asked for: the change would just not show.
        Engine engine;
        engine.framePolicy = Engine::FramePolicy::WhenAsked;
        SpriteRenderer* s = Square("sneaky");
        engine.Steps(3, Frame);
        s->gameObject()->AddComponent<Drifter>()->asks = false;
        engine.Steps(3, Frame);  // its arrival is drawn, then no more
        float drawnAt = engine.lastFrame().commands.at(0).vertices.at(0).x;
        EXPECT_NO_THROW(engine.Steps(10, Frame));
        EXPECT_FLOAT_EQ(engine.lastFrame().commands.at(0).vertices.at(0).x, drawnAt);
    }
}
