// The showcase scene on the headless engine, and the game binary showing it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/dev/ShowcaseScene.h"
#include "engine/Animator.h"
#include "engine/BlurredImage.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/ParticleSystem.h"
#include "engine/ScrollSnap.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {
struct Showcase : ::testing::Test {
    Engine engine;
    NullRenderer renderer;
    void SetUp() override {
        engine.SetScreenSize(540, 960);
        engine.SetRenderer(&renderer);
        engine.scenes().RegisterScene("showcase", [](Scene& s) { app::BuildShowcaseScene(s); });
        engine.scenes().LoadScene("showcase");
        engine.RunSeconds(1);
    }
    static bool Has(const RenderFrame& f, const std::string& source) {
        for (const auto& c : f.commands)
            if (c.source == source) return true;
        return false;
    }
    static long IndexOf(const RenderFrame& f, const std::string& source) {
        for (std::size_t i = 0; i < f.commands.size(); ++i)
            if (f.commands[i].source == source) return static_cast<long>(i);
        return -1;
    }
    // The pixel a platform reports for an object's centre.
    Vec2 ScreenOf(const std::string& path) {
        GameObject* go = FindObject(path);
        EXPECT_NE(go, nullptr) << path;
        Vec2 c = go->transform().rect()->CanvasRect().center();
        Vec2 s = go->GetComponentInParent<Canvas>()->CanvasToScreen(c);
        return {s.x, 960 - s.y};
    }
    void Tap(Vec2 at) {
        engine.PushInput({InputEvent::Kind::PointerDown, at, 1});
        engine.Step(1.0f / 60);
        engine.PushInput({InputEvent::Kind::PointerUp, at, 0});
        engine.Step(1.0f / 60);
    }
};
}  // namespace

TEST_F(Showcase, TheWindowOpensOverABlurOfTheScreenWithoutItself) {
    auto* blur = FindObjectOfType<BlurredImage>();
    ASSERT_NE(blur, nullptr);
    EXPECT_TRUE(blur->IsCaptured());
    const RenderFrame& shot = renderer.LastCapture();
    EXPECT_TRUE(Has(shot, "Face"));  // the grid behind the window
    EXPECT_FALSE(Has(shot, "Next"));
    EXPECT_FALSE(Has(shot, "Hand"));
    const RenderFrame& frame = renderer.LastFrame();
    EXPECT_TRUE(Has(frame, "Blur"));
    // The hand's own canvas is drawn over the window's.
    EXPECT_GT(IndexOf(frame, "Hand"), IndexOf(frame, "Next"));
    // Every line of the figure preview is drawn.
    int ropes = 0;
    for (const auto& c : frame.commands) ropes += c.source == "template-rope";
    EXPECT_EQ(ropes, 5);

    // Tapping a tile takes the picture again, still without the window.
    int captures = renderer.Captures();
    Tap(ScreenOf("Screen/SkinGrid/Tile0"));
    EXPECT_EQ(renderer.Captures(), captures + 1);
    EXPECT_FALSE(Has(renderer.LastCapture(), "Card"));
    EXPECT_TRUE(FindObject("Screen/SkinGrid/Tile0/Tick")->activeSelf());

    // Closing lets the picture go; the window opens again from the screen.
    Tap(ScreenOf("Windows/Window/Card/Close"));
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(blur->IsCaptured());
    EXPECT_FALSE(FindObject("Windows/Window") && FindObject("Windows/Window")->activeInHierarchy());
    Tap(ScreenOf("Screen/OpenWindow"));
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(blur->IsCaptured());
}

TEST_F(Showcase, TheCarouselAndTheFieldAnswerThePointer) {
    auto* snap = FindObjectOfType<ScrollSnap>();
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(snap->NearestIndex(), 0);
    // A flick to the left shows the next page, and its dot is lit.
    Vec2 at = ScreenOf("Screen/Carousel");
    engine.PushInput({InputEvent::Kind::PointerDown, at, 1});
    engine.Step(1.0f / 60);
    for (int i = 1; i <= 3; ++i) {
        engine.PushInput({InputEvent::Kind::PointerMove, at - Vec2{30.0f * i, 0}, 1});
        engine.Step(1.0f / 60);
    }
    engine.PushInput({InputEvent::Kind::PointerUp, at - Vec2{90, 0}, 0});
    engine.RunSeconds(0.5f);
    EXPECT_EQ(snap->NearestIndex(), 1);
    GameObject* dots = FindObject("Screen/PagingDots");
    ASSERT_NE(dots, nullptr);
    EXPECT_GT(dots->transform().GetChild(1)->rect()->size().x, dots->transform().GetChild(0)->rect()->size().x);

    auto* field = FindObjectOfType<InputField>();
    ASSERT_NE(field, nullptr);
    Tap(ScreenOf("Windows/Window/Card/NameField"));
    EXPECT_TRUE(field->isFocused());
    InputEvent typed;
    typed.kind = InputEvent::Kind::Text;
    typed.text = "Castle";
    engine.PushInput(typed);
    engine.Step(1.0f / 60);
    EXPECT_EQ(field->text(), "Castle");
}

TEST(ShowcaseProgram, RunsHeadlessAndWritesItsPicture) {
    testsupport::TempDir dir;
    std::string png = (dir / "showcase.png").string();
    std::string cmd = std::string(QUENBY_BUILD_DIR) + "/quenby --scene showcase --headless --frames 40 --screenshot " + png +
                      " --data-dir " + (dir / "data").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    EXPECT_GT(std::filesystem::file_size(png), 10000u);
}

TEST_F(Showcase, TheRewardPanelPopsWhenTheWindowIsUpAndConfettiFallsOnce) {
    // One second after the start the window is up: the panel popped and breathes,
    // and the burst is under way.
    auto* panel = FindObjectOfType<Animator>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->currentState(), "Idle");
    auto* confetti = FindObjectOfType<ParticleSystem>();
    ASSERT_NE(confetti, nullptr);
    EXPECT_GT(confetti->particleCount(), 0);
    engine.RunSeconds(3);
    EXPECT_FALSE(confetti->IsAlive());  // a burst, not a loop
}
