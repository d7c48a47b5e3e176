// Animator, its controller and clips, and the clip player: the semantics the
// windows lean on (triggers consumed once, exit times, any-state transitions,
// disable and enable, events once per pass, speed 1000 as "skip to the end").
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/ClipPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/TweenShortcuts.h"

using namespace engine;
using Mode = AnimatorController::Mode;

namespace {

constexpr float Frame = 1.0f / 60;

// Scale x goes 1 -> 2 over the clip, so the scale tells where a clip is.
AnimationClipPtr Ramp(const std::string& name, float length, bool loop = false, float from = 1, float to = 2) {
    auto c = AnimationClip::Create(name, length, loop);
    c->Scale("", {{0, {from, from}}, {length, {to, to}}});
    return c;
}

// The engine is declared first because members are built in this order and the objects below are
// created within it.
struct Anim : ::testing::Test {
    Engine engine;
    GameObject* go = GameObject::Create("panel");
    Animator* animator = go->AddComponent<Animator>();
    std::vector<std::string> events;

    // Each call connects one more handler, so a test that counts events should call it once.
    void Use(std::shared_ptr<AnimatorController> c) {
        animator->SetController(std::move(c));
        animator->eventRaised.Connect(Delegate<void(const AnimationEvent&)>::Anonymous(
            [this](const AnimationEvent& e) { events.push_back(e.name); }));
    }
    float ScaleX() const { return go->transform().localScale().x; }
};

}  // namespace

TEST_F(Anim, ATriggerIsConsumedByTheTransitionThatTakesItAndWaitsUntilOneCan) {
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Fly").AddTrigger("Land");
    c->AddState("Idle", Ramp("idle", 1, true)).AddState("Fly", Ramp("fly", 0.5f)).AddState("Ground", nullptr);
    c->AddTransition("Idle", "Fly").When("Fly");
    // Exit times are parts of the clip, not seconds: 1 is the end of "fly", reached after 0.5 s.
    c->AddTransition("Fly", "Idle").ExitTime(1);
    c->AddTransition("Fly", "Ground").When("Land");
    Use(c);

    animator->SetTrigger("Fly");
    engine.Step(Frame);
    EXPECT_EQ(animator->currentState(), "Fly");
    EXPECT_FALSE(animator->GetBool("Fly"));  // used up
    // Longer than the 0.5 s of "fly". Had the trigger stayed set, Idle would have left for Fly
    // again.
    engine.RunSeconds(0.6f);
    EXPECT_EQ(animator->currentState(), "Idle");  // the one trigger flew once

    // "Land" has no way out of Idle: it waits, set, until a state that tests it.
    animator->SetTrigger("Land");
    engine.Steps(30);
    EXPECT_TRUE(animator->GetBool("Land"));
    animator->SetTrigger("Fly");
    // Idle to Fly and then Fly to Ground, well before "fly" could reach its exit time.
    engine.Steps(2);
    EXPECT_EQ(animator->currentState(), "Ground");  // the old "Land" cut the flight short

    // ResetTrigger takes back a trigger before it is used.
    animator->Play("Idle");
    animator->SetTrigger("Fly");
    animator->ResetTrigger("Fly");
    engine.Steps(5);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(Anim, ExitTimesWaitForTheirPointOfTheClipAndTheRestOfTheFrameGoesOn) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Go");
    c->AddState("Open", Ramp("open", 0.5f)).AddState("Pulse", Ramp("pulse", 1, true)).AddState("Done", Ramp("done", 1));
    c->AddTransition("Open", "Pulse").ExitTime(1);
    c->AddTransition("Pulse", "Done").When("Go").ExitTime(0.5f);  // half-way through any pass
    Use(c);

    engine.RunSeconds(0.45f);
    EXPECT_EQ(animator->currentState(), "Open");
    animator->Advance(0.1f);  // 0.05 s past the end of "open"
    EXPECT_EQ(animator->currentState(), "Pulse");
    // 0.45 + 0.1 s is 0.05 s more than "open" lasts. That rest is spent in Pulse, whose clip is
    // one second long, so it equals the normalized time.
    EXPECT_NEAR(animator->normalizedTime(), 0.05f, 1e-4);

    animator->Advance(0.5f);  // a pass's half-way point goes by without "Go"
    EXPECT_EQ(animator->currentState(), "Pulse");
    animator->SetBool("Go", true);
    animator->Advance(0.5f);  // 0.55 -> 1.05: past the half of this pass already, so it leaves now
    EXPECT_EQ(animator->currentState(), "Done");
    // Leaving at once uses up none of the step in Pulse, so the full 0.5 s goes into the
    // one-second "done".
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4);
}

