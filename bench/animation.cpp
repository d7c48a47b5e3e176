// Frames heavy with animation: many animators switching states on a canvas,
// and 500 live particles, each frame stepped and built for drawing.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Render.h"

namespace {

using namespace engine;

// One clip loops and one plays once. The names "icon" and "spark" in the tracks are those of the
// children BM_AnimatorHeavyFrame creates, so a rename has to be made in both places.
std::shared_ptr<AnimatorController> PanelController() {
    auto idle = AnimationClip::Create("Idle", 1.2f, true);
    // Keys are time, value, ease. First and last values are equal and the last key sits at the
    // clip's length of 1.2 s, so the loop closes without a jump.
    idle->Scale("", {{0, {1, 1}}, {0.6f, {1.04f, 1.04f}, Ease::InOutSine}, {1.2f, {1, 1}, Ease::InOutSine}})
        .Rotation("icon", {{0, -4}, {0.6f, 4, Ease::InOutSine}, {1.2f, -4, Ease::InOutSine}});
    auto fly = AnimationClip::Create("FlyCall", 0.5f);
    // The clip lasts 0.5 s, which is 30 steps of 1/60. In that time it moves, fades, toggles a
    // child and raises two events, so a flying panel exercises each kind of track.
    fly->AnchoredPosition("", {{0, {0, 0}}, {0.5f, {0, 300}, Ease::InQuad}})
        .Alpha("", {{0, 1}, {0.5f, 0}})
        .Alpha("icon", {{0, 1}, {0.25f, 0.5f}, {0.5f, 1}})
        .Active("spark", {{0, false}, {0.1f, true}, {0.4f, false}})
        .Event(0.25f, "half")
        .Event(0.5f, "done");
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Fly").AddBool("Big");
    c->AddState("Idle", idle).AddState("Fly", fly);
    c->AddTransition("Idle", "Fly").When("Fly");
    // The way back has an exit time and no trigger, so a panel returns to Idle by itself and is
    // ready for the next "Fly".
    c->AddTransition("Fly", "Idle").ExitTime(1);
    return c;
}

// range(0): panels; range(1): 1 for the whole frame (drawing too), 0 for the animators alone.
void BM_AnimatorHeavyFrame(benchmark::State& state) {
    Engine e;
    e.framePolicy = Engine::FramePolicy::EveryFrame;  // a frame that moves: drawn
    // Stands in for a real target, so the figure holds the stepping and building of a frame and no
    // pixel work.
    NullRenderer renderer;
    e.SetRenderer(&renderer);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    // One controller serves all the panels, so the clips and states are built once however large n
    // is.
    auto controller = PanelController();
    std::vector<Animator*> animators;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* panel = GameObject::Create("panel", &canvas->transform());
        panel->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {200, 120});
        panel->AddComponent<CanvasGroup>();
        panel->AddComponent<Image>();
        GameObject* icon = GameObject::Create("icon", &panel->transform());
        icon->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {80, 80});
        icon->AddComponent<Image>();
        GameObject* spark = GameObject::Create("spark", &panel->transform());
        spark->AddComponent<RectTransform>();
        spark->AddComponent<Image>();
        auto* a = panel->AddComponent<Animator>();
        a->SetController(controller);
        // Kept so that the timed loop can set triggers without looking components up. Nothing here
        // destroys a panel, so the pointers hold for the whole run.
        animators.push_back(a);
    }
    // An untimed step, so that work done once for new objects stays out of the figures.
    e.Step(1.0f / 60);
    // Picks which sixth flies: frame 10 gives 10 / 10 % 6 = 1, so panels 1, 7, 13 and so on; frame
    // 60 gives 0. A panel's turn comes every 60 frames, or 1 s, well after its 0.5 s flight.
    int frame = 0;
    for (auto _ : state) {
        // A sixth of them start flying every ten frames, so transitions and events happen all along.
        if (++frame % 10 == 0)
            for (int i = frame / 10 % 6; i < n; i += 6) animators[static_cast<std::size_t>(i)]->SetTrigger("Fly");
        if (state.range(1)) e.Step(1.0f / 60);
        else Animator::AdvanceAll(1.0f / 60);
    }
    // An item is one panel advanced by one frame, which keeps rates comparable between panel
    // counts.
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_LiveParticles(benchmark::State& state) {
    Engine e;
    e.framePolicy = Engine::FramePolicy::EveryFrame;  // a frame that moves: drawn
    NullRenderer renderer;
    e.SetRenderer(&renderer);
    GameObject* cam = GameObject::Create("camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    GameObject* host = GameObject::Create("confetti");
    // With ui:1 the host hangs under a canvas before it gets its particle system; with ui:0 it
    // stays at the root, beside the camera.
    if (state.range(0) == 1) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        host->transform().SetParent(&canvas->transform());
    }
    auto* ps = host->AddComponent<ParticleSystem>();
    // A fixed seed, so that runs are comparable.
    ps->seed = 1;
    ps->loop = true;
    // Equal ends give each particle the same 2 s, so the population settles at 250 x 2 = 500.
    ps->lifetime = {2, 2};
    ps->rateOverTime = 250;  // 500 in the air once it runs
    ps->startSpeed = {1, 4};
    ps->gravity = {0, -3};
    ps->drag = 0.3f;
    ps->spin = {-180, 180};
    // Keys run over the fraction of a life: of 2 s, the first 0.2 s fade in and the last 0.4 s
    // fade out.
    ps->alphaOverLifetime = {{0, 0}, {0.1f, 1}, {0.8f, 1}, {1, 0}};
    // 2 x 2 pixels of 4 bytes make the 16 bytes.
    auto tex = Texture::Create(2, 2, std::vector<std::uint8_t>(16, 255));
    ps->sprites = {Sprite::Create("a", tex), Sprite::Create("b", tex)};
    ps->Play();
    // 180 steps are 3 s, longer than a 2 s life, so deaths already balance births when timing
    // starts.
    for (int i = 0; i < 180; ++i) e.Step(1.0f / 60);
    for (auto _ : state) e.Step(1.0f / 60);
    state.counters["particles"] = ps->particleCount();
}

}  // namespace

// The two runs differ in the second argument alone; the gap between them is what a frame costs
// beyond its animators.
BENCHMARK(BM_AnimatorHeavyFrame)->Args({200, 1})->Args({200, 0})->ArgNames({"panels", "frame"})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveParticles)->Arg(0)->Arg(1)->ArgName("ui")->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
