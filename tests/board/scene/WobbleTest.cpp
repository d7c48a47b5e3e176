// The rope wobble: swing counts, the back-step blocker, and the rope's collider.
#include <gtest/gtest.h>

#include "board/BoardFlags.h"
#include "board/RopeRelise.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"

namespace {
struct Wobble : ::testing::Test {
    engine::Engine engine;
    RopeRelise* animator = engine::GameObject::Create("field")->AddComponent<RopeRelise>();
    engine::LineRenderer* rope = nullptr;
    engine::PolygonCollider2D* collider = nullptr;
    void SetUp() override {
        BoardFlags::moonwalkerBlocker = false;
        auto* go = engine::GameObject::Create("rope");
        rope = go->AddComponent<engine::LineRenderer>();
        rope->SetPositions({{0, 0, 0}, {2, 0, 0}});
        collider = go->AddComponent<engine::PolygonCollider2D>();
    }
    // Frames until the rope lies straight again.
    int Run(Vec2 point, int waves, bool* ended = nullptr) {
        animator->RopeReleaseAnimationStart(rope, point, waves, [ended] {
            if (ended) *ended = true;
        });
        int frames = 0;
        while (BoardFlags::moonwalkerBlocker || !collider->enabled()) {
            EXPECT_FALSE(collider->enabled());
            engine.Step(1.0f / 60);
            if (++frames > 1000) break;
        }
        return frames;
    }
};
}  // namespace

TEST_F(Wobble, SwingsBySevenFramesAndLiesStraightAfterwards) {
    struct Case {
        Vec2 point;
        int waves;
        int swings;
    } cases[] = {
        {{0.5f, 0.1f}, 6, 5},   // landing: six waves
        {{1.0f, 2.3f}, 0, 7},   // 2.3 from the middle: 4 + 4
        {{1.0f, 0.0f}, 0, 3},   // on the middle: 0 + 4
    };
    for (const auto& c : cases) {
        bool ended = false;
        EXPECT_EQ(Run(c.point, c.waves, &ended), c.swings * 7);
        EXPECT_TRUE(ended);
        EXPECT_FALSE(animator->IsAnimating());
        EXPECT_TRUE(collider->enabled());
        EXPECT_EQ(rope->positionCount(), 2);
        EXPECT_EQ(rope->GetPosition(1), Vec3(2, 0, 0));
    }
    EXPECT_EQ(RopeRelise::SetWaveCounter({0, 0}, {0, 2.3f}), 4);
    EXPECT_EQ(RopeRelise::SetWaveCounter({0, 0}, {0, 1.5f}), 2);
}

TEST_F(Wobble, BlocksTheBackStepWhileItRunsAndDrawsACurve) {
    animator->RopeReleaseAnimationStart(rope, {1, 1}, 6, nullptr);
    EXPECT_TRUE(BoardFlags::moonwalkerBlocker);
    EXPECT_GT(rope->positionCount(), 2);
    engine.Steps(10);
    EXPECT_TRUE(BoardFlags::moonwalkerBlocker);
}

TEST_F(Wobble, ADestroyedRopeStopsItWithoutTheEndActionAndLeavesTheBlockerSet) {
    bool ended = false;
    animator->RopeReleaseAnimationStart(rope, {1, 1}, 6, [&] { ended = true; });
    engine.Steps(5);
    EXPECT_TRUE(animator->IsAnimating());
    engine::Destroy(rope->gameObject());
    engine.Steps(60);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(BoardFlags::moonwalkerBlocker);
    EXPECT_FALSE(animator->IsAnimating());  // nothing wobbles any more
}

TEST_F(Wobble, SwingsToTheMirrorPointThenHalfWayBackTowardsTheMiddle) {
    // Rope (0,0)-(2,0), middle (1,0), let go at (0.5,1): E, 2M - E, (E + M) / 2, 2M - (E + M) / 2, (E + 3M) / 4, ...
    const Vec2 swings[][2] = {{{0.5f, 1}, {1.5f, -1}},
                              {{1.5f, -1}, {0.75f, 0.5f}},
                              {{0.75f, 0.5f}, {1.25f, -0.5f}},
                              {{1.25f, -0.5f}, {0.875f, 0.25f}},
                              {{0.875f, 0.25f}, {1.125f, -0.25f}}};
    const float ratios[] = {0.3f, 0.5f, 0.8f, 1.6f, 3.0f, 5.0f, 10.0f};
    auto drawnThrough = [&](Vec2 p) {
        for (int i = 0; i < rope->positionCount(); ++i)
            if ((rope->GetPosition(i).xy() - p).SqrMagnitude() < 1e-8f) return true;
        return false;
    };
    animator->RopeReleaseAnimationStart(rope, {0.5f, 1}, 6, nullptr);
    int frame = 0;
    for (const auto& swing : swings) {
        for (float lambda : ratios) {
            const Vec2 p = (swing[0] + swing[1] * lambda) / (lambda + 1);
            EXPECT_TRUE(drawnThrough(p)) << "frame " << frame << " should pass " << p.ToString();
            EXPECT_EQ(rope->GetPosition(0), Vec3(0, 0, 0));
            EXPECT_EQ(rope->GetPosition(rope->positionCount() - 1), Vec3(2, 0, 0));
            engine.Step(1.0f / 60);
            ++frame;
        }
    }
    EXPECT_EQ(rope->positionCount(), 2);
    EXPECT_EQ(animator->middlePoint, Vec2(1, 0));
}