TEST_F(Anim, AnyStateTransitionsComeFirstAndMayOrMayNotRestartTheirState) {
    auto c = std::make_shared<AnimatorController>();
    c->AddInt("Layer", -1).AddTrigger("idle").AddTrigger("hop");
    c->AddState("Default", Ramp("default", 1, true))
        .AddState("Layer1", Ramp("layer1", 1))
        .AddState("Idle", Ramp("idleClip", 1))
        .AddState("Hop", Ramp("hopClip", 1));
    // The integer stays at 1 after the transition, unlike a trigger. Without the ban on itself the
    // condition would hold in each frame and keep the state at its beginning.
    c->AddAnyStateTransition("Layer1").When("Layer", Mode::Equals, 1).CanTransitionToSelf(false);
    c->AddAnyStateTransition("Idle").When("idle");  // may restart itself
    c->AddTransition("Default", "Hop").When("hop");
    Use(c);

    animator->SetInteger("Layer", 1);
    animator->SetTrigger("hop");  // the state's own way loses to the any-state one
    engine.Step(Frame);
    EXPECT_EQ(animator->currentState(), "Layer1");
    engine.RunSeconds(0.5f);
    // The step that takes the transition also advances the new state, so one frame is added to the
    // half second. Constant restarts would leave the time near a single frame.
    EXPECT_NEAR(animator->normalizedTime(), 0.5f + Frame, 0.02f);  // "Layer" still 1, but no restart

    animator->SetInteger("Layer", 0);  // else it would hold from every other state
    animator->SetTrigger("idle");
    // Brings Idle to about its middle, so that the restart below shows as a jump back.
    engine.RunSeconds(0.5f);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetTrigger("idle");
    engine.Step(Frame);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_NEAR(animator->normalizedTime(), Frame, 1e-4);  // restarted
}

TEST_F(Anim, DisablingResetsUnlessTheStateIsKeptAndEnablingShowsTheFrameAtOnce) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "reset");
        auto c = std::make_shared<AnimatorController>();
        c->AddBool("Open");
        // "Closed" holds the scale at 1 while "Opening" ramps it, so the scale tells the two apart
        // after the object is enabled.
        c->AddState("Closed", Ramp("closed", 1, false, 1, 1)).AddState("Opening", Ramp("opening", 1));
        c->AddTransition("Closed", "Opening").When("Open");
        Use(c);
        animator->keepAnimatorStateOnDisable = keep;
        animator->SetBool("Open", true);
        engine.RunSeconds(0.5f);
        ASSERT_EQ(animator->currentState(), "Opening");

        go->SetActive(false);
        engine.RunSeconds(1.0f);  // hidden: it stands still
        // A value neither clip produces: if 1.5 or 1 is found below, the animator wrote it while
        // being enabled.
        go->transform().SetLocalScale({9, 9, 1});
        go->SetActive(true);
        // 1.5 is the middle of the ramp, where it was at the time of hiding. Had the hidden second
        // counted, the clip would be at its end, 2.
        EXPECT_NEAR(ScaleX(), keep ? 1.5f : 1.0f, 0.02f);  // before any frame ran
        EXPECT_EQ(animator->currentState(), keep ? "Opening" : "Closed");
        // Parameters follow the same choice as the state: kept with it, or back to their defaults.
        EXPECT_EQ(animator->GetBool("Open"), keep);
    }
}

