// The board plays by the rules: seeded random moves, undos, restarts, hints and
// new starts through the real board scene, each compared with what
// BoardRules::ApplyMove makes of the field before it, and every rope object and
// peg compared with the field's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/script/PointerDriver.h"
#include "board/BoardFlags.h"
#include "board/Moonwalk.h"
#include "board/TraceStep.h"
#include "engine/Find.h"
#include "frame/Events.h"
#include "puzzle/BoardRules.h"
#include "puzzle/MapDataRopes.h"
#include "puzzle/SolvedMap.h"
#include "scenesupport/BoardHarness.h"
#include "screens/UIWindow.h"

using BoardRules::FieldState;
using testsupport::BoardHarness;

// Pegs in failure messages as the log writes them.
static void PrintTo(const Vec2& p, std::ostream* os) { *os << p.ToString(); }

namespace {

auto Key(const Rope& r) { return std::make_tuple(r.start.x, r.start.y, r.end.x, r.end.y); }
auto Key(Vec2 p) { return std::make_tuple(p.x, p.y); }

template <typename T>
std::vector<T> Sorted(std::vector<T> v) {
    std::sort(v.begin(), v.end(), [](const T& a, const T& b) { return Key(a) < Key(b); });
    return v;
}

struct Move {
    Rope rope;
    Vec2 peg;
};

class Walk {
public:
    Walk(BoardHarness& harness, unsigned seed) : h(harness), rnd(seed) {}

    // Plays `ops` random operations on the level, then its stored solution from a new start.
    void Play(const std::string& pack, int number, int ops) {
        const auto maps = testsupport::AssetsDir() / "Maps";
        auto map = MapDataRopes::Load(MapDataRopes::PathFor(maps, pack, number - 1));
        auto solution = SolvedMap::Load(SolvedMap::PathFor(maps, pack, number - 1));
        ASSERT_TRUE(map && solution);
        level = pack + ":" + std::to_string(number);
        start = map->StartingRopes();
        figure = map->TemplateRopes();
        Begin(pack, number);
        for (int i = 0; i < ops && !HasFailure(); ++i) {
            op = i;
            UIWindow* windows = UIWindow::Instance();
            ASSERT_FALSE(windows && windows->IsWindowAnyOpened()) << Where() << ": a window covers the board";
            const int roll = static_cast<int>(rnd() % 100);
            if (roll < 62) RandomMove();
            else if (roll < 78) Undo();
            else if (roll < 86) Restart();
            else if (roll < 97) Hint();
            else if (roll < 98) StepListBack(pack, number);
            else Begin(pack, number);
        }
        // The stored solution from the start: the level is complete after its last move, not before.
        Begin(pack, number);
        for (std::size_t k = 0; k < solution->MoveCount() && !HasFailure(); ++k)
            Drop({Rope(solution->starts[k], solution->ends[k]), solution->points[k]});
        EXPECT_EQ(h.spy->Count(events::LevelCompleted::name), 1) << level;
        CloseWindows();
    }

    int moves = 0, refusals = 0, splits = 0, halfSplits = 0, trims = 0, undos = 0, restarts = 0, stepListBacks = 0;

private:
    static bool HasFailure() { return ::testing::Test::HasFailure(); }

    std::string Where() const { return level + " op " + std::to_string(op); }

    void Begin(const std::string& pack, int number) {
        h.Start(pack, number);
        expected = BoardRules::StartState(start);
        before.clear();
        Check("start");
    }

    // The completed window and the offers that may follow it (within a second or so).
    void CloseWindows() {
        UIWindow* windows = UIWindow::Instance();
        h.Frame(90);
        for (int round = 0; round < 5 && windows && windows->IsWindowAnyOpened(); ++round) {
            std::vector<UIWindow::WindowType> open;
            windows->IsWindowAnyOpened([&](const UIWindow::WindowEntity& w) { open.push_back(w.type); });
            for (auto type : open) windows->CloseWindow(type, false);
            h.Frame(30);
        }
    }

    bool HintMode() const { return BoardFlags::isHintActive; }

    bool Grabbable(const Rope& rope) const {
        Vec2 p;
        return app::FindPressPoint(rope, p);
    }

    // The board would record this move: the rules allow it and, in the hint mode, it is the one shown.
    std::optional<BoardRules::MoveOutcome> Judge(const Move& m) const {
        auto at = BoardRules::FindRope(expected.ropes, m.rope);
        if (!at) return std::nullopt;
        auto out = BoardRules::ApplyMove(expected, *at, m.peg);
        if (out && HintMode() && !BoardFlags::IsPresettedRopes(out->step.newRope1, out->step.newRope2)) return std::nullopt;
        return out;
    }

    bool Completes(const BoardRules::MoveOutcome& out) const {
        return BoardRules::IsLevelComplete(out.state.blocked, out.state.ropes, figure);
    }

