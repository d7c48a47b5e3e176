// Pointer callbacks on colliders, the rope band, and user interface before world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/KeyHandler.h"
#include "engine/PointerHandlers.h"
#include "engine/RectTransform.h"

using namespace engine;

namespace {
// Feeds pointer and key events to an engine and checks who hears them: colliders in the world,
// user interface elements and key handlers. The World fixture turns world points into the pixels a
// platform reports and queues the events; nothing is delivered until the test steps the engine,
// and a step between two events puts them in different frames. Components such as this one record
// their callbacks, so the tests can check order, counts and silence alike.
struct Presses : Component, IPointerPressHandler, IPointerHoverHandler {
    std::vector<std::string> events;
    void OnMouseDown() override { events.push_back("down"); }
    void OnMouseDrag() override { events.push_back("drag"); }
    void OnMouseUp() override { events.push_back("up"); }
    void OnMouseEnter() override { events.push_back("enter"); }
    void OnMouseOver() override { events.push_back("over"); }
    void OnMouseExit() override { events.push_back("exit"); }
};

struct World : ::testing::Test {
    Engine engine;
    Camera* camera = nullptr;
    void SetUp() override {
        engine.SetScreenSize(500, 1000);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 5;  // 10 units tall, 5 wide: 100 px per unit
    }
    // World point -> the top-left pixel coordinates a platform reports.
    Vec2 Px(Vec2 world) {
        // The camera measures y from the bottom and input events from the top, hence the flip.
        // World point (0, 2) is 700 pixels up, so it is reported as (250, 300).
        Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, static_cast<float>(engine.screenHeight()) - s.y};
    }
    void Press(Vec2 world) { engine.PushInput({InputEvent::Kind::PointerDown, Px(world), 1}); }
    void Move(Vec2 world) { engine.PushInput({InputEvent::Kind::PointerMove, Px(world), 1}); }
    void Release(Vec2 world) { engine.PushInput({InputEvent::Kind::PointerUp, Px(world), 0}); }
};
}  // namespace

TEST_F(World, PressOnARotatedRopeBandHitsAndBesideItMisses) {
    GameObject* rope = GameObject::Create("rope");
    auto* band = rope->AddComponent<PolygonCollider2D>();
    auto* presses = rope->AddComponent<Presses>();
    // A diagonal rope, 0.5 wide as the grab band is.
    band->SetFromLineBand({{-1, -1, 0}, {1, 1, 0}}, 0.5f);
    // Points straight across the rope, so a multiple of it is a distance from the band's middle
    // line.
    Vec2 normal = Vec2{-1, 1}.Normalized();

    Press({0.2f, 0.2f});
    engine.Step(1.0f / 60);
    Release({0.2f, 0.2f});
    engine.Step(1.0f / 60);
    EXPECT_EQ(std::count(presses->events.begin(), presses->events.end(), "down"), 1);
    EXPECT_EQ(std::count(presses->events.begin(), presses->events.end(), "up"), 1);

    presses->events.clear();
    // The band reaches 0.25 to each side, so 0.3 is just outside it. The point, about (-0.01,
    // 0.41), is still well within the box around the rope, so a test of that box alone would
    // wrongly hit.
    Vec2 beside = Vec2{0.2f, 0.2f} + normal * 0.3f;
    Press(beside);
    engine.Step(1.0f / 60);
    Release(beside);
    engine.Step(1.0f / 60);
    EXPECT_EQ(std::count(presses->events.begin(), presses->events.end(), "down"), 0);

    // The same shape turned with its object still hits on the turned line.
    rope->transform().SetLocalRotation(90);  // the band now runs from (1,-1) to (-1,1)
    presses->events.clear();
    // This point is about 0.7 away from the line as it was before the turn, so only a collider
    // that follows its object's rotation can be hit here.
    Press({-0.5f, 0.5f});
    engine.Step(1.0f / 60);
    EXPECT_EQ(std::count(presses->events.begin(), presses->events.end(), "down"), 1);
}

TEST_F(World, DragGoesToThePressedObjectAndHoverEntersAndExits) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<CircleCollider2D>()->radius = 0.5f;
    auto* pa = a->AddComponent<Presses>();
    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({2, 0, 0});
    b->AddComponent<CircleCollider2D>()->radius = 0.5f;
    auto* pb = b->AddComponent<Presses>();

    Move({0, 0});
    engine.Step(1.0f / 60);
    Press({0, 0});
    engine.Step(1.0f / 60);
    Move({2, 0});
    engine.Step(1.0f / 60);
    Release({2, 0});
    engine.Step(1.0f / 60);
    // Frame by frame: the move gives enter and over, the press down and over, the move to b drag
    // and exit, the release up. The pressed object keeps drag and up even though the pointer has
    // left it.
    EXPECT_EQ(pa->events, (std::vector<std::string>{"enter", "over", "down", "over", "drag", "exit", "up"}));
    // Being under the pointer gives b its hover callbacks, but no drag or up, since the press did
    // not begin there.
    EXPECT_EQ(pb->events, (std::vector<std::string>{"enter", "over", "over"}));
}

