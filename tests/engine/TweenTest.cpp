// Tweens: end values and timing per easing, delay, loops, kill, completion.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "engine/TweenShortcuts.h"

using namespace engine;

// The mid values are the curves' formulas at t = 0.5: InQuad gives 0.5 * 0.5 = 0.25 and OutCubic
// gives 1 - 0.5^3 = 0.875. The symmetric in-out curves cross at 0.5.
TEST(Easing, EndPointsAndMidpoints) {
    struct Case {
        Ease ease;
        float mid;
    } cases[] = {
        {Ease::Linear, 0.5f},        {Ease::InQuad, 0.25f},          {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},     {Ease::OutCubic, 0.875f},       {Ease::InOutSine, 0.5f},
        {Ease::OutBack, 1.0876975f}, {Ease::OutBounce, 0.765625f},   {Ease::InOutBounce, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, 0), 0, 1e-6);
        EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-6);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.mid, 1e-4);
    }
    // Out back overshoots before settling.
    float peak = 0;
    // The curve ends at 1, so a peak above 1.05 has to come from inside the range.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.0f));
    EXPECT_GT(peak, 1.05f);
}

TEST(Tweens, MoveReachesItsTargetOnTimeForEveryEase) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::OutBack, Ease::OutBounce, Ease::InOutBounce}) {
        SCOPED_TRACE(static_cast<int>(ease));
        Engine engine;
        GameObject* go = GameObject::Create("mover");
        bool done = false;
        Tweens::Move(go->transform(), {10, 0, 0}, 1.0f).SetEase(ease).OnComplete([&] { done = true; });
        // Thirty steps of 1/60 s are half of the one-second move, so x is 10 times the eased half:
        // 7.5 for OutQuad.
        engine.Steps(30, 1.0f / 60);
        EXPECT_NEAR(go->transform().position().x, 10 * Evaluate(ease, 0.5f), 1e-3);
        EXPECT_FALSE(done);
        // The steps now add up to the full duration, and their float sum must still count as
        // arrival. The final x has to be the target itself, whatever the curve did on the way.
        engine.Steps(30, 1.0f / 60);
        EXPECT_TRUE(done);
        EXPECT_FLOAT_EQ(go->transform().position().x, 10);
    }
}

TEST(Tweens, DelayLoopsYoyoAndKill) {
    Engine engine;
    GameObject* go = GameObject::Create("t");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->color.a = 0;
    // The delay comes before the duration: alpha is still 0 at 0.5 s, half at 0.75 s, and 1 once
    // 1.0 s has passed.
    Tweens::Fade(*sprite, 1.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    engine.RunSeconds(0.5f);
    EXPECT_NEAR(sprite->color.a, 0, 1e-4);
    engine.RunSeconds(0.25f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.02f);
    engine.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);

    int completions = 0;
    float v = 0;
    // Two yoyo loops of 0.5 s run 0 to 1 and back to 0, so 0.75 s is halfway back. The tween ends
    // at its start value, and completion fires once for the whole tween, not once per loop.
    engine.tweens().Value(0, 1, 0.5f, [&](float x) { v = x; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    engine.RunSeconds(0.75f);
    EXPECT_NEAR(v, 0.5f, 0.02f);  // on the way back
    engine.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_EQ(completions, 1);

    // A loop count of -1 never completes: 3 s is fifteen passes of 0.2 s and the tween is still
    // active.
    auto endless = engine.tweens().Value(0, 1, 0.2f, [&](float x) { v = x; }).SetLoops(-1);
    engine.RunSeconds(3.0f);
    EXPECT_TRUE(endless.IsActive());
    endless.Kill();
    EXPECT_FALSE(endless.IsActive());

    // Killing with completion jumps to the end; a destroyed target stops its tweens.
    Tweens::Move(go->transform(), {5, 5, 0}, 10).Kill(true);
    // No frame runs after the kill, so the jump happens inside Kill itself.
    EXPECT_FLOAT_EQ(go->transform().position().x, 5);
    bool finished = false;
    Tweens::Move(go->transform(), {0, 0, 0}, 1).OnComplete([&] { finished = true; });
    Destroy(go);
    engine.RunSeconds(1.5f);
    EXPECT_FALSE(finished);
    // The count also covers the earlier tweens, each of which has completed or been killed by now.
    EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
}