TEST_F(Anim, EventsFireOncePerPassAndClipLengthsAreFoundByName) {
    auto loop = AnimationClip::Create("Spin", 1, true);
    loop->Event(0, "start").Event(0.5f, "half");
    auto once = AnimationClip::Create("FlyCall", 0.75f);
    once->Event(0.25f, "a").Event(0.75f, "end");
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Fly");
    c->AddState("Spin", loop).AddState("Fly", once);
    c->AddTransition("Spin", "Fly").When("Fly");
    Use(c);

    // Two and a quarter passes: "start" falls at 0, 1 and 2 s, "half" at 0.5 and 1.5 s, which
    // makes five events.
    engine.RunSeconds(2.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "half", "start", "half", "start"}));
    events.clear();
    // The transition has no exit time, so Spin is left in mid-pass, before the "half" due at 2.5
    // s.
    animator->SetTrigger("Fly");
    // Far longer than the 0.75 s clip, which does not loop: its events must not come again, and
    // the one on its very last moment must not be lost.
    engine.RunSeconds(3);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "end"}));

    EXPECT_FLOAT_EQ(animator->ClipLength("FlyCall"), 0.75f);
    EXPECT_FLOAT_EQ(animator->ClipLength("Spin"), 1.0f);
    EXPECT_FLOAT_EQ(animator->ClipLength("Fly"), 0.0f);  // a state's name, not a clip's
}

TEST_F(Anim, SpeedOneThousandRunsThroughToTheEndInOneFrame) {
    auto layer = AnimationClip::Create("layer3", 1);
    // Overshoots to 1.3 on the way, so an end value of 1 shows that the clip was not left at some
    // point in between.
    layer->Scale("", {{0, {0, 0}}, {0.6f, {1.3f, 1.3f}, Ease::OutBack}, {1, {1, 1}}});
    layer->Event(0.5f, "crumbs").Event(1, "done");
    auto c = std::make_shared<AnimatorController>();
    c->AddInt("Layer", -1);
    c->AddState("Empty", nullptr).AddState("Layer3", layer).AddState("Shown3", Ramp("shown3", 1, false, 1, 1));
    c->AddTransition("Empty", "Layer3").When("Layer", Mode::Equals, 3);
    c->AddTransition("Layer3", "Shown3").ExitTime(1);
    Use(c);

    animator->SetInteger("Layer", 3);
    // The first frame runs at normal speed and merely enters the state, at 1/60 s, ahead of both
    // events.
    engine.Step(Frame);
    ASSERT_EQ(animator->currentState(), "Layer3");
    // A frame now covers 1000/60, about 16.7 s of clip time. That one step has to raise both
    // events, take the exit and go on into Shown3.
    animator->speed = 1000;
    engine.Step(Frame);
    EXPECT_EQ(animator->currentState(), "Shown3");
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-5);
    EXPECT_EQ(events, (std::vector<std::string>{"crumbs", "done"}));
}

TEST_F(Anim, TracksSetTheirPropertiesOnTheObjectsTheirPathsName) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    go->transform().SetParent(&canvas->transform());
    go->AddComponent<RectTransform>();
    go->AddComponent<CanvasGroup>();
    GameObject* icon = GameObject::Create("icon", &go->transform());
    icon->AddComponent<RectTransform>();
    auto* image = icon->AddComponent<Image>();
    GameObject* spark = GameObject::Create("spark", &icon->transform());
    auto* sparkSprite = spark->AddComponent<SpriteRenderer>();
    auto a = Sprite::Create("a", Texture::White());
    auto b = Sprite::Create("b", Texture::White());

    auto clip = AnimationClip::Create("show", 1);
    // Paths start at the animator's object: the empty one is the panel, "icon/spark" a grandchild.
    // A track with a single key holds its value throughout, and after the last key a value stays
    // as it is.
    clip->AnchoredPosition("", {{0, {0, -100}}, {1, {0, 100}}})
        .Alpha("", {{0, 0}, {0.5f, 1}})
        .Alpha("icon", {{0, 1}, {1, 0.5f}})
        .Alpha("icon/spark", {{0, 0.2f}})
        .Rotation("icon", {{0, 0}, {1, 90, Ease::InQuad}})
        .Active("icon/spark", {{0, false}, {0.5f, true}})
        .Sprite("icon", {{0.5f, b}, {0, a}})  // keys in any order
        .Scale("missing/child", {{0, {3, 3}}});  // no such object: nothing happens
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Show", clip);
    Use(c);

    struct Sample {
        float at;
        float y, groupAlpha, iconAlpha, rotation;
        bool sparkShown;
        const char* sprite;
    };
    // At 0.25 the height is -100 + 200 * 0.25 = -50, the icon's alpha 1 - 0.5 * 0.25 = 0.875, and
    // the rotation, eased by the square, 90 * 0.0625 = 5.625. At 0.5 the keys that lie there
    // already apply, so the spark shows and the sprite is "b". 2.0 lies beyond the clip, which
    // does not loop: the end values hold.
    for (const Sample& s : {Sample{0.25f, -50, 0.5f, 0.875f, 5.625f, false, "a"},
                            Sample{0.5f, 0, 1, 0.75f, 22.5f, true, "b"},
                            Sample{2.0f, 100, 1, 0.5f, 90, true, "b"}}) {
        SCOPED_TRACE(s.at);
        // Takes the normalized time and sets the properties at once, as no frame runs before the
        // checks.
        animator->Play("Show", s.at);
        EXPECT_NEAR(go->GetComponent<RectTransform>()->anchoredPosition.y, s.y, 1e-3);
        EXPECT_NEAR(go->GetComponent<CanvasGroup>()->alpha, s.groupAlpha, 1e-4);
        EXPECT_NEAR(image->color.a, s.iconAlpha, 1e-4);  // a group takes the alpha; graphics without one do
        EXPECT_NEAR(icon->transform().localRotation(), s.rotation, 1e-3);
        EXPECT_EQ(spark->activeSelf(), s.sparkShown);
        EXPECT_EQ(image->sprite->name, s.sprite);
    }
    EXPECT_NEAR(sparkSprite->color.a, 0.2f, 1e-5);
    // The track for the missing object must not fall back to the panel, whose scale would then be
    // 3.
    EXPECT_EQ(go->transform().localScale().x, 1.0f);
}

