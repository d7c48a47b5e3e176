// The user-interface layer: layout in canvas units, scroll views, and what the
// frame draws for images, lines and clipped elements.
#include <gtest/gtest.h>

#include <string>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LineRenderer.h"
#include "engine/RectTransform.h"
#include "engine/RenderBuilder.h"
#include "engine/ScrollRect.h"
#include "engine/SpriteRenderer.h"

using namespace engine;

namespace {
struct Ui : ::testing::Test {
    Engine engine;
    GameObject* canvas = nullptr;
    void SetUp() override {
        engine.SetScreenSize(540, 960);  // half the reference resolution
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    RectTransform* Child(GameObject* parent, const char* name) {
        return GameObject::Create(name, &parent->transform())->AddComponent<RectTransform>();
    }
    void Press(Vec2 screenTopLeft, InputEvent::Kind kind = InputEvent::Kind::PointerDown) {
        engine.PushInput({kind, screenTopLeft, kind == InputEvent::Kind::PointerUp ? 0 : 1});
        engine.Step(1.0f / 60);
    }
    const DrawCommand* Drawn(const std::string& source) {
        for (const auto& c : engine.lastFrame().commands)
            if (c.source == source) return &c;
        return nullptr;
    }
};
}  // namespace

TEST_F(Ui, AnchorsPivotsAndSizesInCanvasUnits) {
    auto* c = canvas->GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(c->scaleFactor(), 0.5f);
    EXPECT_EQ(c->size(), Vec2(1080, 1920));

    auto* bar = Child(canvas, "bar");
    bar->Stretch(40, 0, 40, 0);  // full height, 40 units in from each side
    bar->anchorMin = {0, 1};      // then: a 200-unit strip along the top
    bar->pivot = {0.5f, 1};
    bar->sizeDelta = {-80, 200};
    bar->anchoredPosition = {0, 0};
    Rect r = bar->CanvasRect();
    EXPECT_NEAR(r.x, 40, 1e-3);
    EXPECT_NEAR(r.width, 1000, 1e-3);
    EXPECT_NEAR(r.yMax(), 1920, 1e-3);
    EXPECT_NEAR(r.height, 200, 1e-3);

    auto* icon = Child(bar->gameObject(), "icon");
    icon->Place({1, 0.5f}, {-60, 0}, {100, 100});  // pivot on its right edge, 60 in from the bar's
    Rect ir = icon->CanvasRect();
    EXPECT_NEAR(ir.xMax(), 1040 - 60, 1e-3);
    EXPECT_NEAR(ir.center().y, 1920 - 100, 1e-3);
    // Moving the transform moves the pivot there, through the anchored position.
    icon->transform().SetPosition({500, 1000, 0});
    EXPECT_NEAR(icon->CanvasRect().xMax(), 500, 1e-3);
    EXPECT_NEAR(icon->anchoredPosition.x, 500 - 1040, 1e-3);
}

TEST_F(Ui, ScrollViewDragsItsContentWithinItsExtent) {
    auto* view = Child(canvas, "view");
    view->Place({0.5f, 0.5f}, {0, 0}, {600, 800});
    view->gameObject()->AddComponent<Image>();  // takes the pointer
    view->gameObject()->AddComponent<RectMask2D>();
    auto* content = Child(view->gameObject(), "content");
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 2000};
    auto* item = Child(content->gameObject(), "item");
    item->Place({0.5f, 0}, {0, 100}, {200, 100});
    item->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->inertia = false;

    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);  // at the top
    // Drag up by 200 screen pixels = 400 canvas units (the screen is y down).
    Vec2 start{270, 480};
    Press(start);
    for (int i = 1; i <= 4; ++i) Press(start - Vec2{0, 50.0f * i}, InputEvent::Kind::PointerMove);
    Press(start - Vec2{0, 200}, InputEvent::Kind::PointerUp);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 400.0f / 1200, 0.02f);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->CanvasRect().y, view->CanvasRect().y, 1e-2);
    // A scroll set while the view is scaled (a window growing open) lands where it was set.
    view->transform().SetLocalScale({0.2f, 0.2f, 1});
    scroll->SetVerticalNormalizedPosition(0.4f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.4f, 1e-3);
    view->transform().SetLocalScale({1, 1, 1});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.4f, 1e-3);
    scroll->SetVerticalNormalizedPosition(0);
    // Dragging past the end stops at the end.
    Press(start);
    for (int i = 1; i <= 4; ++i) Press(start - Vec2{0, 100.0f * i}, InputEvent::Kind::PointerMove);
    Press(start - Vec2{0, 400}, InputEvent::Kind::PointerUp);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);

    // The mouse wheel over the view (the item over it too) moves the content a notch at a
    // time: towards the player shows what is below, away shows what is above, never past the ends.
    scroll->SetVerticalNormalizedPosition(1);
    auto wheel = [&](Vec2 at, float notches) {
        InputEvent e;
        e.kind = InputEvent::Kind::Scroll;
        e.position = at;
        e.scroll = {0, notches};
        engine.PushInput(e);
        engine.Step(1.0f / 60);
    };
    wheel(start, -2);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 2 * scroll->scrollSensitivity / 1200, 1e-3);
    wheel(start, 1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - scroll->scrollSensitivity / 1200, 1e-3);
    wheel(start, -50);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);
    wheel({10, 10}, 3);  // outside the view: nothing there to scroll
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);

    // The item is drawn only inside the view.
    engine.Step(1.0f / 60);
    const DrawCommand* drawn = Drawn("item");
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->clipped);
    EXPECT_NEAR(drawn->clip.height, 400, 1);  // 800 units at half scale
}

