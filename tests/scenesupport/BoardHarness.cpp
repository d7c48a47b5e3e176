#include "board/TraceStep.h"
#include "frame/Events.h"
#include "scenesupport/BoardHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameScene.h"
#include "app/script/PointerDriver.h"
#include "board/BoardFlags.h"
#include "board/LineViews.h"
#include "board/Point.h"
#include "engine/Random.h"
#include "engine/Camera.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "platform/Application.h"
#include "platform/Localization.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "puzzle/MapDataRopes.h"
#include "puzzle/SolvedMap.h"
#include "shared/Variables.h"

namespace testsupport {

TestLevel FourMoveLevel() {
    TestLevel level;
    level.start = {Rope({0, 0}, {2, 0})};
    // The order is binding, since each move grabs a rope left by an earlier one: dropping
    // (0,0)-(2,0) on (1,1) leaves (0,0)-(1,1) and (1,1)-(2,0), which the next two moves take.
    level.solution = {{Rope({0, 0}, {2, 0}), {1, 1}},
                     {Rope({0, 0}, {1, 1}), {0, 1}},
                     {Rope({1, 1}, {2, 0}), {2, 1}},
                     {Rope({0, 1}, {1, 1}), {1, 2}}};
    // Each move replaces one rope with two, so one starting rope and four moves end in five ropes.
    level.figure = {Rope({0, 0}, {0, 1}), Rope({0, 1}, {1, 2}), Rope({1, 2}, {1, 1}), Rope({1, 1}, {2, 1}), Rope({2, 1}, {2, 0})};
    return level;
}

void EventSpy::Listen(const std::string& name) {
    // Entries are added in the order the events fire, which is what lets Last search from the
    // back.
    Listener l = Listener::Owned(this, [this, name](MessageParams& args) { heard.push_back({name, args}); });
    EventManager::StartListening(name, l);
    _listening.emplace_back(name, l);
}

int EventSpy::Count(const std::string& name) const {
    return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.name == name; }));
}

