// Canvas layers for drawing and hits, captures of what lies below a window,
// lines in the interface, and the button's colour switch.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/BlurredImage.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/UiLineRenderer.h"

using namespace engine;

namespace {
struct Layers : ::testing::Test {
    Engine engine;
    NullRenderer renderer;
    void SetUp() override {
        engine.SetScreenSize(540, 960);
        engine.SetRenderer(&renderer);
    }
    GameObject* RootCanvas(const char* name, int order) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Canvas>()->sortingOrder = order;
        return go;
    }
    // A full-screen image (it takes the pointer everywhere).
    GameObject* Cover(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name, &parent->transform());
        go->AddComponent<RectTransform>()->Stretch();
        go->AddComponent<Image>();
        return go;
    }
    static std::vector<std::string> Sources(const RenderFrame& f) {
        std::vector<std::string> out;
        for (const auto& c : f.commands) out.push_back(c.source);
        return out;
    }
    GameObject* HitAtCentre() { return engine.pointer().UiTargetAt({270, 480}); }
};
}  // namespace

TEST_F(Layers, ANestedCanvasOfItsOwnIsDrawnAndHitAtItsSortingOrder) {
    GameObject* screen = RootCanvas("screen", 0);
    Cover(screen, "screenBack");
    GameObject* handLayer = Cover(screen, "handLayer");
    handLayer->GetComponent<Image>()->color.a = 0.5f;
    auto* nested = handLayer->AddComponent<Canvas>();
    Cover(handLayer, "hand");
    Cover(screen, "screenFront");
    GameObject* window = RootCanvas("window", 10);
    Cover(window, "card");

    // Without its own sorting the nested canvas is drawn in its place in the tree.
    engine.Step(1.0f / 60);
    EXPECT_EQ(Sources(renderer.LastFrame()),
              (std::vector<std::string>{"screenBack", "handLayer", "hand", "screenFront", "card"}));
    EXPECT_EQ(HitAtCentre()->name(), "card");

    nested->overrideSorting = true;
    nested->sortingOrder = 20;
    engine.Step(1.0f / 60);
    EXPECT_EQ(Sources(renderer.LastFrame()),
              (std::vector<std::string>{"screenBack", "screenFront", "card", "handLayer", "hand"}));
    EXPECT_EQ(HitAtCentre()->name(), "hand");
    // It keeps its parents' alpha and the root's scale.
    auto* group = screen->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    engine.Step(1.0f / 60);
    const DrawCommand& hand = renderer.LastFrame().commands.back();
    EXPECT_NEAR(hand.vertices[0].color.a, 0.5f, 1e-4f);
    float width = 0;
    for (const auto& v : hand.vertices) width = std::max(width, v.x);
    EXPECT_NEAR(width, 540, 0.01f);

    // Between the two roots, and under the window on a tie with its root below.
    nested->sortingOrder = 5;
    engine.Step(1.0f / 60);
    EXPECT_EQ(Sources(renderer.LastFrame()),
              (std::vector<std::string>{"screenBack", "screenFront", "handLayer", "hand", "card"}));
    EXPECT_EQ(HitAtCentre()->name(), "card");
    nested->sortingOrder = 0;
    engine.Step(1.0f / 60);
    EXPECT_EQ(Sources(renderer.LastFrame()),
              (std::vector<std::string>{"screenBack", "screenFront", "handLayer", "hand", "card"}));
    // Switched off, it is neither drawn nor hit, and the window is on top again.
    handLayer->SetActive(false);
    window->SetActive(false);
    engine.Step(1.0f / 60);
    EXPECT_EQ(Sources(renderer.LastFrame()), (std::vector<std::string>{"screenBack", "screenFront"}));
    EXPECT_EQ(HitAtCentre()->name(), "screenFront");
}