TEST_F(Ui, FilledImagesAndSortedWorldDrawing) {
    auto* bar = Child(canvas, "fill");
    bar->Place({0, 0}, {0, 0}, {400, 100});
    bar->pivot = {0, 0};
    auto* img = bar->gameObject()->AddComponent<Image>();
    img->type = Image::Type::Filled;
    img->fillAmount = 0.25f;

    GameObject* cam = GameObject::Create("cam");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->orthographicSize = 5;
    auto sprite = Sprite::Create("dot", Texture::White(), 1);
    auto* front = GameObject::Create("front")->AddComponent<SpriteRenderer>();
    front->sprite = sprite;
    front->sortingOrder = 2;
    auto* back = GameObject::Create("back")->AddComponent<SpriteRenderer>();
    back->sprite = sprite;
    back->sortingOrder = 1;
    engine.Step(1.0f / 60);

    const DrawCommand* fill = Drawn("fill");
    ASSERT_NE(fill, nullptr);
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& v : fill->vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
    }
    EXPECT_NEAR(maxX - minX, 400 * 0.25f * 0.5f, 0.01f);  // a quarter, at half scale

    const auto& cmds = engine.lastFrame().commands;
    auto at = [&](const char* name) {
        return std::find_if(cmds.begin(), cmds.end(), [&](const DrawCommand& c) { return c.source == name; }) - cmds.begin();
    };
    EXPECT_LT(at("back"), at("front"));  // lower sorting order first
    EXPECT_GT(at("fill"), at("front"));  // the interface over the world
}

TEST(LineDrawing, TextureRepeatsAreSplitSoCoordinatesStayInRange) {
    DrawCommand cmd;
    TessellateLine({{0, 0}, {100, 0}, {100, 50}}, 10, 3.0f, Color::White(), 0, cmd);
    ASSERT_FALSE(cmd.indices.empty());
    int seams = 0;
    for (const auto& v : cmd.vertices) {
        EXPECT_GE(v.u, 0.0f);
        EXPECT_LE(v.u, 1.0f);
        if (v.u == 0.0f && v.x > 1) ++seams;  // a repeat starts again here
    }
    EXPECT_EQ(seams, 2 * 2);  // two inner seams, both edges of the strip
    float maxY = 0;
    for (const auto& v : cmd.vertices) maxY = std::max(maxY, v.y);
    EXPECT_NEAR(maxY, 50, 5.01f);  // it reaches the last point (plus half the width)
}

TEST_F(Ui, BestFitShrinksATextUntilEveryLineFitsItsBox) {
    // The null renderer's measure: 0.55 of the size a letter, 1.2 of it a line.
    struct Case {
        const char* text;
        Vec2 box;
        bool bestFit, wrap;
        float minSize;
        float expected;
    } cases[] = {
        {"abcdefghij", {100, 50}, false, false, 32, 48},           // without best fit the size is kept
        {"abcdefghij", {1000, 100}, true, false, 32, 48},          // fits as it is
        {"abcdefghij", {200, 100}, true, false, 32, 34.39f},       // one line: shrunk to the width
        {"abcdefghij", {200, 100}, true, false, 40, 40},           // never under its least size
        {"abcdefghij", {1000, 40}, true, false, 32, 32},           // too low a box: as small as it may be
        {"abcde abcde", {180, 150}, true, true, 32, 48},           // two lines that fit
        {"abcde abcde", {180, 100}, true, true, 32, 40.63f},       // two lines, shrunk to the height
        {"abcdefghijklmnop", {300, 200}, true, true, 20, 31.64f},  // one word wider than the box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.box.x) + " x " + std::to_string(c.box.y));
        auto* rt = Child(canvas, "label");
        rt->sizeDelta = c.box;
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->text = c.text;
        text->fontSize = 48;
        text->bestFit = c.bestFit;
        text->wrap = c.wrap;
        text->minSize = c.minSize;
        EXPECT_NEAR(text->FittedSize(), c.expected, 0.01f);
        Destroy(rt->gameObject());
    }
}

TEST_F(Ui, ALabelIsMeasuredAtThePixelsItIsDrawnIn) {
    // Hinting gives each letter a pixel more than its share: small type is wider for its size.
    struct Hinted : NullRenderer {
        Vec2 MeasureText(const std::string& text, float px, bool) override {
            return {static_cast<float>(text.size()) * (0.5f * px + 1), 1.2f * px};
        }
    } hinted;
    engine.SetRenderer(&hinted);
    auto* rt = Child(canvas, "label");
    rt->sizeDelta = {255, 100};
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->text = "abcdefghij";
    text->fontSize = 48;
    text->bestFit = true;
    // At 48 pixels it would take 250 units; drawn at 24 on this half-size screen it takes 260.
    EXPECT_NEAR(text->PreferredSize().x, 260, 0.01f);
    EXPECT_NEAR(text->FittedSize(), 44.16f, 0.01f);
    engine.SetRenderer(nullptr);
}
