#pragma once
// The board scene on the headless engine, with levels written by the test,
// and the pointer driven in world coordinates.
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board/HintSystem.h"
#include "board/RopeField.h"
#include "board/TemplateView.h"
#include "board/TraceSystem.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "frame/EventManager.h"
#include "puzzle/Rope.h"
#include "support/TestPaths.h"

// Ropes in failure messages as the log writes them.
inline void PrintTo(const Rope& rope, std::ostream* os) { *os << rope.ToString(); }

namespace testsupport {

// Records the bus events it was told to listen to.
class EventSpy : public engine::Component {
public:
    struct Heard {
        std::string name;
        MessageParams args;
    };
    std::vector<Heard> heard;
    void Listen(const std::string& name);
    int Count(const std::string& name) const;
    const Heard* Last(const std::string& name) const;
    void Clear() { heard.clear(); }

private:
    std::vector<std::pair<std::string, Listener>> _listening;
};

struct TestLevel {
    std::vector<Rope> start;
    std::vector<Rope> figure;
    // Moves as (grabbed rope, peg).
    std::vector<std::pair<Rope, Vec2>> solution;
};

// Four moves from one rope: (0,0)-(2,0) onto (1,1), (0,0)-(1,1) onto (0,1),
// (1,1)-(2,0) onto (2,1), (0,1)-(1,1) onto (1,2); the figure is what they leave.
TestLevel FourMoveLevel();

class BoardHarness {
public:
    // With `shippedLevels` the levels come from the game's own assets folder.
    explicit BoardHarness(bool shippedLevels = false);
    ~BoardHarness();

    void WriteLevel(const std::string& pack, int number, const TestLevel& level);
    // Starts the level and runs until its starting ropes have landed and lie still.
    void Start(const std::string& pack, int number);

    // Pointer events in world coordinates, each followed by one frame.
    void Move(Vec2 world);
    void Press(Vec2 world);
    void Release(Vec2 world);
    // A key press (the Back key for Key::Back), followed by one frame.
    void Key(engine::Key key);
    void Frame(int n = 1) { engine.Steps(n); }

    // Grabs the rope on the field from start to end and drags it to `to`, then lets go.
    // True when a placement was recorded.
    bool Drop(const Rope& rope, Vec2 to);
    // Presses the rope and drags it to `to` without letting go.
    bool Hold(const Rope& rope, Vec2 to);
    // Waits until no rope wobbles any more.
    void Settle();

    std::vector<Rope> FieldRopes() const;
    bool HasRope(const Rope& r) const;  // same direction
    std::vector<Vec2> Blocked() const;
    // The moves of this visit the field keeps (what a hint trims to).
    std::size_t Moves() const;
    // What the undo button can still take back, each split counted.
    std::size_t UndoSteps() const;
    // A rope is grabbed (by the pointer or the keyboard).
    bool RopeGrabbed() const;
    // Rope objects under the rope container that are not on their way out,
    // whether or not the field lists them.
    std::vector<engine::LineRenderer*> RopeObjects() const;
    // Starts a level without waiting for its ropes.
    void Trigger(const std::string& pack, int number);

    // Preferences in memory, installed first and removed last.
    struct PrefsGuard {
        PrefsGuard();
        ~PrefsGuard();
    } prefs;
    TempDir assets;
    TempDir data;  // the player's files: never the real data folder
    engine::Engine engine;
    engine::NullRenderer renderer;
    engine::Handle<RopeField> field;
    engine::Handle<HintSystem> hints;
    engine::Handle<TraceSystem> trace;
    engine::Handle<TemplateView> templateView;
    engine::Handle<EventSpy> spy;

private:
    Vec2 PressPoint(const Rope& rope) const;
    void Push(engine::InputEvent::Kind kind, Vec2 world);
};

}  // namespace testsupport
