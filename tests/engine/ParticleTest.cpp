// Particle systems: the same seed gives the same particles, emission follows
// bursts, rate, duration and loop, and particles are drawn in the tree they sit in.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"

using namespace engine;

namespace {

constexpr float Frame = 1.0f / 60;

ParticleSystem* Confetti(GameObject* host, std::optional<std::uint64_t> seed) {
    auto* ps = host->AddComponent<ParticleSystem>();
    ps->seed = seed;
    ps->bursts = {{0, 40}};
    ps->lifetime = {1, 2};
    ps->startSpeed = {100, 300};
    ps->spread = 120;
    ps->gravity = {0, -400};
    ps->drag = 0.5f;
    ps->startSize = {10, 30};
    ps->startRotation = {0, 360};
    ps->spin = {-180, 180};
    ps->emitterSize = {200, 0};
    ps->colors = {Color::Hex(0xff8fb8), Color::Hex(0x8fe3cf), Color::Hex(0xb9a7f2)};
    return ps;
}

std::vector<float> Trace(const ParticleSystem& ps) {
    std::vector<float> out;
    for (const auto& p : ps.particles()) {
        out.insert(out.end(), {p.position.x, p.position.y, p.size, p.rotation, p.color.r, p.lifetime});
    }
    return out;
}

std::vector<const DrawCommand*> ParticleCommands(const Engine& engine) {
    std::vector<const DrawCommand*> out;
    for (const auto& c : engine.lastFrame().commands)
        if (c.what == "particles") out.push_back(&c);
    return out;
}

}  // namespace

TEST(Particles, TheSameSeedGivesTheSameParticlesAndAnotherSeedOthers) {
    Engine engine;
    auto run = [&](std::optional<std::uint64_t> seed) {
        GameObject* go = GameObject::Create("confetti");
        ParticleSystem* ps = Confetti(go, seed);
        engine.Steps(20);
        auto trace = Trace(*ps);
        Destroy(go);
        return trace;
    };
    auto first = run(7);
    ASSERT_EQ(first.size(), 40u * 6);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);

    // Unseeded systems draw their seed from the shared source, so seeding that repeats them too.
    Random::Shared().Seed(99);
    auto shared = run(std::nullopt);
    Random::Shared().Seed(99);
    EXPECT_EQ(run(std::nullopt), shared);
}

TEST(Particles, BurstsRateDurationAndLoopDecideWhatIsInTheAir) {
    Engine engine;
    GameObject* go = GameObject::Create("fountain");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->seed = 1;
    ps->duration = 1;
    ps->bursts = {{0, 10}, {0.5f, 5}};
    ps->rateOverTime = 30;
    ps->lifetime = {0.25f, 0.25f};

    struct Moment {
        float until;
        float count;
        bool alive;
    };
    auto expectTimeline = [&](std::initializer_list<Moment> moments) {
        for (const Moment& m : moments) {
            engine.RunSeconds(m.until - static_cast<float>(engine.time()));
            SCOPED_TRACE(m.until);
            EXPECT_NEAR(ps->particleCount(), m.count, 1);  // a frame's worth of rate either way
            EXPECT_EQ(ps->IsAlive(), m.alive);
        }
    };
    go->SetActive(true);  // plays on enable
    // Particles live a quarter second, so the rate keeps about 7.5 in the air.
    expectTimeline({{0.1f, 10 + 3, true},       // the first burst and 0.1 s of rate
                    {0.4f, 7.5f, true},         // the burst has gone
                    {0.55f, 5 + 7.5f, true},    // the second burst
                    {1.1f, 4.5f, true},         // the cycle is over; the last ones live out
                    {1.4f, 0, false}});
    EXPECT_FALSE(ps->isPlaying());

    // Looping: the next cycle bursts again. Stop lets the air clear; Clear empties it at once.
    ps->loop = true;
    ps->Play();
    expectTimeline({{2.3f, 7.5f, true}, {2.45f, 10 + 7.5f, true}});
    ps->Stop();
    expectTimeline({{2.75f, 0, false}});
    ps->Play();
    engine.Step(Frame);
    EXPECT_GT(ps->particleCount(), 0);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->IsAlive());  // still emitting
    go->SetActive(false);        // hiding ends it
    EXPECT_FALSE(ps->IsAlive());
}

TEST(Particles, DrawnInCanvasUnitsUnderACanvasAndInWorldUnitsElsewhere) {
    Engine engine;
    engine.SetScreenSize(540, 960);
    GameObject* cam = GameObject::Create("camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->orthographicSize = 5;  // 96 pixels a unit, (0, 0) at the centre

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();  // half scale: 540 x 960 pixels for 1080 x 1920 units
    GameObject* ui = GameObject::Create("ui-confetti", &canvas->transform());
    ui->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {200, 0}, {10, 10});
    auto* uiGroup = ui->AddComponent<CanvasGroup>();
    uiGroup->alpha = 0.5f;
    GameObject* world = GameObject::Create("fireworks");
    world->transform().SetLocalPosition({1, 2, 0});

    for (GameObject* host : {ui, world}) {
        auto* ps = host->AddComponent<ParticleSystem>();
        ps->seed = 3;
        ps->bursts = {{0, 1}};
        ps->startSpeed = {0, 0};
        ps->startSize = {10, 10};
        ps->lifetime = {1, 1};
        ps->alphaOverLifetime = {{0, 1}, {1, 0}};
        if (host == world) ps->startSize = {1, 1};
    }
    engine.Step(Frame);  // emitted
    engine.RunSeconds(0.5f);

    auto commands = ParticleCommands(engine);
    ASSERT_EQ(commands.size(), 2u);
    auto centre = [](const DrawCommand& c) {
        Vec2 sum;
        for (const auto& v : c.vertices) sum += Vec2{v.x, v.y};
        return sum / static_cast<float>(c.vertices.size());
    };
    const DrawCommand* worldCmd = commands[0]->source == "fireworks" ? commands[0] : commands[1];
    const DrawCommand* uiCmd = worldCmd == commands[0] ? commands[1] : commands[0];
    EXPECT_LT(worldCmd - &engine.lastFrame().commands[0], uiCmd - &engine.lastFrame().commands[0]);  // world first

    Vec2 w = centre(*worldCmd), u = centre(*uiCmd);
    EXPECT_NEAR(w.x, 270 + 96, 0.5f);
    EXPECT_NEAR(w.y, 480 - 2 * 96, 0.5f);
    EXPECT_NEAR(u.x, 270 + 100, 0.5f);
    EXPECT_NEAR(u.y, 480, 0.5f);
    EXPECT_NEAR(worldCmd->vertices[1].x - worldCmd->vertices[0].x, 96, 0.5f);  // one unit wide
    EXPECT_NEAR(uiCmd->vertices[1].x - uiCmd->vertices[0].x, 5, 0.5f);        // ten canvas units

    // Half-way through life on the curve 1 -> 0, and the group's alpha on top.
    EXPECT_NEAR(worldCmd->vertices[0].color.a, 0.5f, 0.02f);
    EXPECT_NEAR(uiCmd->vertices[0].color.a, 0.25f, 0.02f);
}