    void RandomMove() {
        if (HintMode() && rnd() % 10 < 7) {
            Move shown{Rope(BoardFlags::mustBeRope1.start, BoardFlags::mustBeRope2.end), BoardFlags::mustBePoint};
            auto out = Judge(shown);
            if (out && !Completes(*out)) {
                Drop(shown);
                return;
            }
        }
        // A rope the pointer can take, then mostly a peg the rules let it go to.
        std::vector<Rope> ropes;
        for (const Rope& rope : expected.ropes)
            if (Grabbable(rope)) ropes.push_back(rope);
        if (ropes.empty()) return;
        const Rope rope = ropes[rnd() % ropes.size()];
        std::vector<Vec2> legal, any;
        for (Vec2 peg : BoardRules::FieldPegs()) {
            auto out = Judge({rope, peg});
            // Completing the level would end the walk: the solution at the end does that.
            if (out && Completes(*out)) continue;
            any.push_back(peg);
            if (out) legal.push_back(peg);
        }
        const auto& from = !legal.empty() && rnd() % 4 != 0 ? legal : any;
        if (!from.empty()) Drop({rope, from[rnd() % from.size()]});
    }

    void Drop(const Move& m) {
        const auto outcome = Judge(m);
        // A rope that springs back wobbles a while and takes no press meanwhile; the
        // walk goes on with the others.
        if (!Grabbable(m.rope)) h.Settle();
        h.spy->Clear();
        const std::size_t steps = h.Moves();
        h.Hold(m.rope, m.peg);
        h.Release(m.peg);
        h.Frame();
        const bool recorded = h.Moves() == steps + 1;
        ASSERT_EQ(recorded, outcome.has_value()) << Where() << ": " << m.rope.ToString() << " onto " << m.peg.ToString();
        if (!outcome) {
            ++refusals;
            SameRopes("refused");
            return;
        }
        ++moves;
        if (outcome->placement.children.size() > 2) ++halfSplits;
        splits += static_cast<int>(outcome->splits.size());
        // "AddStep": the placement, then each split, all with the operation id "NewDotPlaced" carries.
        std::vector<BoardRules::RopeReplacement> published;
        for (const auto& heard : h.spy->heard)
            if (heard.name == events::AddStep::name) {
                const auto step = events::AddStep::From(heard.args).step;
                ASSERT_TRUE(h.spy->Last(events::NewDotPlaced::name)) << Where();
                EXPECT_EQ(step->operationId, Arg<std::string>(h.spy->Last(events::NewDotPlaced::name)->args, 0)) << Where();
                published.push_back({step->parent, step->children});
            }
        ASSERT_EQ(published.size(), 1 + outcome->splits.size()) << Where();
        EXPECT_EQ(published[0].parent, outcome->placement.parent) << Where();
        EXPECT_EQ(published[0].children, outcome->placement.children) << Where();
        for (std::size_t k = 0; k < outcome->splits.size(); ++k) {
            EXPECT_EQ(published[k + 1].parent, outcome->splits[k].parent) << Where();
            EXPECT_EQ(published[k + 1].children, outcome->splits[k].children) << Where();
        }
        before.push_back(expected);
        expected = outcome->state;
        EXPECT_EQ(h.field->State().ropes, expected.ropes) << Where();
        Check("move");
        EXPECT_EQ(h.spy->Count(events::LevelCompleted::name), Completes(*outcome) ? 1 : 0) << Where();
    }

    void Undo() {
        const bool done = h.trace->DoBackStep(true);
        h.Frame();  // the pegs are worked out again at the end of the frame
        ASSERT_EQ(done, !HintMode() && !before.empty()) << Where();
        if (done) {
            ++undos;
            expected = before.back();
            before.pop_back();
        }
        SameRopes("undo");
    }

    void Restart() {
        h.trace->RestartLevel(0.1f);
        for (int i = 0; i < 600 && h.trace->IsWorking(); ++i) h.Frame();
        h.Frame();
        if (!HintMode() && !before.empty()) {
            ++restarts;
            expected = before.front();
            before.clear();
        }
        SameRopes("restart");
    }

    void Hint() {
        if (HintMode()) return;
        h.hints->StartHint(nullptr);
        h.Frame();
        // The moves after the first that differs from the solution are taken back.
        const std::size_t kept = h.Moves();
        ASSERT_LE(kept, before.size()) << Where();
        if (kept < before.size()) {
            ++trims;
            expected = before[kept];
            before.resize(kept);
        }
        SameRopes("hint");
    }

    // The reset control goes back through the step list and leaves split pieces:
    // no move of the rules, but what is shown is still the field's state. A new
    // start follows, the history being the step list's no more.
    void StepListBack(const std::string& pack, int number) {
        if (HintMode() || before.empty()) return;
        // It does nothing while a rope wobbles (and after a wobble cut short by its rope going).
        h.Settle();
        if (BoardFlags::moonwalkerBlocker) return;
        engine::FindObjectOfType<BtnAction>()->ResetLevel();
        h.Frame();
        EXPECT_EQ(h.Moves(), 0u) << Where();
        ++stepListBacks;
        expected = h.field->State();
        before.clear();
        Check("the reset control");
        Begin(pack, number);
    }