TEST_F(Anim, RunsAfterTheTweensAndSeesParametersSetInUpdateTheSameFrame) {
    // Sets the trigger from within a frame, as a game component would, so the test can tell
    // whether the animator runs after Update.
    struct Setter : Component {
        Animator* target = nullptr;
        void Update() override { target->SetTrigger("Go"); }
    };
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger("Go");
    c->AddState("Still", nullptr).AddState("Big", Ramp("big", 1, false, 3, 3));
    c->AddTransition("Still", "Big").When("Go");
    Use(c);
    Tweens::Scale(go->transform(), 0.5f, 1.0f);
    engine.Step(Frame);  // the tween starts in the next frame
    // Added after the first step, so that "Go" is first set in the frame that is checked.
    go->AddComponent<Setter>()->target = animator;
    engine.Step(Frame);
    EXPECT_EQ(animator->currentState(), "Big");
    // Had the tween run last, the scale would lie between 0.5 and 1.
    EXPECT_FLOAT_EQ(ScaleX(), 3.0f);  // the tween moved it first, the clip last
}

TEST_F(Anim, ClipPlayerPlaysByNameStopsAndShowsAFirstFrame) {
    auto* player = go->AddComponent<ClipPlayer>();
    player->clips = {Ramp("Rope1", 1), Ramp("Rope3", 0.5f, true, 2, 4)};
    // Without a name the first clip of the list is shown: "Rope1" begins at 1, "Rope3" would give
    // 2. Showing a frame does not count as playing.
    player->ShowFirstFrame();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);

    // An unknown name is refused with false, and nothing starts.
    EXPECT_FALSE(player->Play("Rope2"));
    ASSERT_TRUE(player->Play("Rope1"));
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(player->IsPlaying("Rope1"));
    EXPECT_NEAR(ScaleX(), 1.5f, 0.02f);
    // 1.1 s in all, past the one second of "Rope1".
    engine.RunSeconds(0.6f);
    EXPECT_FALSE(player->IsPlaying());  // over, on its last frame
    EXPECT_FLOAT_EQ(ScaleX(), 2.0f);

    player->Play("Rope3");
    engine.RunSeconds(0.6f);  // a loop goes round
    EXPECT_TRUE(player->IsPlaying("Rope3"));
    player->Stop();
    // 0.6 s into a 0.5 s loop is 0.1 s into the second pass, so the scale is near 2.4. Stop must
    // leave it there, and the 2 checked at the end can then come from ShowFirstFrame alone.
    float held = ScaleX();
    engine.RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(ScaleX(), held);
    player->ShowFirstFrame("Rope3");
    EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
}
