// The board played with the keyboard alone, through the real scene: choosing a
// rope, walking it over the pegs, the drop and its refusal, Escape.
#include <gtest/gtest.h>

#include "board/KeyboardCursor.h"
#include "board/LineViews.h"
#include "board/RopeCross.h"
#include "board/Delimeter.h"
#include "board/TraceStep.h"
#include "engine/Find.h"
#include "engine/Input.h"
#include "frame/Events.h"
#include "puzzle/SolvedMap.h"
#include "scenesupport/BoardHarness.h"
#include "screens/UIModal.h"

using engine::Key;
using testsupport::BoardHarness;
using testsupport::AssetsDir;
using testsupport::TestLevel;

namespace {

const std::vector<Rope> kUnreachable{Rope({4, 4}, {4, 3})};

KeyboardCursor* Cursor() { return engine::FindObjectOfType<KeyboardCursor>(); }

bool Is(const engine::LineRenderer* line, const Rope& rope) {
    return line && (Extention::IsSameAs(*line, rope.start, rope.end) || Extention::IsSameAs(*line, rope.end, rope.start));
}

// Plays one move as a player at the keyboard would: Right until the rope
// lights up, Space, arrows towards the peg, Space. Only keys reach the game.
void PlayMove(BoardHarness& h, const Rope& rope, Vec2 peg) {
    KeyboardCursor* cursor = Cursor();
    ASSERT_NE(cursor, nullptr);
    if (!cursor->shown()) h.Key(Key::Right);
    for (std::size_t i = 0; i <= h.field->ropes.size() && !Is(cursor->chosenRope(), rope); ++i) h.Key(Key::Right);
    ASSERT_TRUE(Is(cursor->chosenRope(), rope)) << "Right never chose " << rope.ToString();
    h.Key(Key::Space);
    for (int i = 0; i < 10 && !h.RopeGrabbed(); ++i) h.Frame();
    ASSERT_TRUE(cursor->holding());
    for (int i = 0; i < 12 && cursor->peg() != peg; ++i) {
        Vec2 at = cursor->peg();
        h.Key(peg.x > at.x ? Key::Right : peg.x < at.x ? Key::Left : peg.y > at.y ? Key::Up : Key::Down);
        h.Frame(3);
    }
    ASSERT_EQ(cursor->peg(), peg);
    h.Key(Key::Enter);
    for (int i = 0; i < 10 && h.RopeGrabbed(); ++i) h.Frame();
    h.Settle();
}

// The first level of pack "1" that takes three moves.
int FirstThreeMoveLevel() {
    for (int n = 1; n <= 40; ++n) {
        auto solved = SolvedMap::Load(SolvedMap::PathFor(AssetsDir() / "Maps", "1", n - 1));
        if (solved && solved->MoveCount() == 3) return n;
    }
    return 0;
}

}  // namespace

TEST(BoardKeyboard, SolvesShippedLevelsOfPackOneWithKeysAlone) {
    const int threeMoves = FirstThreeMoveLevel();
    ASSERT_GT(threeMoves, 0) << "pack 1 has no three-move level";
    for (int level : {1, threeMoves}) {
        SCOPED_TRACE("level " + std::to_string(level));
        BoardHarness h(true);
        h.Start("1", level);
        auto solved = SolvedMap::Load(SolvedMap::PathFor(AssetsDir() / "Maps", "1", level - 1));
        ASSERT_TRUE(solved) << solved.Reason();
        for (std::size_t m = 0; m < solved->MoveCount(); ++m) {
            SCOPED_TRACE("move " + std::to_string(m + 1));
            PlayMove(h, Rope(solved->starts[m], solved->ends[m]), solved->points[m]);
            ASSERT_EQ(h.Moves(), m + 1) << "the drop was not taken";
        }
        EXPECT_EQ(h.spy->Count(events::LevelCompleted::name), 1);
    }
}

TEST(BoardKeyboard, ArrowsChooseRopesByWhereTheyLieAndTheMouseHidesTheCursor) {
    BoardHarness h;
    // Middles at (3, 0.5), (0.5, 0) and (1, 4): by x 0.5, 1, 3; by y 0, 0.5, 4.
    const Rope right({3, 0}, {3, 1}), low({0, 0}, {1, 0}), high({0, 4}, {2, 4});
    h.WriteLevel("t", 1, TestLevel{{right, low, high}, kUnreachable, {}});
    h.Start("t", 1);
    KeyboardCursor* cursor = Cursor();
    engine::LineRenderer* halo = cursor->halo.get();
    EXPECT_FALSE(cursor->shown());
    EXPECT_FALSE(halo->enabled());

    h.Key(Key::Left);  // the first key only shows the cursor, on the rope nearest the middle
    EXPECT_TRUE(cursor->shown());
    EXPECT_TRUE(Is(cursor->chosenRope(), right));
    h.Frame();
    EXPECT_TRUE(halo->enabled());
    EXPECT_EQ(halo->positions(), cursor->chosenRope()->positions());

    const struct {
        Key key;
        Rope then;
    } steps[] = {
        {Key::Right, low},  // round from the rightmost to the leftmost
        {Key::Right, high},
        {Key::Right, right},
        {Key::Left, high},
        {Key::Up, low},     // round from the top to the bottom
        {Key::Up, right},
        {Key::Down, low},
        {Key::Down, high},
    };
    for (const auto& s : steps) {
        h.Key(s.key);
        EXPECT_TRUE(Is(cursor->chosenRope(), s.then)) << s.then.ToString();
    }
    EXPECT_EQ(h.FieldRopes().size(), 3u);  // choosing moves nothing
    EXPECT_FALSE(h.RopeGrabbed());

    // A lesson that allows one rope leaves the cursor only that one.
    h.field->BlockLinesExcept(low.start, low.end);
    for (Key k : {Key::Right, Key::Up, Key::Left}) {
        h.Key(k);
        EXPECT_TRUE(Is(cursor->chosenRope(), low));
    }

    h.Move({2, 2});
    h.Frame();
    EXPECT_FALSE(cursor->shown());
    EXPECT_FALSE(halo->enabled());
}