TEST_F(World, NearerObjectsWinAndUserInterfaceHidesTheWorld) {
    GameObject* far = GameObject::Create("far");
    far->AddComponent<CircleCollider2D>();
    auto* pf = far->AddComponent<Presses>();
    GameObject* near = GameObject::Create("near");
    near->transform().SetPosition({0, 0, -1});
    near->AddComponent<CircleCollider2D>();
    auto* pn = near->AddComponent<Presses>();
    Press({0, 0});
    engine.Step(1.0f / 60);
    Release({0, 0});
    engine.Step(1.0f / 60);
    EXPECT_EQ(std::count(pn->events.begin(), pn->events.end(), "down"), 1);
    EXPECT_EQ(std::count(pf->events.begin(), pf->events.end(), "down"), 0);

    // A button over the same spot takes the press; the world hears nothing.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* bgo = GameObject::Create("button", &canvas->transform());
    bgo->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {400, 400});
    bgo->AddComponent<Image>();
    auto* button = bgo->AddComponent<Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    pn->events.clear();
    Press({0, 0});
    engine.Step(1.0f / 60);
    Release({0, 0});
    engine.Step(1.0f / 60);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(std::count(pn->events.begin(), pn->events.end(), "down"), 0);
    EXPECT_EQ(pn->events.front(), "exit");  // the pointer left the world for the button

    // Not interactable: no click, but the tap is told as refused (a screen may say why),
    // unless a group over it takes no input at all. Inactive: the world is reachable again.
    int refused = 0;
    button->onRefused.Connect(Signal<>::Handler::Anonymous([&] { ++refused; }, button));
    button->interactable = false;
    Press({0, 0});
    engine.Step(1.0f / 60);
    Release({0, 0});
    engine.Step(1.0f / 60);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refused, 1);
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    Press({0, 0});
    engine.Step(1.0f / 60);
    Release({0, 0});
    engine.Step(1.0f / 60);
    EXPECT_EQ(refused, 1);
    bgo->SetActive(false);
    Press({0, 0});
    engine.Step(1.0f / 60);
    EXPECT_EQ(std::count(pn->events.begin(), pn->events.end(), "down"), 1);
}

TEST_F(World, BackKeyIsSeenForOneFrame) {
    engine.PushInput({InputEvent::Kind::BackKey, {}, 0});
    engine.Step(1.0f / 60);
    EXPECT_TRUE(Input::GetBackKeyDown());
    // No event is queued for this step, so the key has to be forgotten by the frame change alone.
    engine.Step(1.0f / 60);
    EXPECT_FALSE(Input::GetBackKeyDown());
}

namespace {
// Takes the keys it is told to, and notes every key it is offered.
struct Keys : Component, IKeyHandler {
    std::vector<Key> takes;
    std::vector<Key> heard;
    // Returning true takes the key: handlers after this one are not offered it, and polling
    // through Input does not report it in that frame. The key is noted before the decision, so
    // taken keys show up in heard as well.
    bool OnKeyDown(Key key) override {
        heard.push_back(key);
        return std::find(takes.begin(), takes.end(), key) != takes.end();
    }
};
InputEvent KeyDown(Key key) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.key = key;
    return e;
}
}  // namespace

TEST_F(World, KeyHandlersHearKeysFirstAndATakenKeyIsNotPolled) {
    auto* first = GameObject::Create("first")->AddComponent<Keys>();
    auto* second = GameObject::Create("second")->AddComponent<Keys>();
    auto* hidden = GameObject::Create("hidden")->AddComponent<Keys>();
    // An inactive object's handler is passed over, so its list has to stay empty.
    hidden->gameObject()->SetActive(false);
    first->takes = {Key::Back};
    second->takes = {Key::Space};
    engine.PushInput(KeyDown(Key::Left));
    // A BackKey event reaches the handlers as Key::Back, in its place between the two KeyDown
    // events.
    engine.PushInput({InputEvent::Kind::BackKey, {}, 0});
    engine.PushInput(KeyDown(Key::Space));
    engine.Step(1.0f / 60);
    EXPECT_EQ(first->heard, (std::vector<Key>{Key::Left, Key::Back, Key::Space}));
    EXPECT_EQ(second->heard, (std::vector<Key>{Key::Left, Key::Space}));  // Back was taken before it
    EXPECT_TRUE(hidden->heard.empty());
    EXPECT_FALSE(Input::GetBackKeyDown());
    // Both handlers heard Space, but the second one took it. A key taken by a later handler is
    // hidden from polling just as one taken by the first.
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKeyDown(Key::Left));
    EXPECT_FALSE(Input::GetKeyDown(Key::Right));

    first->takes.clear();
    engine.PushInput({InputEvent::Kind::BackKey, {}, 0});
    engine.Step(1.0f / 60);
    EXPECT_TRUE(Input::GetBackKeyDown());  // nobody took it: the Back key as ever
    // Left was pressed one frame earlier and nobody took it; it still counts as down only for that
    // frame.
    EXPECT_FALSE(Input::GetKeyDown(Key::Left));
}

