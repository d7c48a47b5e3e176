// Layout groups, content-size fitters and the snapping carousel.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/ScrollSnap.h"

using namespace engine;

namespace {
// Builds small UI trees under one canvas, steps the engine, and compares where things ended up
// with positions worked out by hand. Results are read in two ways: from the vertices of the last
// drawn frame, in screen pixels, or straight from the rectangles, in canvas units. The 540 x 960
// screen is half the canvas size, so expected pixel values carry a factor of 0.5. The carousel
// fixture reuses this canvas and adds pointer input, where the number of frames a drag takes sets
// its speed. Layout is settled by a step, so the tests run one before they measure, or force a
// rebuild.
struct Layout : ::testing::Test {
    Engine engine;
    GameObject* canvas = nullptr;
    void SetUp() override {
        engine.SetScreenSize(540, 960);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    RectTransform* Child(GameObject* parent, const std::string& name, Vec2 size = {100, 100}) {
        auto* rt = GameObject::Create(name, &parent->transform())->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->gameObject()->AddComponent<Image>();
        return rt;
    }
    // Screen-pixel rectangle the frame drew for an object (top-left origin).
    Rect Drawn(const std::string& name) {
        // The first command with this name and some vertices decides the result; later ones from
        // the same object are not merged in.
        for (const auto& c : engine.lastFrame().commands)
            if (c.source == name && !c.vertices.empty()) {
                // The bounds start inside out, so the first vertex replaces all four of them.
                float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
                for (const auto& v : c.vertices) {
                    x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
                }
                return {x0, y0, x1 - x0, y1 - y0};
            }
        // This failure does not end the test; the caller goes on with a default rectangle.
        ADD_FAILURE() << name << " was not drawn";
        return {};
    }
    // Top-left corner in canvas units from the parent's top-left (y down).
    static Vec2 Corner(RectTransform* child) {
        Rect p = child->transform().parent()->rect()->CanvasRect();
        Rect c = child->CanvasRect();
        // Canvas rectangles have y pointing up, so the top edge is yMax, and parent top minus
        // child top gives the distance down. The parent needs a RectTransform.
        return {c.x - p.x, p.yMax() - c.yMax()};
    }
};

// Runs an action in Update, so a test can change the tree inside a frame.
struct DuringUpdate : Component {
    std::function<void()> action;
    void Update() override {
        if (action) action();
        // Cleared after the call, so the action runs in one frame only. A new action assigned from
        // inside the old one would be lost here.
        action = nullptr;
    }
};
}  // namespace

// The second child is switched off in every case, so corners and expectedSizes hold one entry
// fewer than sizes. A child that is off must leave neither a gap nor a share of the space.
TEST_F(Layout, GroupsPlaceOnlyActiveChildren) {
    struct Case {
        const char* what;
        std::function<void(GameObject*)> setUp;
        std::vector<Vec2> sizes;
        std::vector<Vec2> corners;   // of the active children, in order
        std::vector<Vec2> expectedSizes;
    };
    const Vec2 s{100, 50};
    std::vector<Case> cases = {
        {"row with padding, spacing, and the middle child off",
         [](GameObject* g) {
             auto* h = g->AddComponent<HorizontalLayoutGroup>();
             // The order is left, right, top, bottom. The second active child starts at 10 + 100 +
             // 5 = 115, as if the hidden one were not there.
             h->padding = {10, 0, 20, 0};
             h->spacing = 5;
         },
         {s, s, s}, {{10, 20}, {115, 20}}, {s, s}},
        {"column centred across, children stretched along it",
         [](GameObject* g) {
             auto* v = g->AddComponent<VerticalLayoutGroup>();
             v->childAlignment = TextAlign::UpperCenter;
             v->childControlHeight = true;
             // Two active children share what the gap leaves: (400 - 10) / 2 = 195 each, so the
             // second starts at 195 + 10 = 205. Width is not controlled, so it stays 100 and is
             // centred at (400 - 100) / 2 = 150.
             v->childForceExpandHeight = true;
             v->spacing = 10;
         },
         {s, s, s}, {{150, 0}, {150, 205}}, {{100, 195}, {100, 195}}},
        {"column filling the width",
         [](GameObject* g) {
             auto* v = g->AddComponent<VerticalLayoutGroup>();
             v->padding = {8, 8, 8, 8};
             v->childControlWidth = true;
             // The width becomes 400 - 8 - 8 = 384, while the height stays 50, which puts the
             // second child at 8 + 50 = 58.
             v->childForceExpandWidth = true;
         },
         {s, s, s}, {{8, 8}, {8, 58}}, {{384, 50}, {384, 50}}},
        {"grid of two columns, bottom-right block",
         [](GameObject* g) {
             auto* grid = g->AddComponent<GridLayoutGroup>();
             grid->cellSize = {60, 40};
             grid->spacing = {10, 4};
             grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
             grid->constraintCount = 2;
             // Three active cells make two rows. The block is 60 + 10 + 60 = 130 wide and 40 + 4 +
             // 40 = 84 high, so it starts at 270, 316. The lone cell of the last row keeps to the
             // left column of the block, and the cell size replaces the children's own 100 x 50.
             grid->childAlignment = TextAlign::LowerRight;
         },
         {s, s, s, s}, {{270, 316}, {340, 316}, {270, 360}}, {{60, 40}, {60, 40}, {60, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* group = GameObject::Create("group", &canvas->transform());
        group->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {400, 400});
        c.setUp(group);
        std::vector<RectTransform*> kids;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) kids.push_back(Child(group, "c" + std::to_string(i), c.sizes[i]));
        // Done before the first step, so no layout has yet counted this child.
        kids[1]->gameObject()->SetActive(false);
        engine.Step(1.0f / 60);
        std::vector<RectTransform*> active;
        for (auto* k : kids)
            if (k->gameObject()->activeSelf()) active.push_back(k);
        // Stops here on a mismatch, because the loop below indexes the expected values by active
        // child.
        ASSERT_EQ(active.size(), c.corners.size());
        for (std::size_t i = 0; i < active.size(); ++i) {
            Vec2 corner = Corner(active[i]);
            EXPECT_NEAR(corner.x, c.corners[i].x, 0.01f) << i;
            EXPECT_NEAR(corner.y, c.corners[i].y, 0.01f) << i;
            EXPECT_NEAR(active[i]->size().x, c.expectedSizes[i].x, 0.01f) << i;
            EXPECT_NEAR(active[i]->size().y, c.expectedSizes[i].y, 0.01f) << i;
        }
        Destroy(group);
    }
}

TEST_F(Layout, ABadgeSizedToItsWordsKeepsItsLeastWidth) {
    // The null renderer's measure: 0.55 of the size a letter.
    struct Case {
        const char* text;
        float width;  // of the badge: the words or the least, and the padding
    } cases[] = {{"7", 64 + 28}, {"12", 64 + 28}, {"Gratis", 6 * 0.55f * 40 + 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameObject* badge = GameObject::Create("badge", &canvas->transform());
        badge->AddComponent<RectTransform>()->Place({1, 1}, {0, 0}, {92, 60});
        auto* row = badge->AddComponent<HorizontalLayoutGroup>();
        row->padding = {14, 14, 4, 0};
        row->childControlWidth = row->childControlHeight = row->childForceExpandHeight = true;
        badge->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        auto* words = GameObject::Create("words", &badge->transform());
        words->AddComponent<RectTransform>();
        auto* text = words->AddComponent<Text>();
        text->fontSize = 40;
        text->text = c.text;
        words->AddComponent<LayoutElement>()->minWidth = 64;
        engine.Step(1.0f / 60);
        EXPECT_NEAR(badge->GetComponent<RectTransform>()->size().x, c.width, 0.01f);
        EXPECT_NEAR(words->GetComponent<RectTransform>()->size().x, c.width - 28, 0.01f);
        EXPECT_NEAR(badge->GetComponent<RectTransform>()->CanvasRect().xMax(), 1080, 0.01f);  // it grows to the left
        Destroy(badge);
    }
}

TEST_F(Layout, AChangeDuringTheFrameIsLaidOutBeforeThatFrameIsDrawn) {
    // A list that fits its content, inside a column: hiding an item moves the
    // ones below it up and shrinks the list, in the frame drawn right after.
    GameObject* list = GameObject::Create("list", &canvas->transform());
    auto* lr = list->AddComponent<RectTransform>();
    // The height of 0 is a placeholder that the fitter replaces with the preferred height of the
    // column.
    lr->Place({0.5f, 1}, {0, 0}, {300, 0});
    // With anchor and pivot both on the top edge, a change of height moves only the bottom edge,
    // so item positions can be measured from the top of the screen.
    lr->pivot = {0.5f, 1};
    list->AddComponent<Image>();
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->padding = {0, 0, 10, 10};
    column->spacing = 20;
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Child(list, "a", {300, 100});
    RectTransform* b = Child(list, "b", {300, 100});
    Child(list, "c", {300, 100});
    engine.Step(1.0f / 60);
    EXPECT_NEAR(Drawn("list").height, (10 + 100 + 20 + 100 + 20 + 100 + 10) * 0.5f, 0.01f);
    // Two items and two gaps lie above "c": 10 + 2 * (100 + 20) = 250 units, or 125 pixels.
    EXPECT_NEAR(Drawn("c").y, (10 + 240) * 0.5f, 0.01f);

    auto* changer = canvas->AddComponent<DuringUpdate>();
    // Runs inside the next step, after the layout of the previous frame was already settled.
    changer->action = [&] { b->gameObject()->SetActive(false); };
    engine.Step(1.0f / 60);
    // Only "a" and one gap are left above it, so "c" goes from 125 to 65 pixels.
    EXPECT_NEAR(Drawn("c").y, Drawn("a").y + 120 * 0.5f, 0.01f);
    EXPECT_NEAR(Drawn("list").height, (10 + 100 + 20 + 100 + 10) * 0.5f, 0.01f);

    // Outside a frame, a forced rebuild places a new child at once.
    RectTransform* d = Child(list, "d", {300, 60});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*lr);
    // Measured from the rectangles, since no frame has drawn "d" yet.
    EXPECT_NEAR(Corner(d).y, 10 + 100 + 20 + 100 + 20, 0.01f);
    EXPECT_NEAR(lr->size().y, 10 + 100 + 20 + 100 + 20 + 60 + 10, 0.01f);
}

namespace {
// Tests must call Build themselves before using the pointers, which are null until then.
struct Carousel : Layout {
    ScrollRect* scroll = nullptr;
    ScrollSnap* snap = nullptr;
    RectTransform* content = nullptr;
    // Five pages 400 wide, 50 apart, in a view as wide as the canvas.
    void Build() {
        GameObject* view = GameObject::Create("view", &canvas->transform());
        view->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {1080, 500});
        view->AddComponent<Image>();
        content = GameObject::Create("content", &view->transform())->AddComponent<RectTransform>();
        content->anchorMin = {0, 0};
        content->anchorMax = {0, 1};
        // The pivot is on the left edge, so anchoredPosition.x slides the row directly: minus 450
        // brings the next page to the middle.
        content->pivot = {0, 0.5f};
        auto* row = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
        row->spacing = 50;
        // Padding of 340 on both sides lets the first and last pages reach the middle of the view.
        // The content is 340 + 5 * 400 + 4 * 50 + 340 = 2880 wide, which leaves 1800 to scroll,
        // exactly four page steps of 450.
        row->padding.left = row->padding.right = (1080 - 400) / 2;
        content->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 6; ++i) Child(content->gameObject(), "page" + std::to_string(i), {400, 300});
        // Six children are made and one is switched off, so from index 2 on the page names run one
        // ahead of the index.
        content->transform().GetChild(2)->gameObject()->SetActive(false);  // not a page while off
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = true;
        scroll->vertical = false;
        snap = view->AddComponent<ScrollSnap>();
        snap->startingIndex = 1;
        // The starting index is set before this step, which lays out the row and brings that page
        // to the middle.
        engine.Step(1.0f / 60);
    }
    float PageCentreOffset(int index) {  // canvas units from the view's centre
        // 540 is the middle of the 1080 wide canvas, where the view is centred too. The index must
        // be a valid page, because ChildAt gives null otherwise.
        return snap->ChildAt(index)->transform().rect()->CanvasRect().center().x - 540;
    }
    // A horizontal drag in canvas units, `frames` moves long.
    void Drag(float canvasDx, int frames) {
        Vec2 at{270, 480};
        engine.PushInput({InputEvent::Kind::PointerDown, at, 1});
        engine.Step(1.0f / 60);
        for (int i = 1; i <= frames; ++i) {
            // Input is in pixels, hence the half. Fewer frames for the same distance mean a faster
            // drag: 150 units is 37.5 pixels a frame over 2 frames, but 2.5 over 30.
            engine.PushInput({InputEvent::Kind::PointerMove, at + Vec2{canvasDx * 0.5f * i / frames, 0}, 1});
            engine.Step(1.0f / 60);
        }
        // Released where the last move ended, so letting go adds no distance.
        engine.PushInput({InputEvent::Kind::PointerUp, at + Vec2{canvasDx * 0.5f, 0}, 0});
        engine.Step(1.0f / 60);
    }
};
}  // namespace