// The pointer leads into the heard list, so it holds only until the next recorded event or Clear;
// null means the event was not heard.
const EventSpy::Heard* EventSpy::Last(const std::string& name) const {
    for (auto it = heard.rbegin(); it != heard.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

BoardHarness::PrefsGuard::PrefsGuard() { platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>()); }
// The guard is the first member and members are destroyed in reverse, so the engine is gone before
// the preferences are.
BoardHarness::PrefsGuard::~PrefsGuard() { platform::PlayerPrefs::Uninstall(); }

BoardHarness::BoardHarness(bool shippedLevels) {
    // The game's draws (the hint offer among them) come out the same every run.
    engine::Random::Shared().Seed(1);
    BoardFlags::isHintActive = false;
    BoardFlags::moonwalkerBlocker = false;
    Variables::isTutorial = false;
    Variables::isBlockRopeInput = false;
    platform::Resources::SetAssetsFolder(shippedLevels ? AssetsDir() : assets.path());
    // The game's own texts, whichever levels are played.
    const Status texts = platform::Localization::Instance().LoadFile(AssetsDir() / "Localization" / "Texts.tsv");
    EXPECT_TRUE(texts) << texts.Reason();
    platform::Application::SetPersistentDataPath(data.path());
    engine.SetScreenSize(540, 960);
    engine.SetRenderer(&renderer);
    engine.scenes().RegisterScene("index", [](engine::Scene& s) { app::BuildGameScene(s, {}); });
    engine.scenes().LoadScene("index");
    field = engine::FindObjectOfType<RopeField>();
    hints = engine::FindObjectOfType<HintSystem>();
    trace = engine::FindObjectOfType<TraceSystem>();
    templateView = engine::FindObjectOfType<TemplateView>();
    spy = engine::GameObject::Create("spy")->AddComponent<EventSpy>();
    for (const char* e : {events::AddStep::name, events::NewDotPlaced::name, events::LevelCompleted::name, events::BackStepDone::name,
                          events::SetDelimeterInput::name, events::MustMoveDone::name, events::TotalReset::name})
        spy->Listen(e);
    engine.Step(1.0f / 60);
}

// This body runs before the members are destroyed, so the global paths stop pointing at the
// temporary folders before those go.
BoardHarness::~BoardHarness() {
    platform::Resources::SetAssetsFolder({});
    platform::Application::SetPersistentDataPath({});
}

// Tests count levels from 1 while the files count from 0, so level 1 is saved at index 0. Files go
// to the temporary assets folder, which a harness with shipped levels does not use as its assets
// folder.
void BoardHarness::WriteLevel(const std::string& pack, int number, const TestLevel& level) {
    MapDataRopes map;
    for (const Rope& r : level.figure) {
        map.starts.push_back(r.start);
        map.ends.push_back(r.end);
    }
    // The finished figure went into starts and ends; the ropes the player begins with go into the
    // def lists.
    for (const Rope& r : level.start) {
        map.defStarts.push_back(r.start);
        map.defEnds.push_back(r.end);
    }
    SolvedMap solved;
    // The three lists run in parallel: one index gives a move's rope start, rope end and peg.
    for (const auto& [rope, peg] : level.solution) {
        solved.starts.push_back(rope.start);
        solved.ends.push_back(rope.end);
        solved.points.push_back(peg);
    }
    const Status savedMap = map.Save(MapDataRopes::PathFor(assets.path() / "Maps", pack, number - 1));
    ASSERT_TRUE(savedMap) << savedMap.Reason();
    const Status savedSolution = solved.Save(SolvedMap::PathFor(assets.path() / "Maps", pack, number - 1));
    ASSERT_TRUE(savedSolution) << savedSolution.Reason();
}

void BoardHarness::Trigger(const std::string& pack, int number) {
    Variables::selectedPackId = pack;
    events::Publish(events::StartGame{pack, number - 1, true});
}

void BoardHarness::Start(const std::string& pack, int number) {
    Trigger(pack, number);
    bool landed = false;
    engine::Signal<>::Handler h = engine::Signal<>::Handler::Anonymous([&] { landed = true; });
    RopeField::lastRopeSpawned.Connect(h);
    for (int i = 0; i < 600 && !landed; ++i) engine.Step(1.0f / 60);
    // The signal is static and the handler refers to the local flag, so it must be disconnected
    // before Start returns.
    RopeField::lastRopeSpawned.Disconnect(h);
    ASSERT_TRUE(landed) << "the starting ropes never landed";
    Settle();
    // Events from the launch and landing are dropped, so a test's counts begin with its own first
    // move.
    spy->Clear();
}

// Waits at most 600 frames, ten seconds of game time, then runs one more so that the frame after
// the last wobble is done too.
void BoardHarness::Settle() {
    for (int i = 0; i < 600 && field->ropeScriptAnimator->IsAnimating(); ++i) engine.Step(1.0f / 60);
    engine.Step(1.0f / 60);
}

void BoardHarness::Push(engine::InputEvent::Kind kind, Vec2 world) {
    app::PushPointerAt(kind, world);
    engine.Step(1.0f / 60);
}

void BoardHarness::Move(Vec2 world) { Push(engine::InputEvent::Kind::PointerMove, world); }
void BoardHarness::Press(Vec2 world) { Push(engine::InputEvent::Kind::PointerDown, world); }
void BoardHarness::Release(Vec2 world) { Push(engine::InputEvent::Kind::PointerUp, world); }

void BoardHarness::Key(engine::Key key) {
    engine::InputEvent e;
    // Back travels as its own kind of event; other keys arrive as KeyDown.
    e.kind = key == engine::Key::Back ? engine::InputEvent::Kind::BackKey : engine::InputEvent::Kind::KeyDown;
    e.key = key;
    engine.PushInput(e);
    engine.Step(1.0f / 60);
}

// When no point of the rope can be grabbed, a failure is recorded and the middle is returned, so
// the drag goes on with a usable position.
Vec2 BoardHarness::PressPoint(const Rope& rope) const {
    Vec2 p;
    if (!app::FindPressPoint(rope, p)) {
        ADD_FAILURE() << "no grabbable rope " << rope.ToString();
        p = Vec2::Lerp(rope.start, rope.end, 0.5f);
    }
    return p;
}

bool BoardHarness::Hold(const Rope& rope, Vec2 to) {
    Vec2 p = PressPoint(rope);
    Move(p);
    Press(p);
    // The drag goes in six equal parts, a frame each, rather than one jump: from x 0 to x 3 the
    // pointer passes 0.5, 1, 1.5 and so on.
    for (int i = 1; i <= 6; ++i) Move(Vec2::Lerp(p, to, i / 6.0f));
    Move(to);
    return true;
}

bool BoardHarness::Drop(const Rope& rope, Vec2 to) {
    std::size_t before = field->steps.size();
    Hold(rope, to);
    Release(to);
    Settle();
    // A placement adds exactly one step; a refused drop leaves the count as it was and gives
    // false.
    return field->steps.size() == before + 1;
}

std::vector<Rope> BoardHarness::FieldRopes() const { return Extention::LinesToRopes(field->ropes); }

bool BoardHarness::HasRope(const Rope& r) const {
    auto ropes = FieldRopes();
    return std::find(ropes.begin(), ropes.end(), r) != ropes.end();
}

std::vector<Vec2> BoardHarness::Blocked() const { return field->BlockedPositions(); }

std::size_t BoardHarness::Moves() const { return field->steps.size(); }

std::size_t BoardHarness::UndoSteps() const { return trace->steps.size(); }

bool BoardHarness::RopeGrabbed() const { return field->movementData.IsRopePressed(); }

std::vector<engine::LineRenderer*> BoardHarness::RopeObjects() const {
    std::vector<engine::LineRenderer*> out;
    for (engine::Transform* child : field->RopesContainer()->children())
        if (!child->gameObject()->destroyQueued())
            if (auto* line = child->gameObject()->GetComponent<engine::LineRenderer>()) out.push_back(line);
    return out;
}

}  // namespace testsupport