TEST_F(Layers, ACaptureHoldsWhatLiesBelowTheWindowThatAsked) {
    GameObject* screen = RootCanvas("screen", 0);
    Cover(screen, "screenBack");
    GameObject* windows = RootCanvas("windows", 10);
    Cover(windows, "otherWindow");
    GameObject* window = Cover(windows, "window");  // its own picture is drawn before the blur
    GameObject* blurGo = GameObject::Create("blur", &window->transform());
    blurGo->AddComponent<RectTransform>()->Stretch();
    auto* blur = blurGo->AddComponent<BlurredImage>();
    blur->leaveOut = window;
    blur->captureScale = 0.5f;
    blur->halvings = 1;
    Cover(window, "card");
    Cover(windows, "laterWindow");
    GameObject* hands = RootCanvas("hands", 20);
    Cover(hands, "hand");
    window->SetActive(false);
    engine.Step(1.0f / 60);

    const std::vector<std::string> below{"screenBack", "otherWindow"};
    // Opening: the window is not shown yet.
    blur->Capture();
    EXPECT_TRUE(blur->IsCaptured());
    EXPECT_EQ(Sources(renderer.LastCapture()), below);
    EXPECT_EQ(blur->picture()->width(), 540 / 4);
    EXPECT_EQ(blur->picture()->height(), 960 / 4);
    // Taken again while it is open, it still holds nothing of the window or above it.
    window->SetActive(true);
    engine.Step(1.0f / 60);
    blur->Release();
    EXPECT_FALSE(blur->IsCaptured());
    blur->Capture();
    EXPECT_EQ(Sources(renderer.LastCapture()), below);
    // Shown, the picture covers the image with the screen's own coordinates.
    engine.Step(1.0f / 60);
    auto frame = renderer.LastFrame().commands;
    auto drawn = std::find_if(frame.begin(), frame.end(), [](const DrawCommand& c) { return c.source == "blur"; });
    ASSERT_NE(drawn, frame.end());
    EXPECT_EQ(drawn->texture, blur->picture());
    for (const auto& v : drawn->vertices) {
        EXPECT_NEAR(v.u, v.x / 540, 1e-4f);
        EXPECT_NEAR(v.v, v.y / 960, 1e-4f);
    }
    // A window whose whole canvas is switched off cuts where its canvas would be drawn.
    windows->SetActive(false);
    blur->Capture();
    EXPECT_EQ(Sources(renderer.LastCapture()), std::vector<std::string>{"screenBack"});
}

TEST_F(Layers, LinesInTheInterfaceRepeatTheirTextureAlongThem) {
    GameObject* screen = RootCanvas("screen", 0);
    GameObject* go = GameObject::Create("line", &screen->transform());
    go->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {100, 0}, {10, 10});
    go->transform().SetLocalScale({2, 2, 1});
    auto* line = go->AddComponent<UiLineRenderer>();
    auto texture = Texture::Create(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
    line->material = Material::Create("rope", texture, Color(1, 1, 1, 0.5f));
    line->points = {{-50, 0}, {50, 0}};
    line->width = 10;
    line->textureScale = {4, 1};
    engine.Step(1.0f / 60);
    const DrawCommand& cmd = renderer.LastFrame().commands.at(0);
    EXPECT_EQ(cmd.texture, texture);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    int starts = 0;
    for (const auto& v : cmd.vertices) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        EXPECT_GE(v.u, 0.0f);
        EXPECT_LE(v.u, 1.0f);
        starts += v.u == 0.0f;
        EXPECT_NEAR(v.color.a, 0.5f, 1e-4f);
    }
    // 200 canvas units long and 20 wide after the object's scale, at half the screen's size.
    EXPECT_NEAR(x0, 270 + 50 - 50, 0.01f);
    EXPECT_NEAR(x1, 270 + 50 + 50, 0.01f);
    EXPECT_NEAR(y1 - y0, 10, 0.01f);
    EXPECT_EQ(starts, 2 * 4);  // each of the four repeats starts at u = 0, on both edges
}

TEST_F(Layers, AButtonCanKeepItsColourWhenNotInteractable) {
    GameObject* screen = RootCanvas("screen", 0);
    GameObject* go = Cover(screen, "button");
    auto* button = go->AddComponent<Button>();
    auto* image = go->GetComponent<Image>();
    button->interactable = false;
    engine.Step(1.0f / 60);
    EXPECT_LT(image->stateTint.a, 1.0f);
    button->tintWhenNotInteractable = false;
    engine.Step(1.0f / 60);
    EXPECT_EQ(image->stateTint, Color::White());
    // Still not clickable.
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    button->Click();
    EXPECT_EQ(clicks, 0);
}