namespace {
struct ReleasedOver : Component, IPointerReleaseHandler, IPointerPressHandler {
    int released = 0;
    int ups = 0;
    void OnMouseReleasedOver() override { ++released; }
    void OnMouseUp() override { ++ups; }
};
struct Drops : Component, IUiDropHandler, IUiPointerDownHandler {
    int drops = 0;
    // Filled from the event, whose position is in canvas units rather than the pixels that were
    // pushed in.
    Vec2 at;
    void OnDrop(const PointerEventData& e) override {
        ++drops;
        at = e.position;
    }
    void OnPointerDown(const PointerEventData&) override {}
};
}  // namespace

TEST_F(World, ReleaseOverAnObjectReachesItWhereverThePressBegan) {
    auto peg = [](const char* name, Vec2 at) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({at.x, at.y, 0});
        go->AddComponent<CircleCollider2D>()->radius = 0.4f;
        return go->AddComponent<ReleasedOver>();
    };
    ReleasedOver* a = peg("a", {-1, 0});
    ReleasedOver* b = peg("b", {1, 0});
    // Pressed on a, let go over b: a has its release, b is released over.
    Press({-1, 0});
    engine.Step(1.0f / 60);
    Move({1, 0});
    engine.Step(1.0f / 60);
    Release({1, 0});
    engine.Step(1.0f / 60);
    EXPECT_EQ(a->ups, 1);
    // The callback goes by where the pointer is let go, not by where the press began, so a gets
    // only its ordinary release.
    EXPECT_EQ(a->released, 0);
    EXPECT_EQ(b->released, 1);
    // Let go over nothing: nobody is released over; over the same object: that one is.
    Press({1, 0});
    engine.Step(1.0f / 60);
    Release({0, 2});
    engine.Step(1.0f / 60);
    Press({1, 0});
    engine.Step(1.0f / 60);
    Release({1, 0});
    engine.Step(1.0f / 60);
    // The count runs on from above: one from the drag that began on a, none for the release at (0,
    // 2), one for the press and release on b itself.
    EXPECT_EQ(b->released, 2);
    EXPECT_EQ(a->released, 0);

    // Interface elements: the one under the pointer when it is let go takes the drop.
    GameObject* canvas = GameObject::Create("Canvas");
    auto* c = canvas->AddComponent<Canvas>();
    auto px = [&](Vec2 canvasPoint) {  // canvas units -> what a platform reports
        // CanvasToScreen measures y from the bottom, so it is flipped with the fixture's screen
        // height of 1000.
        Vec2 s = c->CanvasToScreen(canvasPoint);
        return Vec2{s.x, 1000 - s.y};
    };
    auto element = [&](const char* name, Vec2 lowerLeft) {
        GameObject* go = GameObject::Create(name, &canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->Place({0, 0}, lowerLeft, {200, 200});
        // With the pivot in the lower left corner, the position given is that corner. "from"
        // covers 300 to 500 both ways and "to" covers 700 to 900 across and 300 to 500 up, so
        // (400, 400) and (800, 420) fall inside them.
        rt->pivot = {0, 0};
        go->AddComponent<Image>();
        return go->AddComponent<Drops>();
    };
    Drops* from = element("from", {300, 300});
    Drops* to = element("to", {700, 300});
    engine.PushInput({InputEvent::Kind::PointerDown, px({400, 400}), 1});
    engine.Step(1.0f / 60);
    engine.PushInput({InputEvent::Kind::PointerMove, px({800, 420}), 1});
    engine.Step(1.0f / 60);
    engine.PushInput({InputEvent::Kind::PointerUp, px({800, 420}), 0});
    engine.Step(1.0f / 60);
    EXPECT_EQ(from->drops, 0);
    EXPECT_EQ(to->drops, 1);
    EXPECT_NEAR(to->at.x, 800, 0.5f);
    EXPECT_NEAR(to->at.y, 420, 0.5f);

    // The world under an element is not released over.
    to->transform().rect()->pivot = {0.5f, 0.5f};
    // ScreenToCanvas expects y from the bottom, which is what the camera returns, so this point is
    // not flipped as it is in Px.
    Vec2 overB = c->ScreenToCanvas(camera->WorldToScreenPoint({1, 0, 0}).xy());
    to->transform().SetPosition({overB.x, overB.y, 0});
    Press({-1, 0});
    engine.Step(1.0f / 60);
    Release({1, 0});
    engine.Step(1.0f / 60);
    // The element now lies over b. a still gets the release of its own press although the pointer
    // ends on the interface, while b's count stays where it was.
    EXPECT_EQ(a->ups, 2);
    EXPECT_EQ(b->released, 2);
}