TEST(BoardKeyboard, ARefusedPegShowsRedAndTheDropSpringsBackAsWithTheMouse) {
    BoardHarness h;
    // On (1, 1) the half (0,0)-(1,1) would lie on the other rope.
    h.WriteLevel("t", 1, TestLevel{{Rope({0, 0}, {2, 0}), Rope({1, 1}, {0, 0})}, kUnreachable, {}});
    h.Start("t", 1);
    int released = 0;
    auto counter = engine::Signal<>::Handler::Anonymous([&] { ++released; });
    Delimeter::RopeReleasedAudio.Connect(counter);

    KeyboardCursor* cursor = Cursor();
    h.Key(Key::Space);  // shows the cursor
    for (int i = 0; i < 3 && !Is(cursor->chosenRope(), Rope({0, 0}, {2, 0})); ++i) h.Key(Key::Right);
    h.Key(Key::Space);
    h.Frame(8);
    ASSERT_TRUE(cursor->holding());
    EXPECT_EQ(cursor->peg(), Vec2(1, 1));  // the free peg nearest the grab
    EXPECT_TRUE(cursor->ring->activeSelf());
    bool red = false;
    for (const auto& line : h.field->ropes)
        if (auto* cross = line->gameObject()->GetComponent<RopeCross>(); cross && cross->IsCrossed()) {
            red = true;
            EXPECT_TRUE(cross->localCross()->activeSelf());
        }
    EXPECT_TRUE(red) << "no half was marked on the refused peg";

    h.Key(Key::Space);
    h.Frame(3);
    EXPECT_EQ(h.spy->Count(events::AddStep::name), 0);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(h.field->ropeScriptAnimator->IsAnimating());  // the spring-back wobble
    EXPECT_TRUE(h.HasRope(Rope({0, 0}, {2, 0})));
    EXPECT_FALSE(cursor->holding());
    EXPECT_FALSE(h.engine.pointer().held());
    Delimeter::RopeReleasedAudio.Disconnect(counter);
}

TEST(BoardKeyboard, EscapeLetsGoOfAHeldRopeAndOtherwiseIsTheBackKey) {
    const struct {
        const char* name;
        bool byKeys;
        bool byMouse;
    } cases[] = {{"held with the keys", true, false}, {"held with the mouse", false, true}, {"nothing held", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness h;
        const Rope rope({0, 0}, {2, 0});
        h.WriteLevel("t", 1, TestLevel{{rope}, kUnreachable, {}});
        h.Start("t", 1);
        if (c.byKeys) {
            h.Key(Key::Space);
            h.Key(Key::Space);
            h.Frame(8);
            ASSERT_TRUE(Cursor()->holding());
        }
        if (c.byMouse) h.Hold(rope, {1, 1});
        const bool held = c.byKeys || c.byMouse;
        ASSERT_EQ(h.RopeGrabbed(), held);

        h.Key(Key::Back);
        EXPECT_EQ(engine::Input::GetBackKeyDown(), !held);
        if (!held) {
            // The Back key as before: on the board it asks whether to leave the game.
            h.Frame();
            ASSERT_NE(UIModal::Instance(), nullptr);
            EXPECT_TRUE(UIModal::Instance()->IsModalOpened());
            h.Key(Key::Space);  // the keys leave the board alone under the question
            h.Frame(8);
            EXPECT_FALSE(h.RopeGrabbed());
            continue;
        }
        EXPECT_FALSE(h.RopeGrabbed());
        EXPECT_EQ(h.FieldRopes(), std::vector<Rope>{rope});
        h.Frame(3);
        EXPECT_EQ(h.spy->Count(events::AddStep::name), 0);
        EXPECT_EQ(h.engine.pointer().held(), c.byMouse);  // the keys lift their pointer, the mouse keeps its button
        EXPECT_FALSE(UIModal::Instance() && UIModal::Instance()->IsModalOpened());
        if (c.byMouse) h.Release({1, 1});
        EXPECT_EQ(h.spy->Count(events::AddStep::name), 0);

        // The rope can be played again at once.
        h.Settle();
        if (!Cursor()->shown()) h.Key(Key::Right);
        h.Key(Key::Space);
        h.Frame(8);
        EXPECT_TRUE(Cursor()->holding());
        h.Key(Key::Enter);
        h.Frame(3);
        EXPECT_EQ(h.Moves(), 1u);
    }
}
