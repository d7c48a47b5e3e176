// The small pieces windows use: waiting dots, the hopping badge, the blur refresh.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "scenesupport/WindowHarness.h"
#include "screens/BouncyAlert.h"
#include "screens/LoadingEffect.h"
#include "shared/Variables.h"

using testsupport::WindowHarness;

namespace {
// Gives back the RectTransform, since the tests read positions; the object itself is reached
// through gameObject(). With no parent given, nullptr is passed on to Create.
engine::RectTransform* UiObject(const char* name, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    return go->AddComponent<engine::RectTransform>();
}
}  // namespace

TEST(UiPieces, DotsHopInTurnAndTheCycleWaitsForAllOfThem) {
    WindowHarness h;
    engine::RectTransform* root = UiObject("Dots");
    // The effect is added while its object is inactive and gets its dots before activation,
    // because the 1.25 s checked below counts all five of them.
    root->gameObject()->SetActive(false);
    auto* effect = root->gameObject()->AddComponent<LoadingEffect>();
    for (int i = 0; i < 5; ++i) effect->dots.emplace_back(UiObject("Dot", &root->transform())->gameObject());
    root->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(effect->repeatTime, 1.25f);  // five hops of 0.25 s

    auto height = [&](int i) { return effect->dots[static_cast<std::size_t>(i)]->GetComponent<engine::RectTransform>()->anchoredPosition.y; };
    float top0 = 0, top4 = 0;
    double top4At = 0;
    // Stops just short of the 1.25 s repeat, so the peaks belong to the first cycle. Heights are
    // sampled once a frame and can miss the exact top, hence the tolerance of 1 below.
    while (h.engine.time() < 1.2) {
        h.Frame();
        top0 = std::max(top0, height(0));
        if (height(4) > top4) {
            top4 = height(4);
            top4At = h.engine.time();
        }
    }
    EXPECT_NEAR(top0, effect->bounceHeight, 1.0f);
    EXPECT_NEAR(top4, effect->bounceHeight, 1.0f);
    // Dots start half a hop apart: dot 4 begins at 0.25 * 4 / 2 = 0.5 s and peaks at 0.625 s. It
    // lands at 0.75 s, well before the cycle repeats.
    EXPECT_NEAR(top4At, 0.25 * 4 / 2 + 0.125, 0.05);  // its turn, then half a hop up
    EXPECT_NEAR(height(0), 0, 0.01f);
    root->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(height(4), 0);
}

TEST(UiPieces, TheBadgeHopsAfterItsDelayAndRestsWhereItWasWhenHidden) {
    WindowHarness h;
    engine::RectTransform* badge = UiObject("Badge");
    badge->anchoredPosition = {40, 100};
    badge->gameObject()->SetActive(false);
    engine::Random random(7);
    auto* alert = badge->gameObject()->AddComponent<HaldenTools::UI::BouncyAlert>();
    // The generator is set before activation, and its fixed seed makes the run repeatable. The
    // checks below accept either whole value, so they do not depend on what seed 7 draws.
    alert->random = &random;
    badge->gameObject()->SetActive(true);
    const float delay = alert->initialDelay(), interval = alert->bounceInterval();
    EXPECT_TRUE(delay == 3 || delay == 4) << delay;
    EXPECT_TRUE(interval == 6 || interval == 7) << interval;

    h.Seconds(delay - 0.1f);
    EXPECT_FLOAT_EQ(badge->anchoredPosition.y, 100);
    float highest = 100;
    // These frames cover the last 0.1 s of the delay and must reach the top of the hop. A hop
    // moves only y, so x is checked on every frame.
    for (int i = 0; i < 40; ++i) {
        h.Frame();
        highest = std::max(highest, badge->anchoredPosition.y);
        EXPECT_FLOAT_EQ(badge->anchoredPosition.x, 40);
    }
    EXPECT_NEAR(highest, 100 + HaldenTools::UI::BouncyAlert::JumpHeight, 0.5f);
    badge->gameObject()->SetActive(false);
    EXPECT_FALSE(alert->running());
    EXPECT_FLOAT_EQ(badge->anchoredPosition.y, 100);
}

TEST(UiPieces, AnAmountChangeRetakesThePictureBehindTheOpenWindow) {
    WindowHarness h;
    h.AddWindow(UIWindow::WindowType::Shop, "Shop");
    h.layer.windows->OpenWindow(UIWindow::WindowType::Shop, true);
    h.Seconds(0.2f);
    const int before = h.renderer.Captures();
    events::Publish<events::UpdateAmount>();
    EXPECT_EQ(h.renderer.Captures(), before + 1);
    // The dim behind the window is not in the picture, so the screen is not dimmed twice.
    for (const auto& command : h.renderer.LastCapture().commands) EXPECT_NE(command.source, "BackBlock");
    EXPECT_FLOAT_EQ(h.layer.windows->backBlock->GetComponent<engine::CanvasGroup>()->alpha, 1);
}

TEST(UiPieces, AWindowOpenedOverAnotherLeavesTheDimOutOfItsPicture) {
    WindowHarness h;
    h.AddWindow(UIWindow::WindowType::Shop, "Shop");
    h.AddWindow(UIWindow::WindowType::CandieOffer, "CandieOffer");
    h.layer.windows->OpenWindow(UIWindow::WindowType::Shop, true);
    h.Seconds(0.5f);  // the dim has faded in
    const int before = h.renderer.Captures();
    h.layer.windows->OpenWindow(UIWindow::WindowType::CandieOffer, true);
    h.Seconds(0.2f);
    // Without a new capture, LastCapture would still be the first window's, and the loop below
    // would prove nothing about the second opening.
    ASSERT_GT(h.renderer.Captures(), before);
    for (const auto& command : h.renderer.LastCapture().commands) EXPECT_NE(command.source, "BackBlock");
    EXPECT_FLOAT_EQ(h.layer.windows->backBlock->GetComponent<engine::CanvasGroup>()->alpha, 1);
}