    // An undo, a restart or a rope let go may leave the ropes in another order: the
    // same ropes and pegs as the rules say, and the board's order from here on.
    void SameRopes(const char* what) {
        EXPECT_EQ(Sorted(h.field->State().ropes), Sorted(expected.ropes)) << Where() << " after " << what;
        expected.ropes = h.field->State().ropes;
        Check(what);
    }

    // The state's blocked pegs are the rules', and the objects on screen show the state.
    void Check(const char* what) {
        const FieldState& state = h.field->State();
        EXPECT_EQ(Sorted(state.blocked), Sorted(expected.blocked)) << Where() << " after " << what;
        EXPECT_EQ(h.FieldRopes(), state.ropes) << Where() << " after " << what;
        EXPECT_EQ(h.RopeObjects().size(), state.ropes.size()) << Where() << " after " << what;
        EXPECT_EQ(Sorted(h.Blocked()), Sorted(state.blocked)) << Where() << " after " << what;
        EXPECT_EQ(h.Moves(), before.size()) << Where() << " after " << what;
    }

    BoardHarness& h;
    std::mt19937 rnd;
    std::string level;
    int op = 0;
    std::vector<Rope> start, figure;
    FieldState expected;
    std::vector<FieldState> before;  // the field before each recorded move, oldest first
};

}  // namespace

TEST(BoardRulesAgreement, RandomPlayOnShippedLevelsMatchesApplyMoveAfterEveryStep) {
    BoardHarness h(true);
    Walk walk(h, 20260611);
    const std::pair<const char*, int> levels[] = {{"1", 7},   {"2", 18}, {"3", 33}, {"5", 4},   {"6", 27},
                                                  {"8", 12},  {"9", 38}, {"11", 21}, {"13", 9}, {"15", 38},
                                                  {"b1", 3},  {"b4", 8}, {"b7", 5}};
    for (const auto& [pack, number] : levels) {
        walk.Play(pack, number, 260);
        if (::testing::Test::HasFatalFailure()) return;
    }
    // The walk went through what it is meant to compare.
    EXPECT_GE(walk.moves, 1000);
    for (const auto& [what, seen] : {std::pair{"refusals", walk.refusals}, {"splits", walk.splits}, {"half splits", walk.halfSplits},
                                     {"undos", walk.undos}, {"restarts", walk.restarts}, {"hint trims", walk.trims},
                                     {"step-list backs", walk.stepListBacks}})
        EXPECT_GT(seen, 0) << what;
    std::printf("moves %d refusals %d splits %d half splits %d undos %d restarts %d trims %d step-list backs %d\n",
                walk.moves, walk.refusals, walk.splits, walk.halfSplits, walk.undos, walk.restarts, walk.trims,
                walk.stepListBacks);
}

// A short rope lies still before a long one has come in (the wobble counts
// frames, the landing time, so the more so the higher the frame rate). It
// takes no press until every starting rope is on its pegs, so a drop is never
// judged on a field that is not the level's yet, nor splits a rope that lands.
TEST(BoardRulesAgreement, NoRopeTakesAPressUntilEveryStartingRopeHasLanded) {
    BoardHarness h;
    const Rope diagonal({0, 0}, {4, 4}), shortRope({4, 2}, {4, 1});
    h.WriteLevel("t", 1, testsupport::TestLevel{{diagonal, shortRope}, {Rope({0, 4}, {1, 4})}, {}});
    h.Trigger("t", 1);
    Vec2 press;
    for (int i = 0; i < 2400 && !app::FindPressPoint(shortRope, press); ++i) h.engine.Step(1.0f / 240);
    ASSERT_TRUE(app::FindPressPoint(shortRope, press));
    ASSERT_LT(h.field->State().ropes[0].end.x, 2.5f) << "the diagonal is still coming in";
    h.Move(press);
    h.Press(press);
    h.Move({3, 1});
    EXPECT_FALSE(h.field->IsHolding());
    h.Release({3, 1});
    EXPECT_EQ(h.Moves(), 0u);
    EXPECT_TRUE(h.HasRope(shortRope));

    // Landed, the field is the level's start, in the state as on screen, and the rope is played.
    h.Frame(120);
    ASSERT_TRUE(h.HasRope(diagonal));
    EXPECT_EQ(h.field->State().ropes, BoardRules::StartState({diagonal, shortRope}).ropes);
    EXPECT_EQ(h.FieldRopes(), h.field->State().ropes);
    ASSERT_TRUE(app::FindPressPoint(shortRope, press));
    h.Move(press);
    h.Press(press);
    h.Move({3, 1});
    h.Move({3, 1});
    EXPECT_TRUE(h.field->IsHolding());
    h.Release({3, 1});
    EXPECT_EQ(h.Moves(), 1u);
    EXPECT_TRUE(h.HasRope(Rope({4, 2}, {3, 1})));
}