TEST_F(Carousel, PagesAreTheActiveChildrenAndTheNearestOneIsTheIndex) {
    Build();
    ASSERT_EQ(snap->ChildCount(), 5);
    EXPECT_EQ(snap->ChildAt(2)->name(), "page3");
    EXPECT_EQ(snap->ChildAt(5), nullptr);
    EXPECT_EQ(snap->NearestIndex(), 1);  // where it started
    EXPECT_NEAR(PageCentreOffset(1), 0, 0.01f);

    // Without animation the jump takes effect at once; no frame is stepped before the checks.
    snap->SnapTo(3, false);
    EXPECT_EQ(snap->NearestIndex(), 3);
    EXPECT_NEAR(PageCentreOffset(3), 0, 0.01f);
    // A little to either side of a page is still that page; past halfway is the next.
    content->anchoredPosition.x -= 200;
    EXPECT_EQ(snap->NearestIndex(), 3);
    // Pages are 450 apart, so halfway is 225. At 200 page 3 is still nearest; at 260 page 4 is
    // only 190 away.
    content->anchoredPosition.x -= 60;
    EXPECT_EQ(snap->NearestIndex(), 4);
    // An index past the end is clamped to the last page.
    snap->SnapTo(99, false);
    EXPECT_EQ(snap->targetIndex(), 4);
    EXPECT_NEAR(PageCentreOffset(4), 0, 0.01f);
}

TEST_F(Carousel, TheWheelGoesAPageANotchAndATouchpadOnceAWholeNotchHasGathered) {
    Build();
    auto wheel = [&](float notches) {
        InputEvent e;
        e.kind = InputEvent::Kind::Scroll;
        e.position = {270, 480};
        e.scroll = {0, notches};
        engine.PushInput(e);
        engine.Step(1.0f / 60);
    };
    wheel(-1);
    EXPECT_EQ(snap->targetIndex(), 2);
    wheel(-1);  // while it still glides: on from where it is going
    EXPECT_EQ(snap->targetIndex(), 3);
    engine.RunSeconds(snap->snapDuration + 0.05f);
    EXPECT_NEAR(PageCentreOffset(3), 0, 0.01f);
    for (int i = 0; i < 3; ++i) wheel(0.3f);
    EXPECT_EQ(snap->targetIndex(), 3) << "a third of a notch at a time has not turned a page yet";
    wheel(0.3f);
    EXPECT_EQ(snap->targetIndex(), 2);
}

TEST_F(Carousel, ReleaseGlidesToTheNearestPageOrOnAfterAFlick) {
    Build();
    // A slow drag of 1.4 pages to the left ends on the page nearest the middle.
    Drag(-1.4f * 450, 40);
    EXPECT_TRUE(snap->snapping());
    // The row moves 630 units from page 1, leaving page 2 at 180 from the middle and page 3 at
    // 270.
    EXPECT_EQ(snap->targetIndex(), 2);
    // The extra 0.05 s makes sure the glide has ended before the position is checked.
    engine.RunSeconds(snap->snapDuration + 0.05f);
    EXPECT_FALSE(snap->snapping());
    EXPECT_NEAR(PageCentreOffset(2), 0, 0.01f);

    // A quick flick of a third of a page goes on to the next one.
    Drag(-150, 2);
    // At 150 units page 2 is still the nearest, so it is the speed of the release that picks page
    // 3.
    EXPECT_EQ(snap->targetIndex(), 3);
    engine.RunSeconds(snap->snapDuration + 0.05f);
    EXPECT_NEAR(PageCentreOffset(3), 0, 0.01f);
    // A flick back goes to the page before; the same drag done slowly comes back.
    Drag(150, 2);
    EXPECT_EQ(snap->targetIndex(), 2);
    engine.RunSeconds(snap->snapDuration + 0.05f);
    Drag(-150, 30);
    engine.RunSeconds(snap->snapDuration + 0.05f);
    EXPECT_EQ(snap->NearestIndex(), 2);
    EXPECT_NEAR(PageCentreOffset(2), 0, 0.01f);
}
